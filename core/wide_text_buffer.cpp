#include "wide_text_buffer.h"

#include <cstring>

namespace core {

WideTextBuffer::WideTextBuffer(Heap& heap, std::size_t units)
    : heap_(&heap),
      units_(static_cast<char16_t*>(heap.Allocate(units * sizeof(char16_t)))),
      count_(units) {
    std::memset(units_, 0, units * sizeof(char16_t));
}

void WideTextBuffer::Release() noexcept {
    if (units_) heap_->Free(units_);
    units_ = nullptr;
    count_ = 0;
}

} // namespace core
