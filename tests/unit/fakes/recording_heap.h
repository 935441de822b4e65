#pragma once
#include "core/heap.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fakes {

// A heap that hands out exact-size blocks (so the sanitizers see any overrun)
// and remembers what it gave and what came back, in order.
class RecordingHeap final : public core::Heap {
public:
    struct Freed {
        const void* address;
        std::size_t bytes;
        std::string contents;  // the block's bytes just before it went back
    };

    RecordingHeap() = default;
    RecordingHeap(const RecordingHeap&) = delete;
    RecordingHeap& operator=(const RecordingHeap&) = delete;
    ~RecordingHeap();

    void Free(void* block) noexcept override;

    // The next request for exactly this many bytes fails.
    void FailNextAllocationOf(std::size_t bytes) { failSize_ = bytes; }
    // What running out of memory does; by default it throws HeapExhausted.
    void OnExhausted(std::function<void(std::size_t bytes)> onExhausted) { onExhausted_ = std::move(onExhausted); }

    std::size_t LiveBlocks() const { return live_.size(); }
    bool Balanced() const { return live_.empty() && badFrees_ == 0; }
    // Bytes of a block that is still out, or nothing.
    std::optional<std::size_t> LiveBlockSize(const void* address) const;
    const std::vector<std::size_t>& AllocationSizes() const { return allocationSizes_; }
    const std::vector<Freed>& Frees() const { return frees_; }
    // Starts the records afresh; blocks still out stay out.
    void ForgetHistory();

protected:
    void* TryAllocate(std::size_t bytes) noexcept override;
    [[noreturn]] void Exhausted(std::size_t bytes) override;

private:
    struct Block {
        void* address;
        std::size_t bytes;
    };
    std::vector<Block> live_;
    std::vector<std::size_t> allocationSizes_;
    std::vector<Freed> frees_;
    std::optional<std::size_t> failSize_;
    std::function<void(std::size_t)> onExhausted_;
    int badFrees_ = 0;
};

struct HeapExhausted {
    std::size_t bytes;
};

} // namespace fakes
