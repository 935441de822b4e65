#include "recording_heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace fakes {

RecordingHeap::~RecordingHeap() {
    // Leaks are the tests' to report; free the rest so the sanitizers stay on the point.
    for (const Block& block : live_) std::free(block.address);
}

void* RecordingHeap::TryAllocate(std::size_t bytes) noexcept {
    if (failSize_ == bytes) {
        failSize_.reset();
        return nullptr;
    }
    // malloc(0) may give null; no caller asks for 0 bytes, but keep it a real block.
    void* address = std::malloc(bytes == 0 ? 1 : bytes);
    if (!address) return nullptr;
    live_.push_back({address, bytes});
    allocationSizes_.push_back(bytes);
    return address;
}

void RecordingHeap::Exhausted(std::size_t bytes) {
    if (onExhausted_) onExhausted_(bytes);
    throw HeapExhausted{bytes};
}

void RecordingHeap::Free(void* block) noexcept {
    const auto found = std::find_if(live_.begin(), live_.end(), [&](const Block& b) { return b.address == block; });
    if (found == live_.end()) {
        ++badFrees_;
        ADD_FAILURE() << "a block was freed that is not out (double free, or not from this heap)";
        return;
    }
    frees_.push_back({block, found->bytes, std::string(static_cast<const char*>(block), found->bytes)});
    live_.erase(found);
    std::free(block);
}

std::optional<std::size_t> RecordingHeap::LiveBlockSize(const void* address) const {
    for (const Block& block : live_) {
        if (block.address == address) return block.bytes;
    }
    return std::nullopt;
}

void RecordingHeap::ForgetHistory() {
    allocationSizes_.clear();
    frees_.clear();
}

} // namespace fakes
