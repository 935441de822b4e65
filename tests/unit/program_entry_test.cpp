#include "fakes/fake_gui.h"
#include "support/case_name.h"
#include "support/stored_definitions.h"

#include "app/attachment_downloader.h"
#include "core/definition_reader.h"
#include "core/event_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

TEST(ProgramEntry, StartsOpensTheMainWindowRunsTheLoopAndReturnsZero) {
    fakes::FakeGui gui;
    const int result = app::AttachmentDownloader(gui).ProgramEntry();

    EXPECT_EQ(result, 0);
    EXPECT_EQ(gui.journal,
              (Journal{"CompleteStartup", "RegisterEndRoutine", "OpenStartWindow MainWindow", "RunMainLoop"}));
    EXPECT_EQ(gui.boundHandlerNames, (std::vector<std::string>{"OnDownloadButtonClick", "OnInstructionsButtonClick"}));
    EXPECT_NE(gui.endRoutine, nullptr);
}

TEST(ProgramEntry, EndRoutineHasNothingToRelease) {
    fakes::FakeGui gui;
    app::AttachmentDownloader(gui).ProgramEntry();
    const Journal before = gui.journal;
    gui.endRoutine();
    EXPECT_EQ(gui.journal, before);
    EXPECT_TRUE(gui.heap.Balanced());
}

// The stored definitions name the handlers; a click on each button reaches its routine.
TEST(ProgramEntry, ButtonsReachTheirHandlersByName) {
    fakes::FakeGui gui;
    app::AttachmentDownloader downloader(gui);
    downloader.ProgramEntry();
    const core::DefinitionReadResult definitions = core::ReadWindowDefinitions(support::StoredDefinitions());
    ASSERT_TRUE(definitions.Ok());
    std::vector<core::NamedHandler> handlers;
    for (const auto& [name, call] : gui.boundHandlers) handlers.push_back({name, call});
    const core::EventRouter router(definitions.windows, handlers);
    const core::HoldBack notHeld;

    router.Deliver("MainWindow", "按钮EX1", 0, notHeld, gui);
    ASSERT_EQ(gui.messageBoxes.size(), 1u) << "an empty edit box is turned away";
    router.Deliver("MainWindow", "按钮EX2", 0, notHeld, gui);
    ASSERT_EQ(gui.openedWindows.size(), 1u);
    EXPECT_EQ(gui.openedWindows[0].definition, "InstructionsWindow");

    // No other control of the main window has a handler.
    const Journal before = gui.journal;
    for (const char* control : {"编辑框EX1", "标签EX1", "窗口EX1"}) router.Deliver("MainWindow", control, 0, notHeld, gui);
    router.Deliver("MainWindow", "按钮EX1", 1, notHeld, gui);
    EXPECT_EQ(gui.journal, before);
}

struct FailureCase {
    const char* name;
    std::string startupError;
    std::string startWindowError;
    Journal journal;
};

const FailureCase kStartFailures[] = {
    {"DamagedDefinitionsStopBeforeAnythingIsRegistered", "载入窗口模板数据段出错!", "",
     {"CompleteStartup", "RaiseRuntimeError"}},
    {"StartWindowFailureNeverRunsTheLoop", "", "载入启动窗口失败",
     {"CompleteStartup", "RegisterEndRoutine", "OpenStartWindow MainWindow", "RaiseRuntimeError"}},
};

class ProgramEntryFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ProgramEntryFailure, EndsWhereTheErrorIsRaised) {
    const FailureCase& c = GetParam();
    fakes::FakeGui gui;
    gui.startupErrorText = c.startupError;
    gui.startWindowErrorText = c.startWindowError;

    EXPECT_THROW(app::AttachmentDownloader(gui).ProgramEntry(), fakes::RuntimeErrorRaised);
    EXPECT_EQ(gui.journal, c.journal);
}

INSTANTIATE_TEST_SUITE_P(Start, ProgramEntryFailure, testing::ValuesIn(kStartFailures), support::CaseName());

} // namespace
