#include "fakes/recording_heap.h"
#include "support/case_name.h"

#include "core/piece_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

struct Case {
    const char* name;
    std::string text;
    Pieces pieces;
};

// Split at "aid=" as the download routine does.
const Case kSplitCases[] = {
    {"EmptyTextHasNoPieces", "", {}},
    {"TextWithoutDelimiterIsOnePiece", "abc", {"abc"}},
    {"TextShorterThanDelimiterIsOnePiece", "ai", {"ai"}},
    {"DelimiterAloneLeavesOneEmptyPiece", "aid=", {""}},
    {"LeadingDelimiterKeepsEmptyFirstPiece", "aid=B", {"", "B"}},
    {"TrailingDelimiterDropsEmptyLastPiece", "Aaid=", {"A"}},
    {"DelimitersInARowKeepEmptyPieceBetween", "Aaid=aid=C", {"A", "", "C"}},
    {"TwoTrailingDelimitersKeepOneEmptyPiece", "Aaid=aid=", {"A", ""}},
    {"EveryDelimiterSplits", "Aaid=Baid=C", {"A", "B", "C"}},
    {"CapitalLettersDoNotMatch", "AAID=BAid=CaiD=D", {"AAID=BAid=CaiD=D"}},
    {"WholeDoubleByteCharacterBeforeDelimiter", "中aid=B", {"中", "B"}},
    {"HighBytePairsAreCountedFromTheStart", "\x81\x82" "aid=B", {"\x81\x82", "B"}},
    {"LoneHighByteTakesDelimiterFirstByteAlong", "A\x81" "aid=B", {"A\x81" "aid=B"}},
    {"ByteBelow0x80IsSingle", "\x7F" "aid=B", {"\x7F", "B"}},
    {"Byte0x80IsPaired", "\x80" "aid=B", {"\x80" "aid=B"}},
    {"HiddenDelimiterDoesNotHideTheNextOne", "\x81" "aid=Baid=C", {"\x81" "aid=B", "C"}},
    {"HighByteAsLastBytePairsWithNothing", "Aaid=B\x81", {"A", "B\x81"}},
    {"HighByteRightAfterFinalDelimiter", "Aaid=\x81", {"A", "\x81"}},
    {"HighByteAlone", "\x81", {"\x81"}},
};

class SplitAtAid : public testing::TestWithParam<Case> {};

TEST_P(SplitAtAid, GivesPiecesInOrder) {
    const Case& c = GetParam();
    // An exact-size copy without a terminator: any read past the end is an overrun.
    const auto input = std::make_unique<char[]>(c.text.size());
    std::copy(c.text.begin(), c.text.end(), input.get());
    fakes::RecordingHeap heap;

    core::PieceList list = core::PieceList::Split(heap, {input.get(), c.text.size()}, "aid=");

    Pieces pieces;
    for (std::size_t number = 1; number <= list.Count(); ++number) {
        const core::Text& piece = list.Piece(number);
        pieces.emplace_back(piece.View());
        EXPECT_EQ(piece.IsMissing(), piece.Length() == 0) << "an empty piece holds no block";
        if (!piece.IsMissing()) {
            EXPECT_EQ(piece.CStr()[piece.Length()], '\0');
        }
    }
    EXPECT_EQ(pieces, c.pieces);
    list.Release();
    EXPECT_TRUE(heap.Balanced());
}

INSTANTIATE_TEST_SUITE_P(Rules, SplitAtAid, testing::ValuesIn(kSplitCases), support::CaseName());

TEST(PieceList, PiecesAreCopiesThatOutliveTheText) {
    fakes::RecordingHeap heap;
    std::string text = "Aaid=B";
    core::PieceList list = core::PieceList::Split(heap, text, "aid=");
    text.assign(text.size(), '?');
    EXPECT_EQ(list.Piece(1).View(), "A");
    EXPECT_EQ(list.Piece(2).View(), "B");
}

TEST(PieceList, ReleaseFreesPiecesFirstToLastThenTheList) {
    fakes::RecordingHeap heap;
    core::PieceList list = core::PieceList::Split(heap, "Aaid=aid=Caid=D", "aid=");
    heap.ForgetHistory();

    list.Release();

    const auto& frees = heap.Frees();
    ASSERT_EQ(frees.size(), 4u) << "the empty piece has nothing to free";
    EXPECT_EQ(frees[0].contents, std::string("A\0", 2));
    EXPECT_EQ(frees[1].contents, std::string("C\0", 2));
    EXPECT_EQ(frees[2].contents, std::string("D\0", 2));
    EXPECT_EQ(frees[3].bytes, 4 * sizeof(core::Text));
    EXPECT_TRUE(heap.Balanced());
    EXPECT_EQ(list.Count(), 0u);
}

TEST(PieceList, MovedListIsReleasedOnce) {
    fakes::RecordingHeap heap;
    core::PieceList first = core::PieceList::Split(heap, "Aaid=B", "aid=");
    core::PieceList second;
    second = std::move(first);
    EXPECT_EQ(second.Count(), 2u);
    second.Release();
    first.Release();
    EXPECT_TRUE(heap.Balanced());
}

} // namespace
