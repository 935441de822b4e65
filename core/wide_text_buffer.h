#pragma once
#include "heap.h"

#include <cstddef>

namespace core {

// Room for UTF-16 code units, the terminating zero included; starts all zero.
class WideTextBuffer {
public:
    WideTextBuffer(Heap& heap, std::size_t units);
    WideTextBuffer(const WideTextBuffer&) = delete;
    WideTextBuffer& operator=(const WideTextBuffer&) = delete;
    ~WideTextBuffer() { Release(); }

    char16_t* Data() { return units_; }
    std::size_t Units() const { return count_; }
    void Release() noexcept;

private:
    Heap* heap_;
    char16_t* units_;
    std::size_t count_;
};

} // namespace core
