#include "support/case_name.h"

#include "core/window_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    int screenWidth, screenHeight;
    int windowWidth, windowHeight;
    core::Point origin;
};

const Case kCentringCases[] = {
    {"MainWindowOnFullHd", 1920, 1080, 611, 229, {654, 425}},
    {"MainWindowOn1366x768", 1366, 768, 611, 229, {377, 269}},
    {"MainWindowOnSmallerScreenTruncatesTowardZero", 600, 200, 611, 229, {-5, -14}},
    {"InstructionsWindowOnFullHd", 1920, 1080, 380, 250, {770, 415}},
    {"InstructionsWindowOn1366x768", 1366, 768, 380, 250, {493, 259}},
    {"InstructionsWindowOn1365x767", 1365, 767, 380, 250, {492, 258}},
    {"InstructionsWindowOnSmallerScreen", 300, 200, 380, 250, {-40, -25}},
};

class Centring : public testing::TestWithParam<Case> {};

TEST_P(Centring, PlacesTheWindowMidScreen) {
    const Case& c = GetParam();
    EXPECT_EQ(core::CentredOrigin(c.screenWidth, c.screenHeight, c.windowWidth, c.windowHeight), c.origin);
}

INSTANTIATE_TEST_SUITE_P(Screens, Centring, testing::ValuesIn(kCentringCases), support::CaseName());

// The main window stores 按钮EX2, 编辑框EX1, 按钮EX1, 标签EX1, 窗口EX1.
TEST(ControlOrder, CreationRunsFromTheLastStoredToTheFirst) {
    EXPECT_EQ(core::CreationOrder(5), (std::vector<std::size_t>{4, 3, 2, 1, 0}));
    EXPECT_EQ(core::CreationOrder(2), (std::vector<std::size_t>{1, 0}));
    EXPECT_TRUE(core::CreationOrder(0).empty());
}

TEST(ControlOrder, StackingPutsTheFirstStoredOnTopAndEachNextBelowItsPredecessor) {
    const std::vector<core::StackStep> plan = core::StackingPlan(5);
    ASSERT_EQ(plan.size(), 5u);
    EXPECT_EQ(plan[0], (core::StackStep{0, true, 0}));
    for (std::size_t i = 1; i < plan.size(); ++i) EXPECT_EQ(plan[i], (core::StackStep{i, false, i - 1}));
}

} // namespace
