#include "fakes/fake_conversion.h"
#include "fakes/fake_gui.h"
#include "support/case_name.h"
#include "support/input_rejected_box.h"

#include "app/attachment_downloader.h"
#include "app/external_functions.h"
#include "app/hosts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kA = "https://bbs.morvane.example/job.php?action=download&";

std::string DownloadPrefix() { return "http://" + std::string(app::kFileHost) + "/Home/Ajax/download?id="; }
// How a Text's block looks when it goes back to the heap.
std::string Terminated(const std::string& text) { return text + '\0'; }

constexpr std::size_t kBufferBytes = 1024 * sizeof(char16_t);

class HandOff : public testing::Test {
protected:
    void Click(const std::string& content) {
        gui.editContent = content;
        app::AttachmentDownloader(gui).OnDownloadButtonClick();
    }
    fakes::FakeGui gui;
};

TEST_F(HandOff, ReleasesPiecesFirstToLastThenListThenAddressThenBuffer) {
    const std::string content = kA + "aid=123aid=tail";
    Click(content);

    ASSERT_EQ(gui.externalCalls.size(), 2u);
    const std::uintptr_t buffer = gui.externalCalls[1].args.at(0);
    const auto& frees = gui.heap.Frees();
    ASSERT_EQ(frees.size(), 9u);
    // The three reads of the edit box go back before the download starts.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(frees[i].contents, Terminated(content));
    EXPECT_EQ(gui.externalCalls[1].freesBefore, 3u) << "nothing of the request is released before the hand-off";
    EXPECT_EQ(frees[3].contents, Terminated(kA));
    EXPECT_EQ(frees[4].contents, Terminated("123"));
    EXPECT_EQ(frees[5].contents, Terminated("tail"));
    EXPECT_EQ(frees[6].bytes, 3 * sizeof(core::Text)) << "the list itself";
    EXPECT_EQ(frees[7].contents, Terminated(DownloadPrefix() + "123"));
    EXPECT_EQ(frees[8].address, reinterpret_cast<const void*>(buffer));
    EXPECT_EQ(frees[8].bytes, kBufferBytes);
    EXPECT_TRUE(gui.heap.Balanced());
}

TEST_F(HandOff, EmptyPieceHasNothingToRelease) {
    Click(kA + "aid=aid=tail");

    const auto& frees = gui.heap.Frees();
    ASSERT_EQ(frees.size(), 3u + 5u);
    EXPECT_EQ(frees[3].contents, Terminated(kA));
    EXPECT_EQ(frees[4].contents, Terminated("tail"));
    EXPECT_EQ(frees[5].bytes, 3 * sizeof(core::Text));
    EXPECT_EQ(frees[6].contents, Terminated(DownloadPrefix()));
    EXPECT_EQ(frees[7].bytes, kBufferBytes);
    EXPECT_TRUE(gui.heap.Balanced());
}

TEST_F(HandOff, BufferStartsZeroedAndHoldsTheTerminatedAddress) {
    Click(kA + "aid=123456");

    ASSERT_EQ(gui.externalCalls.size(), 2u);
    EXPECT_TRUE(gui.externalCalls[0].destinationWasZero);
    const std::string address = DownloadPrefix() + "123456";
    const auto& buffer = gui.heap.Frees().back();
    ASSERT_EQ(buffer.bytes, kBufferBytes);
    const std::u16string units(reinterpret_cast<const char16_t*>(buffer.contents.data()), 1024);
    EXPECT_EQ(units.substr(0, address.size() + 1), fakes::WidenBytes(address) + u'\0');
}

struct BoundCase {
    const char* name;
    std::size_t addressLength;  // ASCII characters, without the terminator
    bool handedOver;
};

const BoundCase kBoundCases[] = {
    {"AddressOf1023CharactersFits", 1023, true},
    {"AddressOf1024CharactersDoesNotFit", 1024, false},
    {"AddressOf2000CharactersDoesNotFit", 2000, false},
};

class BufferBound : public testing::TestWithParam<BoundCase> {};

TEST_P(BufferBound, OnlyAnAddressThatFitsIsHandedOver) {
    const BoundCase& c = GetParam();
    fakes::FakeGui gui;
    const std::string number(c.addressLength - DownloadPrefix().size(), '7');
    gui.editContent = kA + "aid=" + number;

    app::AttachmentDownloader(gui).OnDownloadButtonClick();

    ASSERT_EQ(gui.CallsOf(app::kMultiByteToWideChar), 1u);
    EXPECT_EQ(gui.externalCalls[0].source.size(), c.addressLength);
    if (c.handedOver) {
        ASSERT_EQ(gui.CallsOf(app::kDoFileDownload), 1u);
        EXPECT_EQ(gui.externalCalls[1].received.size(), c.addressLength);
        EXPECT_TRUE(gui.messageBoxes.empty());
    } else {
        // Never handed over cut short or unterminated; the user is told the input is no good.
        EXPECT_EQ(gui.CallsOf(app::kDoFileDownload), 0u);
        support::ExpectInputRejectedBox(gui);
    }
    EXPECT_TRUE(gui.heap.Balanced());
}

INSTANTIATE_TEST_SUITE_P(WideTextBuffer, BufferBound, testing::ValuesIn(kBoundCases), support::CaseName());

TEST_F(HandOff, NoMemoryForTheBufferIsARuntimeErrorWithTheSizeAskedFor) {
    gui.heap.FailNextAllocationOf(kBufferBytes);
    try {
        Click(kA + "aid=123456");
        FAIL() << "the request went on without its buffer";
    } catch (const fakes::RuntimeErrorRaised& error) {
        EXPECT_EQ(error.number, 0);
        EXPECT_EQ(error.text, "分配 2048 字节内存失败!");
    }
    EXPECT_TRUE(gui.externalCalls.empty());
}

} // namespace
