#include "fakes/fake_gui.h"

#include "app/attachment_downloader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class InstructionsButton : public testing::TestWithParam<bool> {};

// Whether the window could be made or not, the handler only asks for it once.
TEST_P(InstructionsButton, OpensTheInstructionsWindowModallyAndIgnoresTheResult) {
    fakes::FakeGui gui;
    gui.openWindowResult = GetParam();

    app::AttachmentDownloader(gui).OnInstructionsButtonClick();

    ASSERT_EQ(gui.openedWindows.size(), 1u);
    EXPECT_EQ(gui.openedWindows[0].definition, "InstructionsWindow");
    EXPECT_TRUE(gui.openedWindows[0].modal);
    EXPECT_EQ(gui.journal, (std::vector<std::string>{"OpenWindow InstructionsWindow"}));
    EXPECT_TRUE(gui.heap.AllocationSizes().empty());
}

INSTANTIATE_TEST_SUITE_P(OpenResult, InstructionsButton, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "WindowOpened" : "WindowCouldNotBeMade");
                         });

} // namespace
