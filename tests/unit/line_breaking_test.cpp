#include "support/case_name.h"

#include "app/hosts.h"
#include "core/line_breaking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::u16string>;

// Column widths: a Latin unit is 1 wide, a CJK unit (U+2E80 and up) 2, and
// each half of a surrogate pair 1.
std::vector<int> ColumnAdvances(std::u16string_view text) {
    std::vector<int> advances;
    for (char16_t unit : text) {
        const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
        advances.push_back(unit >= 0x2E80 && !surrogate ? 2 : 1);
    }
    return advances;
}

Lines LineTexts(std::u16string_view text, const std::vector<core::LineRange>& ranges) {
    Lines lines;
    for (const core::LineRange& range : ranges) lines.emplace_back(text.substr(range.begin, range.end - range.begin));
    return lines;
}

int LineWidth(const std::vector<int>& advances, const core::LineRange& line) {
    return std::accumulate(advances.begin() + line.begin, advances.begin() + line.end, 0);
}

struct Case {
    const char* name;
    const char16_t* text;
    int maxWidth;
    Lines lines;
};

const Case kBreakingCases[] = {
    {"WrapsBetweenWords", u"the quick brown fox", 10, {u"the quick", u"brown fox"}},
    {"DropsTheSpacesAtAWrap", u"aaaa    bbbb", 6, {u"aaaa", u"bbbb"}},
    {"KeepsSpacesInsideALine", u"a  b", 4, {u"a  b"}},
    {"DropsSpacesAtTheEndOfALine", u"ab   ", 2, {u"ab"}},
    {"ExactFitStaysOnOneLine", u"abcde fghij", 11, {u"abcde fghij"}},
    {"ExactFitOfEachWord", u"abcde fghij", 5, {u"abcde", u"fghij"}},
    {"WrapsBetweenChineseCharacters", u"把附件的下载地址复制下来", 10, {u"把附件的下", u"载地址复制", u"下来"}},
    {"WrapsBetweenLatinAndChinese", u"到Morvane官方论坛", 10, {u"到Morvane", u"官方论坛"}},
    {"ClosingPunctuationStaysWithTheCharacterBeforeIt", u"地址格式如下：http", 12,
     {u"地址格式如", u"下：http"}},
    {"TildeStaysWithTheCharacterBeforeIt", u"下载~", 4, {u"下", u"载~"}},
    {"OpeningPunctuationStaysWithTheCharacterAfterIt", u"下载（附件）", 6,
     {u"下载", u"（附", u"件）"}},
    {"CutsALongRunAfterTheLastCharacterThatFits", u"abcdefghijklmnopqrstuvwxyz", 10,
     {u"abcdefghij", u"klmnopqrst", u"uvwxyz"}},
    {"PutsALongRunOnItsOwnLineBeforeCuttingIt", u"see abcdefghijklmno", 8, {u"see", u"abcdefgh", u"ijklmno"}},
    {"WrapsAnAddressAfterItsSeparators", u"example/job.php?action", 12, {u"example/", u"job.php?", u"action"}},
    {"KeepsTheSlashesOfTheSchemeTogether", u"http://bbs", 8, {u"http://b", u"bs"}},
    {"CrLfAlwaysBreaks", u"ab\r\ncd", 100, {u"ab", u"cd"}},
    {"KeepsTheEmptyLineBetweenParagraphs", u"ab\r\n\r\ncd", 100, {u"ab", u"", u"cd"}},
    {"LoneLfAndCrBreakToo", u"ab\ncd\ref", 100, {u"ab", u"cd", u"ef"}},
    {"ABreakAtTheEndAddsNoLine", u"ab\r\n", 100, {u"ab"}},
    {"ABreakAloneIsOneEmptyLine", u"\r\n", 100, {u""}},
    {"EmptyTextHasNoLines", u"", 100, {}},
    {"GivesACharacterWiderThanTheLineALineOfItsOwn", u"下载", 1, {u"下", u"载"}},
    {"MakesProgressWhenNothingFits", u"ab c", 0, {u"a", u"b", u"c"}},
    {"KeepsASurrogatePairTogether", u"ab\U0001F600cd", 3, {u"ab", u"\U0001F600c", u"d"}},
    {"WrapsAroundASupplementaryIdeograph", u"ab\U00020000cd", 3, {u"ab", u"\U00020000", u"cd"}},
};

class Breaking : public testing::TestWithParam<Case> {};

