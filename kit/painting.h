#pragma once
#include "winapi/handles.h"

#include <string>

namespace kit {

// WM_PAINT drawn into a memory bitmap and copied to the screen at once, so
// controls never flicker.
class PaintBuffer {
public:
    explicit PaintBuffer(HWND hwnd);
    ~PaintBuffer();
    PaintBuffer(const PaintBuffer&) = delete;
    PaintBuffer& operator=(const PaintBuffer&) = delete;

    HDC Dc() const { return memory_.Get(); }
    const RECT& Client() const { return client_; }

private:
    HWND hwnd_;
    PAINTSTRUCT paint_{};
    HDC screen_;
    RECT client_{};
    winapi::UniqueMemoryDc memory_;
    winapi::UniqueBitmap bitmap_;
    HGDIOBJ previousBitmap_ = nullptr;
};

// Paints what lies behind a control: its window's skin, or the plain
// button-face colour where the window has none.
void PaintBackdrop(HWND control, HDC dc);

void FillSolid(HDC dc, const RECT& rect, COLORREF colour);
void FillRoundRect(HDC dc, const RECT& rect, int radius, COLORREF fill, COLORREF border);

// WrappedCentred: wrapped to the rectangle's width (core::BreakLines), each
// line centred and the block centred vertically.
enum class TextLayout { SingleLineCentred, WrappedCentred, SingleLineLeft };
void DrawTextIn(HDC dc, const std::wstring& text, RECT rect, HFONT font, COLORREF colour, TextLayout layout);

} // namespace kit
