#include "support/case_name.h"

#include "core/font_choice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Case {
    const char* name;
    std::set<std::string> installed;
    std::string chosen;
};

const Case kFontCases[] = {
    {"WantedFaceWhenInstalled", {"YaHei Consolas Hybrid", "Microsoft YaHei"}, "YaHei Consolas Hybrid"},
    {"MicrosoftYaHeiBeforeSimSun", {"SimSun", "Microsoft YaHei"}, "Microsoft YaHei"},
    {"SimSunWhenNoYaHei", {"SimSun", "Arial"}, "SimSun"},
    {"WenQuanYiOnLinuxDesktops", {"DejaVu Sans", "WenQuanYi Micro Hei"}, "WenQuanYi Micro Hei"},
    {"ChineseFaceNameIsKnownToo", {"宋体"}, "宋体"},
    {"WantedFaceWhenNoCjkFaceAtAll", {"Arial"}, "YaHei Consolas Hybrid"},
};

class FontChoice : public testing::TestWithParam<Case> {};

TEST_P(FontChoice, FallsBackToAnInstalledCjkFace) {
    const Case& c = GetParam();
    const std::string chosen = core::ChooseFontFace(
        "YaHei Consolas Hybrid", [&](std::string_view face) { return c.installed.contains(std::string(face)); });
    EXPECT_EQ(chosen, c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Faces, FontChoice, testing::ValuesIn(kFontCases), support::CaseName());

} // namespace
