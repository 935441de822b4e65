#include "program_window.h"

#include "winapi/window_instance.h"

namespace gui::win32 {

LRESULT CALLBACK ProgramWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ProgramWindow* window = winapi::InstanceOfWindow<ProgramWindow>(hwnd, message, lParam);
    if (!window) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCCREATE) window->hwnd_ = hwnd;
    return window->HandleMessage(message, wParam, lParam);
}

LRESULT ProgramWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        // Give the disabled windows back first, so that the system activates one
        // of ours and not some other program's window.
        RestoreDisabledWindows();
        DestroyWindow(hwnd_);
        return 0;
    case WM_DESTROY:
        RestoreDisabledWindows();
        return 0;
    case WM_NCDESTROY: {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        const LRESULT result = DefWindowProcW(hwnd_, message, wParam, lParam);
        hwnd_ = nullptr;
        events_.ProgramWindowDestroyed();
        return result;
    }
    case WM_SETFOCUS:
        FocusFirstInput();
        return 0;
    case WM_LBUTTONDOWN:
        NotePress(std::nullopt);
        return 0;
    case WM_LBUTTONUP:
        clicks_.Release(std::nullopt);
        return 0;
    default:
        return DefWindowProcW(hwnd_, message, wParam, lParam);
    }
}

void ProgramWindow::ControlPressed(int control) {
    NotePress(control);
}

// A press makes the control under the pointer (or none) the pressed one, and
// brings the keyboard focus into this window if it is elsewhere.
void ProgramWindow::NotePress(std::optional<int> control) {
    clicks_.Press(control);
    HWND focus = GetFocus();
    if (focus != hwnd_ && !IsChild(hwnd_, focus)) SetFocus(hwnd_);
}

std::optional<int> ProgramWindow::ControlReleased(POINT screenPoint) {
    return clicks_.Release(ControlAt(screenPoint));
}

void ProgramWindow::ControlClicked(int control) {
    if (!hwnd_ || !controls_[control]->RaisesClick()) return;
    // Copies: the handler may run a nested loop in which this window changes.
    const std::string windowName = definition_.name;
    const std::string controlName = definition_.controls[control].name;
    events_.DeliverControlEvent(windowName, controlName, 0);
}

void ProgramWindow::ControlDoubleClicked(int) {
    clicks_.DoubleClick();
}

void ProgramWindow::PressCancelled() {
    clicks_.Cancel();
}

std::optional<int> ProgramWindow::ControlAt(POINT screenPoint) const {
    if (!hwnd_) return std::nullopt;
    POINT client = screenPoint;
    ScreenToClient(hwnd_, &client);
    HWND child = ChildWindowFromPointEx(hwnd_, client, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    for (const auto& control : controls_) {
        if (control && control->Handle() == child) return control->Index();
    }
    return std::nullopt;
}

} // namespace gui::win32
