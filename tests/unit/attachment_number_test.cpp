#include "fakes/fake_conversion.h"
#include "fakes/fake_gui.h"
#include "support/case_name.h"
#include "support/input_rejected_box.h"

#include "app/attachment_downloader.h"
#include "app/external_functions.h"
#include "app/hosts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::string DownloadPrefix() { return "http://" + std::string(app::kFileHost) + "/Home/Ajax/download?id="; }

// Texts of ASCII bytes without "aid="; A alone is long enough to pass the input check.
const std::string kA = "https://bbs.morvane.example/job.php?action=download&";
const std::string kB = "123456";
const std::string kC = "789";
const std::string kLongB = "12345678901234567890123456789012345678901234567890";

struct Case {
    const char* name;
    std::string content;
    std::optional<std::string> number;  // nothing: no second piece
};

const Case kAttachmentNumberCases[] = {
    {"ForumAddressGivesItsNumber", "http://bbs.morvane.example/job.php?action=download&aid=123456", "123456"},
    {"TextWithoutDelimiterHasNoNumber", kA, std::nullopt},
    {"NumberFollowsTheDelimiter", kA + "aid=" + kB, kB},
    {"DelimiterAtTheStartStillGivesTheNumber", "aid=" + kLongB, kLongB},
    {"DelimiterOnlyAtTheEndHasNoNumber", kA + "aid=", std::nullopt},
    {"DelimiterAloneHasNoNumber", "aid=", std::nullopt},
    {"EmptyTextHasNoNumber", "", std::nullopt},
    {"SecondDelimiterEndsTheNumber", kA + "aid=" + kB + "aid=" + kC, kB},
    {"TrailingSecondDelimiterEndsTheNumber", kA + "aid=" + kB + "aid=", kB},
    {"DelimitersInARowGiveAnEmptyNumber", kA + "aid=aid=" + kC, ""},
    {"TwoTrailingDelimitersGiveAnEmptyNumber", kA + "aid=aid=", ""},
    {"CapitalLettersAreNoDelimiter", kA + "AID=1Aid=2aiD=3", std::nullopt},
    {"WholeDoubleByteCharacterBeforeDelimiter", kA + "中aid=" + kB, kB},
    {"LoneHighByteBeforeDelimiterHidesIt", kA + "\x81" "aid=" + kB, std::nullopt},
    {"LoneHighByteHidesOnlyItsOwnDelimiter", kA + "\x81" "aid=" + kB + "aid=" + kC, kC},
    {"HighByteAsLastBytePairsWithNothing", kA + "aid=" + kB + "\x81", kB + "\x81"},
    {"QueryPartsSpacesAndLettersAreKept", kA + "aid=12 34&uid=9&x=Abc", "12 34&uid=9&x=Abc"},
    {"ChineseBytesAreKept", kA + "aid=编号", "编号"},
};

class AttachmentNumber : public testing::TestWithParam<Case> {};

TEST_P(AttachmentNumber, IsHandedOverAfterThePrefix) {
    const Case& c = GetParam();
    fakes::FakeGui gui;
    gui.editContent = c.content;

    app::AttachmentDownloader(gui).OnDownloadButtonClick();

    EXPECT_TRUE(gui.heap.Balanced());
    if (!c.number) {
        // Turned away like a too short text: the program goes on.
        support::ExpectInputRejectedBox(gui);
        EXPECT_TRUE(gui.externalCalls.empty());
        return;
    }
    EXPECT_TRUE(gui.messageBoxes.empty());
    const std::string address = DownloadPrefix() + *c.number;
    ASSERT_EQ(gui.externalCalls.size(), 2u);

    const auto& convert = gui.externalCalls[0];
    EXPECT_EQ(convert.entry, app::kMultiByteToWideChar);
    ASSERT_EQ(convert.args.size(), 6u);
    EXPECT_EQ(convert.args[0], 1u) << "the OEM code page";
    EXPECT_EQ(convert.args[1], 2u) << "MB_COMPOSITE";
    EXPECT_EQ(convert.source, address);
    EXPECT_EQ(convert.source.size(), DownloadPrefix().size() + c.number->size());
    EXPECT_EQ(convert.args[3], static_cast<std::uintptr_t>(-1)) << "up to and with the terminating zero";
    EXPECT_EQ(convert.args[5], 1024u);

    const auto& download = gui.externalCalls[1];
    EXPECT_EQ(download.entry, app::kDoFileDownload);
    ASSERT_EQ(download.args.size(), 1u);
    EXPECT_EQ(download.args[0], convert.args[4]) << "the buffer the address was converted into";
    EXPECT_EQ(download.received, fakes::WidenBytes(address));
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, AttachmentNumber, testing::ValuesIn(kAttachmentNumberCases), support::CaseName());

TEST(DownloadAddress, PrefixIsThirtyBytesAndTheFileHost) {
    const std::string host(app::kFileHost);
    ASSERT_FALSE(host.empty());
    for (const std::string& number : {std::string(), std::string("7"), kB, kLongB}) {
        SCOPED_TRACE("attachment number \"" + number + "\"");
        fakes::FakeGui gui;
        // The second delimiter ends the number, so an empty one is possible too.
        gui.editContent = kA + "aid=" + number + "aid=";

        app::AttachmentDownloader(gui).OnDownloadButtonClick();

        ASSERT_EQ(gui.CallsOf(app::kDoFileDownload), 1u);
        const std::u16string& handedOver = gui.externalCalls.back().received;
        EXPECT_EQ(handedOver.size(), 30 + host.size() + number.size());
        EXPECT_EQ(handedOver.substr(0, 7 + host.size() + 1), fakes::WidenBytes("http://" + host + "/"));
        EXPECT_TRUE(handedOver.ends_with(fakes::WidenBytes("/Home/Ajax/download?id=" + number)));
    }
}

TEST(DownloadAddress, ExternalEntriesAreTheTwoWindowsFunctions) {
    EXPECT_EQ(app::kExternalFunctions[app::kMultiByteToWideChar].library, "");
    EXPECT_EQ(app::kExternalFunctions[app::kMultiByteToWideChar].exportName, "MultiByteToWideChar");
    EXPECT_EQ(app::kExternalFunctions[app::kDoFileDownload].library, "shdocvw.dll");
    EXPECT_EQ(app::kExternalFunctions[app::kDoFileDownload].exportName, "DoFileDownload");
}

} // namespace
