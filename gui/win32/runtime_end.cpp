#include "win32_gui_layer.h"

#include "core/error_box_text.h"
#include "core/stack_checked_call.h"
#include "kit/kit.h"

#include <ole2.h>

namespace gui::win32 {
namespace {

constexpr UINT kErrorExitCode = static_cast<UINT>(-1);

} // namespace

void Win32GuiLayer::RaiseRuntimeError(int number, std::string_view text) {
    holdBack_.HoldForGood();
    if (raisingError_) ExitProcess(kErrorExitCode);  // a fault inside the error path itself
    raisingError_ = true;
    const std::string box = core::BuildErrorBoxText(number, text);
    // Not task-modal: the windows stay enabled, but their events are dropped.
    MessageBoxA(nullptr, box.c_str(), "错误", MB_ICONERROR);
    endRoutine_ = nullptr;
    EndProgramCleanup();
    ExitProcess(kErrorExitCode);
}

void Win32GuiLayer::EndNormally() {
    EndProgramCleanup();
    ExitProcess(static_cast<UINT>(quitValue_));
}

void Win32GuiLayer::EndProgramCleanup() {
    holdBack_.HoldForGood();
    router_ = core::EventRouter();
    definitions_.clear();
    if (EndRoutine routine = std::exchange(endRoutine_, nullptr)) routine();
    windows_.clear();
    kit::Stop(instance_);
    externals_.Release();
    toolWindow_.Reset();
    if (oleReady_) OleUninitialize();
}

void Win32GuiLayer::ShowMessageBox(const char* text, unsigned style, const char* title) {
    HWND active = GetActiveWindow();
    MessageBoxA(nullptr, text, title, style | MB_TASKMODAL);
    // A box without owner hands the activation to nobody when it closes: give
    // it back to the window the user was working in.
    if (IsWindow(active) && IsWindowEnabled(active)) SetForegroundWindow(active);
}

std::uintptr_t Win32GuiLayer::CallExternal(std::size_t entry, std::span<const std::uintptr_t> args) {
    void* function = externals_.Resolve(entry);
    const core::CheckedCallResult result = core::CallWithStackCheck(function, args);
    if (!result.stackBalanced) RaiseRuntimeError(6, "调用DLL命令后发现堆栈错误");
    return result.value;
}

} // namespace gui::win32
