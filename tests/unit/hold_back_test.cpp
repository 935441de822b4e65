#include "fakes/throwing_errors.h"
#include "support/case_name.h"

#include "core/event_router.h"
#include "core/hold_back.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fakes::ThrowingErrors;

// One window with a bound button, an unbound button and a button bound to no routine.
std::vector<core::WindowDefinition> OneWindow() {
    core::WindowDefinition window;
    window.name = "W";
    window.width = 100;
    window.height = 100;
    window.controls = {
        {core::ControlKind::ButtonEx, "Bound", {}, false, false, false, "", "default", {{0, "OnClick"}}, {}},
        {core::ControlKind::ButtonEx, "Unbound", {}, false, false, false, "", "default", {}, {}},
        {core::ControlKind::ButtonEx, "NoRoutine", {}, false, false, false, "", "default", {{0, "Nowhere"}}, {}},
    };
    return {window};
}

class Delivery : public testing::Test {
protected:
    void DeliverClick(const std::string& control = "Bound", int eventIndex = 0) {
        router.Deliver("W", control, eventIndex, holdBack, errors);
    }
    int runs = 0;
    std::vector<core::WindowDefinition> definitions = OneWindow();
    const core::NamedHandler handlers[1] = {{"OnClick", [this] { ++runs; }}};
    core::EventRouter router{definitions, handlers};
    core::HoldBack holdBack;
    ThrowingErrors errors;
};

enum class Step { OpeningBegins, OpeningEnds, RuntimeError, Click };

struct Case {
    const char* name;
    std::vector<Step> steps;
    int handlerRuns;
};

using enum Step;
const Case kHoldBackCases[] = {
    {"ClickRunsItsHandler", {Click}, 1},
    {"ClickDuringOpeningIsDroppedNotDeliveredLater", {OpeningBegins, Click, OpeningEnds}, 0},
    {"ClickAfterOpeningRuns", {OpeningBegins, Click, OpeningEnds, Click}, 1},
    {"NestedOpeningHoldsUntilTheOuterEnds", {OpeningBegins, OpeningBegins, OpeningEnds, Click, OpeningEnds, Click}, 1},
    {"RuntimeErrorHoldsForGood", {RuntimeError, Click, OpeningBegins, OpeningEnds, Click}, 0},
    {"OpeningThatEndsAfterRuntimeErrorLetsNothingThrough", {OpeningBegins, RuntimeError, OpeningEnds, Click}, 0},
    {"CountNeverGoesBelowZero", {OpeningEnds, OpeningEnds, OpeningBegins, Click, OpeningEnds, Click}, 1},
};

class HoldBackRule : public Delivery, public testing::WithParamInterface<Case> {};

TEST_P(HoldBackRule, DecidesWhichClicksRun) {
    for (Step step : GetParam().steps) {
        switch (step) {
        case OpeningBegins: holdBack.Hold(); break;
        case OpeningEnds: holdBack.Let(); break;
        case RuntimeError: holdBack.HoldForGood(); break;
        case Click: DeliverClick(); break;
        }
        EXPECT_GE(holdBack.Count(), 0);
    }
    EXPECT_EQ(runs, GetParam().handlerRuns);
}

INSTANTIATE_TEST_SUITE_P(Rules, HoldBackRule, testing::ValuesIn(kHoldBackCases), support::CaseName());

TEST_F(Delivery, OpeningScopeHoldsWhileAWindowIsMade) {
    {
        core::HoldBackScope opening(holdBack);
        DeliverClick();
    }
    EXPECT_EQ(runs, 0);
    DeliverClick();
    EXPECT_EQ(runs, 1);
}

TEST_F(Delivery, UnboundEventsDoNothing) {
    DeliverClick("Unbound");
    DeliverClick("NoRoutine");
    DeliverClick("Bound", 1);
    EXPECT_EQ(runs, 0);
}

struct UnknownCase {
    const char* name;
    std::string window;
    std::string control;
    std::string error;
};

const UnknownCase kUnknownSources[] = {
    {"UnknownWindow", "Elsewhere", "Bound", "未找到引发事件的窗口"},
    {"UnknownControl", "W", "Missing", "未找到引发事件的窗口组件"},
};

class UnknownSource : public Delivery, public testing::WithParamInterface<UnknownCase> {};

TEST_P(UnknownSource, IsARuntimeError) {
    const UnknownCase& c = GetParam();
    try {
        router.Deliver(c.window, c.control, 0, holdBack, errors);
        FAIL() << "delivered from an unknown source";
    } catch (const fakes::RuntimeErrorRaised& error) {
        EXPECT_EQ(error.number, 0);
        EXPECT_EQ(error.text, c.error);
    }
}

TEST_P(UnknownSource, IsDroppedQuietlyWhileHeldBack) {
    holdBack.HoldForGood();
    EXPECT_NO_THROW(router.Deliver(GetParam().window, GetParam().control, 0, holdBack, errors));
}

INSTANTIATE_TEST_SUITE_P(Lookup, UnknownSource, testing::ValuesIn(kUnknownSources), support::CaseName());

} // namespace
