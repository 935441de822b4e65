#include "window_skin.h"

#include "painting.h"
#include "palette.h"

#include "winapi/gbk.h"

#include <memory>

namespace kit {
namespace {

constexpr wchar_t kSkinProperty[] = L"KitWindowSkin";
constexpr int kTitleIndent = 20;
constexpr int kDefaultHeaderHeight = 48;

COLORREF Blend(COLORREF from, COLORREF to, int step, int steps) {
    auto mix = [&](int a, int b) { return a + (b - a) * step / (steps > 1 ? steps - 1 : 1); };
    return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
               mix(GetBValue(from), GetBValue(to)));
}

} // namespace

std::unique_ptr<Control> WindowSkin::Create(const core::ControlDefinition& definition, HWND parent, int index,
                                            Host& host, FontCache& fonts) {
    std::unique_ptr<WindowSkin> skin(
        new WindowSkin(host, index, definition.look, fonts.Get(definition.look.font, FW_SEMIBOLD)));
    // The skin is the window's whole surface, whatever rectangle it was stored with.
    RECT client;
    GetClientRect(parent, &client);
    const core::Rect whole{0, 0, client.right, client.bottom};
    if (!skin->CreateChild(L"KitWindowSkin", parent, whole, skin->title_, StyleFromFlags(definition))) return nullptr;
    skin->parent_ = parent;
    SetPropW(parent, kSkinProperty, skin.get());
    return skin;
}

WindowSkin::WindowSkin(Host& host, int index, const core::LookData& look, HFONT titleFont)
    : Control(host, index),
      dark_(look.style == "dark"),
      headerHeight_(look.headerHeight > 0 ? look.headerHeight : kDefaultHeaderHeight),
      title_(winapi::WidenGbk(look.text)),
      titleFont_(titleFont) {}

WindowSkin::~WindowSkin() {
    if (parent_ && IsWindow(parent_) && GetPropW(parent_, kSkinProperty) == this) RemovePropW(parent_, kSkinProperty);
}

const WindowSkin* WindowSkin::Of(HWND window) {
    return static_cast<const WindowSkin*>(GetPropW(window, kSkinProperty));
}

// The backdrop of the skin is the skin itself, already drawn by then.
void WindowSkin::Paint(HDC, const RECT&) {}

void WindowSkin::PaintSurface(HDC dc) const {
    RECT client;
    GetClientRect(parent_, &client);
    RECT body = client;
    body.top = headerHeight_;
    FillSolid(dc, body, dark_ ? palette::kDarkBody : palette::kLightBody);
    PaintHeader(dc, client);
}

void WindowSkin::PaintHeader(HDC dc, const RECT& client) const {
    const COLORREF top = dark_ ? palette::kDarkHeaderTop : palette::kLightHeaderTop;
    const COLORREF bottom = dark_ ? palette::kDarkHeaderBottom : palette::kLightHeaderBottom;
    for (int y = 0; y < headerHeight_; ++y) {
        const RECT line{client.left, y, client.right, y + 1};
        FillSolid(dc, line, Blend(top, bottom, y, headerHeight_));
    }
    const RECT rule{client.left, headerHeight_ - 2, client.right, headerHeight_};
    FillSolid(dc, rule, palette::kHeaderRule);
    RECT titleArea{client.left + kTitleIndent, 0, client.right - kTitleIndent, headerHeight_ - 2};
    DrawTextIn(dc, title_, titleArea, titleFont_, palette::kTitleText, TextLayout::SingleLineLeft);
}

} // namespace kit
