#include "button.h"

#include "painting.h"
#include "palette.h"

#include "winapi/gbk.h"

namespace kit {
namespace {

constexpr int kCornerRadius = 10;

struct ButtonColours {
    COLORREF fill;
    COLORREF border;
    COLORREF text;
};

ButtonColours ColoursFor(bool secondary, bool hovered, bool pressed) {
    if (secondary) {
        const COLORREF fill = pressed ? palette::kSecondaryPressed
                              : hovered ? palette::kSecondaryHover
                                        : palette::kSecondaryNormal;
        return {fill, palette::kSecondaryBorder, palette::kSecondaryText};
    }
    const COLORREF fill = pressed ? palette::kPrimaryPressed : hovered ? palette::kPrimaryHover : palette::kPrimaryNormal;
    return {fill, fill, palette::kPrimaryText};
}

} // namespace

std::unique_ptr<Control> Button::Create(const core::ControlDefinition& definition, HWND parent, int index,
                                        Host& host, FontCache& fonts) {
    std::unique_ptr<Button> button(new Button(host, index, definition.look, fonts.Get(definition.look.font)));
    if (!button->CreateChild(L"KitButton", parent, definition.rect, button->caption_, StyleFromFlags(definition))) return nullptr;
    return button;
}

Button::Button(Host& host, int index, const core::LookData& look, HFONT font)
    : Control(host, index), caption_(winapi::WidenGbk(look.text)), font_(font), secondary_(look.style == "secondary") {}

void Button::Paint(HDC dc, const RECT& client) {
    // Pressed shows only while the pointer is still over the button that was pressed.
    const bool pressed = host().PressedControl() == Index() && Hovered();
    const ButtonColours colours = ColoursFor(secondary_, Hovered(), pressed);
    RECT face = client;
    InflateRect(&face, -1, -1);
    FillRoundRect(dc, face, kCornerRadius, colours.fill, colours.border);
    RECT text = face;
    if (pressed) OffsetRect(&text, 0, 1);
    DrawTextIn(dc, caption_, text, font_, colours.text, TextLayout::SingleLineCentred);
}

} // namespace kit
