#pragma once
#include "control.h"
#include "font_cache.h"

#include <memory>

namespace kit {

// The window skin (WindowEx): covers its window's whole client area at the
// bottom of the stack, with a title band and a body. Other controls paint the
// part of it that lies behind them, so they blend in without transparency.
class WindowSkin : public Control {
public:
    static std::unique_ptr<Control> Create(const core::ControlDefinition& definition, HWND parent, int index,
                                           Host& host, FontCache& fonts);
    ~WindowSkin() override;

    static const WindowSkin* Of(HWND window);
    void PaintSurface(HDC dc) const;

protected:
    void Paint(HDC dc, const RECT& client) override;

private:
    WindowSkin(Host& host, int index, const core::LookData& look, HFONT titleFont);
    void PaintHeader(HDC dc, const RECT& client) const;

    HWND parent_ = nullptr;
    bool dark_;
    int headerHeight_;
    std::wstring title_;
    HFONT titleFont_;
};

} // namespace kit
