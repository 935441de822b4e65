#include "win32_gui_layer.h"

namespace gui::win32 {

void Win32GuiLayer::ShowMessageBox(const char* text, unsigned style, const char* title) {
    HWND active = GetActiveWindow();
    MessageBoxA(nullptr, text, title, style | MB_TASKMODAL);
    // A box without owner hands the activation to nobody when it closes: give
    // it back to the window the user was working in.
    if (IsWindow(active) && IsWindowEnabled(active)) SetForegroundWindow(active);
}

} // namespace gui::win32
