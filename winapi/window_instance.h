#pragma once
#include <windows.h>

namespace winapi {

// The object behind a window: handed to CreateWindowEx as its last argument,
// kept from WM_NCCREATE on in the window's user data. Null before that.
template <class T>
T* InstanceOfWindow(HWND hwnd, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* instance = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(instance));
        return instance;
    }
    return reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

} // namespace winapi
