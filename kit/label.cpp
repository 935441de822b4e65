#include "label.h"

#include "painting.h"
#include "palette.h"

#include "winapi/gbk.h"

namespace kit {
namespace {

COLORREF ToColorRef(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

std::unique_ptr<Control> Label::Create(const core::ControlDefinition& definition, HWND parent, int index,
                                       Host& host, FontCache& fonts) {
    std::unique_ptr<Label> label(new Label(host, index, definition.look, fonts.Get(definition.look.font)));
    if (!label->CreateChild(L"KitLabel", parent, definition.rect, label->caption_, StyleFromFlags(definition))) return nullptr;
    return label;
}

Label::Label(Host& host, int index, const core::LookData& look, HFONT font)
    : Control(host, index),
      caption_(winapi::WidenGbk(look.text)),
      font_(font),
      colour_(look.hasTextColour ? ToColorRef(look.textColour) : palette::kText),
      centred_(look.horizontal == core::Align::Centre),
      wrap_(look.wrap) {}

void Label::Paint(HDC dc, const RECT& client) {
    const TextLayout layout = !centred_ ? TextLayout::SingleLineLeft
                              : wrap_   ? TextLayout::WrappedCentred
                                        : TextLayout::SingleLineCentred;
    DrawTextIn(dc, caption_, client, font_, colour_, layout);
}

} // namespace kit
