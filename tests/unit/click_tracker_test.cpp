#include "support/case_name.h"

#include "core/click_tracker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kDownloadButton = 1;
constexpr int kInstructionsButton = 2;
constexpr std::optional<int> kNoControl;

enum class Mouse { Press, DoubleClick, Release };

struct Event {
    Mouse what;
    std::optional<int> underPointer;
};

struct Case {
    const char* name;
    std::vector<Event> events;
    std::vector<int> clicked;
};

// Moves with the button held never reach the tracker (the pressed button holds
// the mouse), so leaving a button and coming back is tested end to end, where
// the pointer really leaves.
const Case kClickCases[] = {
    {"PressOnOneButtonReleaseOnAnotherClicksNothing",
     {{Mouse::Press, kDownloadButton}, {Mouse::Release, kInstructionsButton}}, {}},
    {"ReleaseOutsideEveryControlClicksNothing", {{Mouse::Press, kDownloadButton}, {Mouse::Release, kNoControl}}, {}},
    {"PressOutsideReleaseOverButtonClicksNothing", {{Mouse::Press, kNoControl}, {Mouse::Release, kDownloadButton}}, {}},
    {"DoubleClickClicksOnce",
     {{Mouse::Press, kDownloadButton},
      {Mouse::Release, kDownloadButton},
      {Mouse::DoubleClick, kDownloadButton},
      {Mouse::Release, kDownloadButton}},
     {kDownloadButton}},
    {"ReleaseWithoutPressClicksNothing", {{Mouse::Release, kDownloadButton}}, {}},
    {"EachPressReleasePairClicks",
     {{Mouse::Press, kDownloadButton},
      {Mouse::Release, kDownloadButton},
      {Mouse::Press, kDownloadButton},
      {Mouse::Release, kDownloadButton}},
     {kDownloadButton, kDownloadButton}},
    {"SecondReleaseAfterAClickClicksNothing",
     {{Mouse::Press, kDownloadButton}, {Mouse::Release, kDownloadButton}, {Mouse::Release, kDownloadButton}},
     {kDownloadButton}},
};

class ClickRule : public testing::TestWithParam<Case> {};

TEST_P(ClickRule, ClicksOnlyPressAndReleaseOverTheSameButton) {
    core::ClickTracker tracker;
    std::vector<int> clicked;
    for (const Event& event : GetParam().events) {
        switch (event.what) {
        case Mouse::Press: tracker.Press(event.underPointer); break;
        case Mouse::DoubleClick: tracker.DoubleClick(); break;
        case Mouse::Release:
            if (const auto control = tracker.Release(event.underPointer)) clicked.push_back(*control);
            EXPECT_FALSE(tracker.Pressed()) << "a release ends the press";
            break;
        }
    }
    EXPECT_EQ(clicked, GetParam().clicked);
}

INSTANTIATE_TEST_SUITE_P(Rules, ClickRule, testing::ValuesIn(kClickCases), support::CaseName());

} // namespace
