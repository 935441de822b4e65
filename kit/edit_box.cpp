#include "edit_box.h"

#include "painting.h"
#include "palette.h"

namespace kit {
namespace {

constexpr int kPadding = 12;
constexpr int kCornerRadius = 10;
constexpr int kEditId = 1;

int LineHeight(HWND hwnd, HFONT font) {
    HDC dc = GetDC(hwnd);
    TEXTMETRICW metrics{};
    {
        winapi::SelectGuard selected(dc, font);
        GetTextMetricsW(dc, &metrics);
    }
    ReleaseDC(hwnd, dc);
    return metrics.tmHeight;
}

} // namespace

std::unique_ptr<Control> EditBox::Create(const core::ControlDefinition& definition, HWND parent, int index,
                                         Host& host, FontCache& fonts) {
    std::unique_ptr<EditBox> box(new EditBox(host, index, fonts.Get(definition.look.font)));
    if (!box->CreateChild(L"KitEditBox", parent, definition.rect, L"", StyleFromFlags(definition))) return nullptr;
    if (!box->CreateEdit()) return nullptr;
    return box;
}

EditBox::EditBox(Host& host, int index, HFONT font)
    : Control(host, index), font_(font), fieldBrush_(CreateSolidBrush(palette::kFieldBackground)) {}

bool EditBox::CreateEdit() {
    RECT client;
    GetClientRect(Handle(), &client);
    const int height = LineHeight(Handle(), font_) + 2;
    const int top = (client.bottom - height) / 2;
    edit_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_LEFT | ES_AUTOHSCROLL, kPadding, top,
                            client.right - 2 * kPadding, height, Handle(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), GetModuleHandleW(nullptr),
                            nullptr);
    if (!edit_) return false;
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SendMessageW(edit_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    return true;
}

std::optional<std::string> EditBox::Content() const {
    // Read through the ANSI call: the program handles texts as ANSI (GBK) bytes.
    const int length = GetWindowTextLengthA(edit_);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = GetWindowTextA(edit_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

void EditBox::TakeFocus() {
    SetFocus(edit_);
}

LRESULT EditBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS:
        SetFocus(edit_);
        return 0;
    case WM_LBUTTONDOWN:
        // A press on the padding around the text still puts the caret in the box.
        SetFocus(edit_);
        return Control::HandleMessage(message, wParam, lParam);
    case WM_COMMAND:
        if (LOWORD(wParam) == kEditId && (HIWORD(wParam) == EN_SETFOCUS || HIWORD(wParam) == EN_KILLFOCUS)) {
            focused_ = HIWORD(wParam) == EN_SETFOCUS;
            InvalidateRect(Handle(), nullptr, FALSE);
        }
        return 0;
    case WM_CTLCOLOREDIT: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, palette::kText);
        SetBkColor(dc, palette::kFieldBackground);
        return reinterpret_cast<LRESULT>(fieldBrush_.Get());
    }
    default:
        return Control::HandleMessage(message, wParam, lParam);
    }
}

void EditBox::Paint(HDC dc, const RECT& client) {
    const COLORREF border = focused_ ? palette::kFieldBorderFocused
                            : Hovered() ? palette::kFieldBorderHover
                                        : palette::kFieldBorder;
    RECT field = client;
    FillRoundRect(dc, field, kCornerRadius, palette::kFieldBackground, border);
    if (focused_) {
        // A second ring makes the focus plain without a heavier palette.
        InflateRect(&field, -1, -1);
        FillRoundRect(dc, field, kCornerRadius - 2, palette::kFieldBackground, border);
    }
}

} // namespace kit
