#include "painting.h"

#include "window_skin.h"

namespace kit {

PaintBuffer::PaintBuffer(HWND hwnd) : hwnd_(hwnd), screen_(BeginPaint(hwnd, &paint_)) {
    GetClientRect(hwnd, &client_);
    memory_.Reset(CreateCompatibleDC(screen_));
    bitmap_.Reset(CreateCompatibleBitmap(screen_, client_.right, client_.bottom));
    previousBitmap_ = SelectObject(memory_.Get(), bitmap_.Get());
}

PaintBuffer::~PaintBuffer() {
    BitBlt(screen_, 0, 0, client_.right, client_.bottom, memory_.Get(), 0, 0, SRCCOPY);
    SelectObject(memory_.Get(), previousBitmap_);
    EndPaint(hwnd_, &paint_);
}

void PaintBackdrop(HWND control, HDC dc) {
    HWND parent = GetParent(control);
    const WindowSkin* skin = WindowSkin::Of(parent);
    if (!skin) {
        RECT client;
        GetClientRect(control, &client);
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    POINT origin{0, 0};
    MapWindowPoints(control, parent, &origin, 1);
    POINT previous;
    SetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
    skin->PaintSurface(dc);
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void FillRoundRect(HDC dc, const RECT& rect, int radius, COLORREF fill, COLORREF border) {
    winapi::SelectGuard pen(dc, GetStockObject(DC_PEN));
    winapi::SelectGuard brush(dc, GetStockObject(DC_BRUSH));
    SetDCPenColor(dc, border);
    SetDCBrushColor(dc, fill);
    RoundRect(dc, rect.left, rect.top, rect.right, rect.bottom, radius, radius);
}

void DrawTextIn(HDC dc, const std::wstring& text, RECT rect, HFONT font, COLORREF colour, TextLayout layout) {
    winapi::SelectGuard selected(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    const int length = static_cast<int>(text.size());
    switch (layout) {
    case TextLayout::SingleLineCentred:
        DrawTextW(dc, text.c_str(), length, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
        break;
    case TextLayout::SingleLineLeft:
        DrawTextW(dc, text.c_str(), length, &rect, DT_SINGLELINE | DT_LEFT | DT_VCENTER | DT_NOPREFIX);
        break;
    case TextLayout::WrappedCentred: {
        // DT_VCENTER works on single lines only: measure, then centre by hand.
        RECT measured = rect;
        DrawTextW(dc, text.c_str(), length, &measured, DT_CALCRECT | DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
        const int offset = ((rect.bottom - rect.top) - (measured.bottom - measured.top)) / 2;
        if (offset > 0) rect.top += offset;
        DrawTextW(dc, text.c_str(), length, &rect, DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
        break;
    }
    }
}

} // namespace kit
