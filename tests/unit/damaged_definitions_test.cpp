#include "support/case_name.h"
#include "support/stored_definitions.h"

#include "core/definition_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A small definition that reads; each case below damages it in one way.
const std::string kWindow = "[window]\nname = W\nsize = 100, 50\n";
const std::string kButton = "[control]\nname = 按钮EX1\nkind = ButtonEx\nrect = 1, 2, 3, 4\nevent 0 = OnClick\n";
const std::string kCaption = "caption = 点击下载";
const std::string kBody = kWindow + kButton + kCaption;
const std::string kValid = kBody + "\n[end]\n";

// Damage inside the data, with the end marker still in place.
std::string Ended(const std::string& body) { return body + "\n[end]\n"; }

constexpr const char* kNotFound = "(nothing to replace)";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return kNotFound;
    return text.replace(at, from.size(), to);
}

std::string CutAt(const std::string& text, const std::string& marker) { return text.substr(0, text.find(marker)); }

TEST(DefinitionReader, ReadsTheUndamagedExample) {
    const core::DefinitionReadResult result = core::ReadWindowDefinitions(kValid);
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(result.windows.size(), 1u);
    ASSERT_EQ(result.windows[0].controls.size(), 1u);
    EXPECT_EQ(result.windows[0].controls[0].look.text, "点击下载");
}

struct Case {
    const char* name;
    std::string data;
};

const Case kDamagedCases[] = {
    {"EmptyData", ""},
    {"OnlyComments", "# nothing here\n"},
    {"TruncatedInsideADoubleByteCharacter", Ended(kBody.substr(0, kBody.size() - 1))},
    {"TruncatedAfterAControlHeader", Ended(kWindow + "[control]\n")},
    {"TruncatedAfterAControlName", Ended(CutAt(kBody, "kind ="))},
    {"TruncatedBeforeTheWindowSize", Ended(CutAt(kBody, "size ="))},
    {"CutBetweenWholeSections", kBody},
    {"CutBeforeTheSecondWindow", kBody + "\n" + Replaced(kWindow, "name = W", "name = V")},
    {"DataAfterTheEnd", kValid + "[window]\nname = V\nsize = 1, 1\n"},
    {"TwoBindingsForOneEvent", Replaced(kValid, "event 0 = OnClick", "event 0 = OnClick\nevent 00 = OnClick")},
    {"UnknownControlKey", Ended(kBody + "\ncolour = red")},
    {"UnknownWindowKey", Replaced(kValid, "size =", "width = 3\nsize =")},
    {"UnknownSection", Ended(kBody + "\n[menu]")},
    {"UnknownKind", Replaced(kValid, "ButtonEx", "MenuEx")},
    {"ControlWithoutKind", Replaced(kValid, "kind = ButtonEx\n", "")},
    {"ControlWithoutRectangle", Replaced(kValid, "rect = 1, 2, 3, 4\n", "")},
    {"BadNumber", Replaced(kValid, "100, 50", "100, 5O")},
    {"NumberOutOfRange", Replaced(kValid, "100, 50", "100, 99999999999")},
    {"TooFewNumbers", Replaced(kValid, "1, 2, 3, 4", "1, 2, 3")},
    {"NegativeControlSize", Replaced(kValid, "1, 2, 3, 4", "1, 2, -3, 4")},
    {"NegativeEventIndex", Replaced(kValid, "event 0", "event -1")},
    {"BadSwitch", Ended(kBody + "\nvisible = yes")},
    {"BadColour", Ended(kBody + "\ntext-colour = #12345G")},
    {"LineWithoutEquals", Replaced(kValid, "kind = ButtonEx", "kind ButtonEx")},
    {"DuplicateKey", Ended(kBody + "\nrect = 1, 2, 3, 4")},
    {"DuplicateControl", Ended(kBody + "\n" + kButton)},
    {"DuplicateWindow", Ended(kBody + "\n" + kWindow)},
    {"CutDoubleByteCharacterInAName", Replaced(kValid, "name = 按钮EX1", "name = \xB0")},
    {"UnknownEscape", Replaced(kValid, kCaption, "caption = a\\tb")},
    {"DanglingEscape", Replaced(kValid, kCaption, "caption = a\\")},
    {"ControlByteInAText", Replaced(kValid, kCaption, "caption = a\x01" "b")},
    {"ControlWithoutName", Replaced(kValid, "name = 按钮EX1\n", "")},
    {"WindowWithoutName", Replaced(kValid, "name = W\n", "")},
    {"ValueOutsideASection", "name = W\n" + kValid},
    {"ControlBeforeAnyWindow", Ended(kButton + kWindow)},
    {"SettingsAfterAControl", Ended(kBody + "\n[settings]\nframe = 2")},
};

class DamagedDefinitions : public testing::TestWithParam<Case> {};

TEST_P(DamagedDefinitions, FailTheWholeRead) {
    ASSERT_NE(GetParam().data, kNotFound) << "the case does not damage the example as meant";
    const core::DefinitionReadResult result = core::ReadWindowDefinitions(GetParam().data);
    EXPECT_FALSE(result.Ok());
    EXPECT_TRUE(result.windows.empty()) << "damaged data yields no window at all";
}

INSTANTIATE_TEST_SUITE_P(Inputs, DamagedDefinitions, testing::ValuesIn(kDamagedCases), support::CaseName());

TEST(DefinitionReader, StoredDefinitionsCutInsideANameFail) {
    const std::string stored = support::StoredDefinitions();
    const std::size_t name = stored.find("\nname = ", stored.find("[control]"));
    ASSERT_NE(name, std::string::npos);
    // Just after the first byte of the control's Chinese name.
    const std::string cut = stored.substr(0, name + std::string("\nname = ").size() + 1);
    EXPECT_FALSE(core::ReadWindowDefinitions(cut).Ok());
}

TEST(DefinitionReader, ReportsTheLineThatWentWrong) {
    const core::DefinitionReadResult result = core::ReadWindowDefinitions(Replaced(kValid, "100, 50", "100, 5O"));
    EXPECT_EQ(result.line, 3);
}

} // namespace
