#pragma once
#include "core/heap.h"

#include <cstddef>
#include <cstdlib>

namespace fuzz {

// Exact-size blocks from malloc, so the sanitizers see overruns, and a count of
// the blocks still out, so a leak shows.
class CountingHeap final : public core::Heap {
public:
    void Free(void* block) noexcept override {
        --live_;
        std::free(block);
    }
    long Live() const { return live_; }

protected:
    void* TryAllocate(std::size_t bytes) noexcept override {
        ++live_;
        return std::malloc(bytes == 0 ? 1 : bytes);
    }
    [[noreturn]] void Exhausted(std::size_t) override { std::abort(); }

private:
    long live_ = 0;
};

} // namespace fuzz
