#include "support/case_name.h"

#include "core/key_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::Key;
using core::KeyAction;
using core::KeyModifiers;

struct Case {
    const char* name;
    Key key;
    KeyModifiers modifiers;
    KeyAction action;
};

// Both windows keep the default settings: Esc closes, Enter and F1 do nothing.
const Case kKeyCases[] = {
    {"EscClosesTheWindow", Key::Escape, {}, KeyAction::CloseWindow},
    {"CtrlEscDoesNotClose", Key::Escape, {.ctrl = true}, KeyAction::PassOn},
    {"ShiftEscDoesNotClose", Key::Escape, {.shift = true}, KeyAction::PassOn},
    {"AltEscDoesNotClose", Key::Escape, {.alt = true}, KeyAction::PassOn},
    {"EnterDoesNothing", Key::Enter, {}, KeyAction::PassOn},
    {"F1DoesNothing", Key::F1, {}, KeyAction::PassOn},
    {"OtherKeysGoToTheControl", Key::Other, {}, KeyAction::PassOn},
};

class KeyRule : public testing::TestWithParam<Case> {};

TEST_P(KeyRule, WithDefaultSettings) {
    const Case& c = GetParam();
    EXPECT_EQ(core::DecideKey(c.key, c.modifiers, core::KeySettings{}), c.action);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyRule, testing::ValuesIn(kKeyCases), support::CaseName());

TEST(KeyRule, EscDoesNotCloseWhenTheSettingIsOff) {
    EXPECT_EQ(core::DecideKey(Key::Escape, {}, core::KeySettings{.escCloses = false}), KeyAction::PassOn);
}

} // namespace
