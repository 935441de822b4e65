#include "heap.h"

namespace core {

void* Heap::Allocate(std::size_t bytes) {
    void* block = TryAllocate(bytes);
    if (!block) Exhausted(bytes);
    return block;
}

} // namespace core
