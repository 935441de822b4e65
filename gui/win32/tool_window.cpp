#include "tool_window.h"

namespace gui::win32 {

winapi::UniqueWindow CreateToolWindow(HINSTANCE instance) {
    static constexpr wchar_t kClassName[] = L"HalvenmoorToolWindow";
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
    return winapi::UniqueWindow(
        CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr));
}

} // namespace gui::win32
