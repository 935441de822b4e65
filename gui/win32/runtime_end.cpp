#include "win32_gui_layer.h"

#include "core/error_box_text.h"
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
    // Windows still open at an error end refer to their definitions: they go first.
    windows_.clear();
    router_ = core::EventRouter();
    definitions_.clear();
    if (EndRoutine routine = std::exchange(endRoutine_, nullptr)) routine();
    kit::Stop(instance_);
    externals_.Release();
    toolWindow_.Reset();
    if (oleReady_) OleUninitialize();
}

} // namespace gui::win32
