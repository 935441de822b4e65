#include "process_heap.h"

#include "win32_gui_layer.h"

#include "core/error_box_text.h"

namespace gui::win32 {

void ProcessHeap::Exhausted(std::size_t bytes) {
    gui_.RaiseRuntimeError(0, core::AllocationFailureText(bytes));
}

} // namespace gui::win32
