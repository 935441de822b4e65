#include "fakes/recording_heap.h"

#include "core/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, EmptyTextHoldsNoBlockAndReadsAsEmpty) {
    fakes::RecordingHeap heap;
    const core::Text empty = core::Text::Copy(heap, "");
    EXPECT_TRUE(empty.IsMissing());
    EXPECT_STREQ(empty.CStr(), "");
    EXPECT_TRUE(heap.AllocationSizes().empty());
    const core::Text none;
    EXPECT_STREQ(none.CStr(), "");
}

TEST(Text, ConcatJoinsPartsIntoOneTerminatedBlock) {
    fakes::RecordingHeap heap;
    core::Text text = core::Text::Concat(heap, {"ab", "", "cd"});
    EXPECT_EQ(text.View(), "abcd");
    EXPECT_EQ(heap.AllocationSizes(), (std::vector<std::size_t>{5}));
    text.Release();
    ASSERT_EQ(heap.Frees().size(), 1u);
    EXPECT_EQ(heap.Frees()[0].contents, std::string("abcd\0", 5));
}

TEST(Text, MovedTextIsReleasedOnce) {
    fakes::RecordingHeap heap;
    core::Text first = core::Text::Copy(heap, "x");
    core::Text second = std::move(first);
    first.Release();
    second.Release();
    EXPECT_TRUE(heap.Balanced());
}

} // namespace
