#include "painting.h"

#include "window_skin.h"

#include "core/line_breaking.h"

#include <algorithm>
#include <numeric>
#include <vector>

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

namespace {

// The advance width of each code unit in the selected font, from one call
// for the whole text; zero widths (no wrapping) if the font cannot measure it.
std::vector<int> MeasureAdvances(HDC dc, const std::wstring& text) {
    std::vector<int> advances(text.size());
    SIZE total{};
    // Without a fit count, GetTextExtentExPointW gives the extent of every prefix.
    if (text.empty() ||
        !GetTextExtentExPointW(dc, text.c_str(), static_cast<int>(text.size()), 0, nullptr, advances.data(), &total))
        return std::vector<int>(text.size(), 0);
    std::adjacent_difference(advances.begin(), advances.end(), advances.begin());
    return advances;
}

// The kit wraps by itself, from the font's measured widths: DT_WORDBREAK
// leaves a word wider than the rectangle whole on Windows, cut off at the
// edge, while Wine breaks it, so the two would draw different lines.
void DrawWrappedCentred(HDC dc, const std::wstring& text, const RECT& rect) {
    const std::u16string units(text.begin(), text.end());
    const std::vector<core::LineRange> lines =
        core::BreakLines(units, MeasureAdvances(dc, text), rect.right - rect.left);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int blockHeight = metrics.tmHeight * static_cast<int>(lines.size());
    // A block taller than the rectangle starts at its top, like a single line would.
    RECT line = rect;
    line.top += std::max(0L, ((rect.bottom - rect.top) - blockHeight) / 2);
    for (const core::LineRange& range : lines) {
        line.bottom = line.top + metrics.tmHeight;
        DrawTextW(dc, text.c_str() + range.begin, static_cast<int>(range.end - range.begin), &line,
                  DT_SINGLELINE | DT_CENTER | DT_NOPREFIX | DT_NOCLIP);
        line.top = line.bottom;
    }
}

} // namespace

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
    case TextLayout::WrappedCentred:
        DrawWrappedCentred(dc, text, rect);
        break;
    }
}

} // namespace kit
