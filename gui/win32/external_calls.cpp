#include "win32_gui_layer.h"

#include "core/stack_checked_call.h"

namespace gui::win32 {

std::uintptr_t Win32GuiLayer::CallExternal(std::size_t entry, std::span<const std::uintptr_t> args) {
    void* function = externals_.Resolve(entry);
    const core::CheckedCallResult result = core::CallWithStackCheck(function, args);
    if (!result.stackBalanced) RaiseRuntimeError(6, "调用DLL命令后发现堆栈错误");
    return result.value;
}

} // namespace gui::win32
