#include "win32_gui_layer.h"

#include <algorithm>

namespace gui::win32 {

void Win32GuiLayer::OpenStartWindow(std::string_view definition) {
    if (!OpenWindow(definition, /*modal=*/false)) RaiseRuntimeError(0, "载入启动窗口失败");
}

bool Win32GuiLayer::OpenWindow(std::string_view name, bool modal) {
    const core::WindowDefinition* definition = core::FindDefinition(definitions_, std::string(name));
    if (!definition) return false;
    if (ProgramWindow* open = FindOpen(name)) {
        open->RestoreOrActivate();
        return true;
    }
    std::erase_if(windows_, [](const auto& window) { return !window->IsOpen(); });

    // A modal window, or one kept out of the taskbar, belongs to the hidden tool window.
    HWND owner = (modal || !definition->settings.shownInTaskbar) ? toolWindow_.Get() : nullptr;
    ProgramWindowEvents& events = *this;
    auto window = std::make_unique<ProgramWindow>(*definition, events, instance_);
    DispatchPending();
    {
        // Clicks that reach a control while the window is being made are dropped.
        core::HoldBackScope hold(holdBack_);
        if (!window->Create(owner)) return false;
        DispatchPending();
    }
    ProgramWindow& opened = *windows_.emplace_back(std::move(window));
    HWND previouslyActive = GetActiveWindow();
    opened.Show();
    if (modal) opened.DisableForModal(TopLevelProgramWindowsExcept(opened));
    opened.FocusFirstInput();
    if (!modal) return true;

    RunModalLoop(opened);
    if (IsWindow(previouslyActive) && IsWindowEnabled(previouslyActive)) SetForegroundWindow(previouslyActive);
    return true;
}

ProgramWindow* Win32GuiLayer::FindOpen(std::string_view definition) const {
    for (const auto& window : windows_) {
        if (window->IsOpen() && window->Definition().name == definition) return window.get();
    }
    return nullptr;
}

ProgramWindow* Win32GuiLayer::FindOpen(HWND hwnd) const {
    for (const auto& window : windows_) {
        if (window->IsOpen() && window->Handle() == hwnd) return window.get();
    }
    return nullptr;
}

std::vector<HWND> Win32GuiLayer::TopLevelProgramWindowsExcept(const ProgramWindow& except) const {
    std::vector<HWND> others;
    for (const auto& window : windows_) {
        if (window.get() != &except && window->IsOpen() && !GetParent(window->Handle()))
            others.push_back(window->Handle());
    }
    return others;
}

bool Win32GuiLayer::AnyProgramWindowOpen() const {
    return std::any_of(windows_.begin(), windows_.end(), [](const auto& window) { return window->IsOpen(); });
}

void Win32GuiLayer::ProgramWindowDestroyed() {
    // Once a run-time error or the end has begun, only the error box decides when the process ends.
    if (!AnyProgramWindowOpen() && mainLoopBegun_ && !holdBack_.HeldForGood()) PostQuitMessage(0);
}

core::Text Win32GuiLayer::ReadEditContent(std::string_view window, std::string_view control) {
    ProgramWindow* open = FindOpen(window);
    if (!open) RaiseRuntimeError(0, "指定窗口尚未载入");
    const std::optional<std::string> content = open->ReadContent(std::string(control));
    return core::Text::Copy(heap_, content.value_or(std::string()));
}

void Win32GuiLayer::DeliverControlEvent(const std::string& window, const std::string& control, int eventIndex) {
    router_.Deliver(window, control, eventIndex, holdBack_, *this);
}

} // namespace gui::win32
