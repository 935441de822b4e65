#include "control.h"

#include "painting.h"

#include "winapi/window_instance.h"

#include <windowsx.h>

namespace kit {

bool Control::CreateChild(const wchar_t* className, HWND parent, const core::Rect& rect, const std::wstring& text,
                          DWORD extraStyle) {
    HWND created = CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | extraStyle,
                                   rect.left, rect.top, rect.width, rect.height, parent, nullptr,
                                   GetModuleHandleW(nullptr), this);
    return created != nullptr;
}

LRESULT CALLBACK Control::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Control* control = winapi::InstanceOfWindow<Control>(hwnd, message, lParam);
    if (!control) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCCREATE) control->hwnd_ = hwnd;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        control->hwnd_ = nullptr;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return control->HandleMessage(message, wParam, lParam);
}

LRESULT Control::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;  // painted whole in WM_PAINT, through a buffer
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_LBUTTONDOWN:
        SetCapture(hwnd_);
        host_.ControlPressed(index_);
        InvalidateRect(hwnd_, nullptr, FALSE);
        return 0;
    case WM_LBUTTONUP: {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(hwnd_, &point);
        const std::optional<int> clicked = host_.ControlReleased(point);
        // The capture goes before the click: a handler may open a box or a
        // window that needs the mouse.
        if (GetCapture() == hwnd_) ReleaseCapture();
        InvalidateRect(hwnd_, nullptr, FALSE);
        if (clicked) host_.ControlClicked(*clicked);
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        host_.ControlDoubleClicked(index_);
        return 0;
    case WM_CAPTURECHANGED:
        host_.PressCancelled();
        InvalidateRect(hwnd_, nullptr, FALSE);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove();
        return 0;
    case WM_MOUSELEAVE:
        hovered_ = false;
        InvalidateRect(hwnd_, nullptr, FALSE);
        return 0;
    default:
        return DefWindowProcW(hwnd_, message, wParam, lParam);
    }
}

void Control::OnMouseMove() {
    // With the button held the capture brings moves from anywhere: the control
    // is hovered only while the pointer is over it.
    POINT point;
    GetCursorPos(&point);
    const bool over = WindowFromPoint(point) == hwnd_;
    if (over != hovered_) {
        hovered_ = over;
        InvalidateRect(hwnd_, nullptr, FALSE);
    }
    if (over) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd_, 0};
        TrackMouseEvent(&track);
    }
}

void Control::OnPaint() {
    PaintBuffer buffer(hwnd_);
    PaintBackdrop(hwnd_, buffer.Dc());
    Paint(buffer.Dc(), buffer.Client());
}

} // namespace kit