TEST_P(Breaking, GivesTheseLines) {
    const Case& c = GetParam();
    const std::vector<int> advances = ColumnAdvances(c.text);
    EXPECT_EQ(LineTexts(c.text, core::BreakLines(c.text, advances, c.maxWidth)), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, Breaking, testing::ValuesIn(kBreakingCases), support::CaseName());

TEST(Breaking, CountsUnitsWithoutAWidthAsZeroWide) {
    const std::u16string text = u"abcdef";
    const std::vector<int> advances{4, 4};
    EXPECT_EQ(LineTexts(text, core::BreakLines(text, advances, 8)), (Lines{u"abcdef"}));
}

// Advance widths of WenQuanYi Micro Hei at 13 px, the label's face under
// Wine, measured with GetTextExtentExPointW: printable ASCII, one row each
// from U+0020, U+0040 and U+0060;
// every Chinese character and full-width form is 13 px.
constexpr int kAsciiAdvances13Px[] = {
    3, 4, 5, 8, 7, 11, 9, 3, 4, 4, 7, 7, 3, 4, 3, 5, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 3, 3, 7, 7, 7, 6,
    11, 8, 8, 8, 9, 7, 6, 9, 9, 4, 4, 8, 6, 11, 9, 10, 7, 10, 8, 7, 7, 9, 7, 11, 7, 7, 7, 4, 5, 4, 7, 5,
    8, 7, 8, 6, 8, 7, 4, 7, 8, 3, 3, 6, 3, 12, 8, 8, 8, 8, 5, 6, 4, 8, 6, 10, 7, 6, 6, 5, 7, 5, 7,
};
constexpr int kCjkAdvance13Px = 13;
constexpr int kLabelWidth = 374;

// `latinExtra` widens each Latin character, as a face with wider Latin
// letters than WenQuanYi's would.
std::vector<int> Advances13Px(std::u16string_view text, int latinExtra = 0) {
    std::vector<int> advances;
    for (char16_t unit : text) {
        const bool ascii = unit >= 0x20 && unit < 0x7F;
        advances.push_back(ascii ? kAsciiAdvances13Px[unit - 0x20] + latinExtra : kCjkAdvance13Px);
    }
    return advances;
}

std::u16string Widened(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

std::u16string AddressParagraph(std::string_view forumHost) {
    return u"地址格式如下：http://" + Widened(forumHost) + u"/job.php?action=download&aid=######";
}

std::u16string HelpText() {
    return u"到Morvane官方论坛找到需要下载的附件~\r\n\r\n把附件的下载地址复制下来~\r\n\r\n"
           u"将复制下来的地址粘贴到软件里下载~\r\n\r\n" +
           AddressParagraph(app::kForumHost) + u"\r\n\r\nTovaro";
}

// Every line fits, and the lines in order hold every character of the text:
// all that lies between two lines is line breaks and the spaces of a wrap.
void ExpectEachCharacterDrawnWithin(std::u16string_view text, const std::vector<int>& advances, int maxWidth) {
    const std::vector<core::LineRange> lines = core::BreakLines(text, advances, maxWidth);
    std::size_t drawnUpTo = 0;
    for (const core::LineRange& line : lines) {
        EXPECT_LE(LineWidth(advances, line), maxWidth)
            << "line " << testing::PrintToString(text.substr(line.begin, line.end - line.begin));
        ASSERT_LE(drawnUpTo, line.begin);
        for (std::size_t i = drawnUpTo; i < line.begin; ++i)
            EXPECT_TRUE(text[i] == u' ' || text[i] == u'\r' || text[i] == u'\n') << "unit " << i << " is not drawn";
        drawnUpTo = line.end;
    }
    for (std::size_t i = drawnUpTo; i < text.size(); ++i)
        EXPECT_TRUE(text[i] == u' ') << "unit " << i << " is not drawn";
}

struct FitCase {
    const char* name;
    std::u16string text;
    int latinExtra;
};

const FitCase kFitCases[] = {
    {"HelpText", HelpText(), 0},
    {"HelpTextInAFaceWithWiderLatin", HelpText(), 2},
    {"RunFourTimesTheLabelWidth", u"地址格式如下：" + std::u16string(187, u'#') + u" aid", 0},
};

class FitsTheLabel : public testing::TestWithParam<FitCase> {};

TEST_P(FitsTheLabel, DrawsEachCharacterWithinTheLabel) {
    const FitCase& c = GetParam();
    ExpectEachCharacterDrawnWithin(c.text, Advances13Px(c.text, c.latinExtra), kLabelWidth);
}

INSTANTIATE_TEST_SUITE_P(Texts, FitsTheLabel, testing::ValuesIn(kFitCases), support::CaseName());

TEST(FitsTheLabel, WrapsTheAddressOfTheHelpTextAfterItsQuestionMark) {
    const std::u16string text = AddressParagraph("bbs.morvane.example");
    const std::vector<int> advances = Advances13Px(text);
    const std::vector<core::LineRange> lines = core::BreakLines(text, advances, kLabelWidth);
    EXPECT_EQ(LineTexts(text, lines),
              (Lines{u"地址格式如下：http://bbs.morvane.example/job.php?", u"action=download&aid=######"}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(LineWidth(advances, lines[0]), 317);
    EXPECT_EQ(LineWidth(advances, lines[1]), 185);
}

} // namespace
