#pragma once
#include "core/heap.h"

#include <windows.h>

namespace gui::win32 {

// Texts, piece lists and buffers live on the process heap; running out of it
// is a run-time error naming the size that was asked for.
class Win32GuiLayer;

class ProcessHeap final : public core::Heap {
public:
    explicit ProcessHeap(Win32GuiLayer& gui) : gui_(gui) {}
    void Free(void* block) noexcept override { HeapFree(GetProcessHeap(), 0, block); }

protected:
    void* TryAllocate(std::size_t bytes) noexcept override { return HeapAlloc(GetProcessHeap(), 0, bytes); }
    [[noreturn]] void Exhausted(std::size_t bytes) override;

private:
    Win32GuiLayer& gui_;
};

} // namespace gui::win32
