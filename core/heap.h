#pragma once
#include <cstddef>

namespace core {

// Where Texts, Piece lists and buffers live. On Windows this is the process heap;
// tests plug in one that records allocations and releases.
class Heap {
public:
    // Never returns null: running out of memory ends in Exhausted().
    void* Allocate(std::size_t bytes);
    virtual void Free(void* block) noexcept = 0;

protected:
    ~Heap() = default;
    virtual void* TryAllocate(std::size_t bytes) noexcept = 0;
    [[noreturn]] virtual void Exhausted(std::size_t bytes) = 0;
};

} // namespace core
