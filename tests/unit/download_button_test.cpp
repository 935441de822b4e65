#include "fakes/fake_gui.h"
#include "support/case_name.h"
#include "support/input_rejected_box.h"

#include "app/attachment_downloader.h"
#include "app/external_functions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// n bytes that end in "aid=123456".
std::string AsciiAddress(std::size_t bytes) { return std::string(bytes - 10, 'x') + "aid=123456"; }

std::string Repeat(const std::string& unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
}

enum class Outcome { InputRejected, Downloaded };

struct Case {
    const char* name;
    std::string content;
    int reads;  // 1: empty; 2: measured and too short; 3: DownloadAttachment read it again
    Outcome outcome;
};

const Case kInputCheckCases[] = {
    {"EmptyBoxIsReadOnce", "", 1, Outcome::InputRejected},
    {"AidWithThreeDigitsIsTooShort", "aid=123", 2, Outcome::InputRejected},
    {"FortyEightAsciiBytesAreTooShort", AsciiAddress(48), 2, Outcome::InputRejected},
    {"FortyNineAsciiBytesPass", AsciiAddress(49), 3, Outcome::Downloaded},
    {"TwentyFourChineseCharactersAreFortyEightBytes", Repeat("中", 24), 2, Outcome::InputRejected},
    // 49 bytes pass the check; with no "aid=" in them the download routine turns them away.
    {"TwentyFourChineseCharactersAndOneAsciiBytePass", Repeat("中", 24) + "1", 3, Outcome::InputRejected},
    {"FortyNineSpacesAreNotEmpty", std::string(49, ' '), 3, Outcome::InputRejected},
    {"SpacesAreCountedNotTrimmed", AsciiAddress(47) + "  ", 3, Outcome::Downloaded},
    {"ChineseCharactersCountTwoBytes", Repeat("中", 20) + "aid=12345", 3, Outcome::Downloaded},
};

// Everything the handler may ask of the GUI layer, in order: the reads, then
// the box or the hand-off. Any other operation (a write to the edit box, a
// window opened) would change what outlives the click.
std::vector<std::string> AllowedCalls(const Case& c) {
    std::vector<std::string> calls(static_cast<std::size_t>(c.reads), "ReadEditContent");
    if (c.outcome == Outcome::InputRejected) {
        calls.push_back("ShowMessageBox");
    } else {
        calls.push_back("CallExternal " + std::to_string(app::kMultiByteToWideChar));
        calls.push_back("CallExternal " + std::to_string(app::kDoFileDownload));
    }
    return calls;
}

class DownloadButton : public testing::TestWithParam<Case> {};

TEST_P(DownloadButton, ChecksTheContentLength) {
    const Case& c = GetParam();
    fakes::FakeGui gui;
    gui.editContent = c.content;

    app::AttachmentDownloader(gui).OnDownloadButtonClick();

    EXPECT_EQ(gui.journal, AllowedCalls(c)) << "the edit box is left as it was, and the windows too";
    if (c.outcome == Outcome::InputRejected) support::ExpectInputRejectedBox(gui);
    EXPECT_TRUE(gui.heap.Balanced()) << "every copy of the content is released";
}

INSTANTIATE_TEST_SUITE_P(InputCheck, DownloadButton, testing::ValuesIn(kInputCheckCases), support::CaseName());

TEST(DownloadButton, NoCopyIsHeldWhileTheBoxIsOpen) {
    fakes::FakeGui gui;
    gui.editContent = "aid=123";
    app::AttachmentDownloader(gui).OnDownloadButtonClick();
    ASSERT_EQ(gui.journal.back(), "ShowMessageBox");
    // Both reads were released before the box: nothing was freed after it.
    EXPECT_EQ(gui.heap.Frees().size(), 2u);
    EXPECT_TRUE(gui.heap.Balanced());
}

TEST(DownloadButton, EachClickRepeatsTheWholeCheck) {
    fakes::FakeGui gui;
    app::AttachmentDownloader downloader(gui);
    gui.editContent = "";
    downloader.OnDownloadButtonClick();
    gui.editContent = AsciiAddress(48);
    downloader.OnDownloadButtonClick();
    gui.editContent = AsciiAddress(49);
    downloader.OnDownloadButtonClick();

    EXPECT_EQ(gui.editReads, 1 + 2 + 3);
    EXPECT_EQ(gui.messageBoxes.size(), 2u);
    EXPECT_EQ(gui.CallsOf(app::kDoFileDownload), 1u);
    EXPECT_TRUE(gui.heap.Balanced());
}

} // namespace
