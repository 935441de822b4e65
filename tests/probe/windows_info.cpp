#include "windows_info.h"

#include <optional>

namespace probe {
namespace {

constexpr UINT kSendTimeoutMs = 2000;  // a hung target must not hang the probe
constexpr int kMessageBoxIconId = 0x440;

std::uint64_t handle_value(HWND hwnd) { return reinterpret_cast<std::uintptr_t>(hwnd); }

void write_rect(Json& json, const char* key, const RECT& r) {
    json.key(key).begin_object()
        .field("left", r.left).field("top", r.top).field("right", r.right).field("bottom", r.bottom)
        .field("width", r.right - r.left).field("height", r.bottom - r.top)
        .end_object();
}

void write_text(Json& json, const char* key, const std::wstring& text) {
    json.field(key, text);
    std::string hex_key = std::string(key) + "_ansi_hex";
    json.field(hex_key.c_str(), ansi_hex(text));
}

// What an edit control holds; GetWindowText on another process's window only
// returns the caption the system stored, so ask the control itself.
std::wstring edit_contents(HWND hwnd) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &length)) return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             kSendTimeoutMs, &copied))
        return {};
    text.resize(copied);
    return text;
}

bool is_icon_static(HWND child) {
    LONG style = GetWindowLongW(child, GWL_STYLE);
    return _wcsicmp(class_of(child).c_str(), L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON;
}

// Wine keeps the icon control of a box without an icon visible, but empty.
bool holds_icon(HWND icon_static) {
    DWORD_PTR icon = 0;
    return SendMessageTimeoutW(icon_static, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &icon) && icon != 0;
}

// Share of clearly red pixels on screen inside `r`: the error icon is a red
// disc, the information and warning icons are not red at all.
double red_share(const RECT& r) {
    int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return 0.0;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    int red = 0;
    auto* px = static_cast<const std::uint8_t*>(bits);
    for (int i = 0; i < w * h; ++i, px += 4) {
        if (px[2] > 150 && px[1] < 110 && px[0] < 110) ++red;  // BGRA
    }
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return static_cast<double>(red) / (w * h);
}

void write_message_box(Json& json, HWND box, const std::vector<HWND>& children) {
    std::wstring text;
    bool icon_shown = false;
    double icon_red = 0.0;
    json.key("message_box").begin_object();
    json.key("buttons").begin_array();
    for (HWND c : children) {
        std::wstring cls = class_of(c);
        if (_wcsicmp(cls.c_str(), L"Button") == 0 && IsWindowVisible(c)) {
            json.value(text_of(c));
        } else if (_wcsicmp(cls.c_str(), L"Static") == 0) {
            if (is_icon_static(c) || GetDlgCtrlID(c) == kMessageBoxIconId) {
                if (IsWindowVisible(c) && holds_icon(c)) {
                    icon_shown = true;
                    RECT r;
                    GetWindowRect(c, &r);
                    icon_red = red_share(r);
                }
            } else if (text.empty()) {
                text = text_of(c);
            }
        }
    }
    json.end_array();
    write_text(json, "text", text);
    write_text(json, "title", text_of(box));
    json.field("icon_shown", icon_shown);
    json.key("icon_red_share").value(static_cast<std::int64_t>(icon_red * 1000)).end_object();
}

// WM_NCHITTEST result at a screen point, or nullopt when the window's thread
// does not answer (then no further point is tried).
std::optional<LRESULT> hit_test(HWND hwnd, int x, int y) {
    DWORD_PTR hit = HTNOWHERE;
    if (!SendMessageTimeoutW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, kSendTimeoutMs, &hit))
        return std::nullopt;
    return static_cast<LRESULT>(hit);
}

// Title bar, and the close button found by hit-testing along the title bar's
// middle line, so that a click aims at what the window itself calls its
// close button (mingw's TITLEBARINFO has no per-button rectangles).
void write_title_bar(Json& json, HWND hwnd) {
    TITLEBARINFO info{};
    info.cbSize = sizeof info;
    if (!GetTitleBarInfo(hwnd, &info)) return;
    const RECT& bar = info.rcTitleBar;
    write_rect(json, "title_bar", bar);
    const int y = (bar.top + bar.bottom) / 2;
    int right = -1, left = -1;
    for (int x = bar.right; x >= bar.left; --x) {
        auto hit = hit_test(hwnd, x, y);
        if (!hit) return;
        bool on_close = *hit == HTCLOSE;
        if (on_close && right < 0) right = x;
        if (!on_close && right >= 0) { left = x + 1; break; }
    }
    if (right >= 0 && left >= 0) {
        json.key("close_button").begin_object().field("x", (left + right) / 2).field("y", y).end_object();
    }
}

}  // namespace

std::wstring class_of(HWND hwnd) {
    wchar_t buf[256] = {};
    GetClassNameW(hwnd, buf, 256);
    return buf;
}

std::wstring text_of(HWND hwnd) {
    int n = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<size_t>(n) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), n + 1)));
    return text;
}

std::vector<HWND> top_level_windows(DWORD pid) {
    struct Ctx { DWORD pid; std::vector<HWND> found; } ctx{pid, {}};
    EnumWindows(
        [](HWND hwnd, LPARAM lp) -> BOOL {
            auto* c = reinterpret_cast<Ctx*>(lp);
            DWORD owner_pid = 0;
            GetWindowThreadProcessId(hwnd, &owner_pid);
            if (owner_pid == c->pid) c->found.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&ctx));
    return ctx.found;
}

std::vector<HWND> descendants(HWND hwnd) {
    std::vector<HWND> found;
    EnumChildWindows(
        hwnd,
        [](HWND child, LPARAM lp) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(lp)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

void write_handle(Json& json, const char* key, HWND hwnd) { json.field(key, handle_value(hwnd)); }

void write_window(Json& json, HWND hwnd) {
    RECT rect{}, client{};
    GetWindowRect(hwnd, &rect);
    GetClientRect(hwnd, &client);
    HWND owner = GetWindow(hwnd, GW_OWNER);
    HWND parent = GetAncestor(hwnd, GA_PARENT);
    if (parent == GetDesktopWindow()) parent = nullptr;
    LONG exstyle = GetWindowLongW(hwnd, GWL_EXSTYLE);
    std::wstring cls = class_of(hwnd);

    json.begin_object();
    write_handle(json, "hwnd", hwnd);
    json.field("class", cls);
    write_text(json, "text", text_of(hwnd));
    write_rect(json, "rect", rect);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    json.key("client").begin_object()
        .field("left", origin.x).field("top", origin.y)
        .field("width", client.right).field("height", client.bottom).end_object();
    json.field("style", static_cast<unsigned long>(GetWindowLongW(hwnd, GWL_STYLE)));
    json.field("exstyle", static_cast<unsigned long>(exstyle));
    write_handle(json, "owner", owner);
    json.field("owner_class", owner ? class_of(owner) : std::wstring());
    json.field("owner_visible", owner ? IsWindowVisible(owner) != FALSE : false);
    write_handle(json, "parent", parent);
    json.field("enabled", IsWindowEnabled(hwnd) != FALSE);
    json.field("visible", IsWindowVisible(hwnd) != FALSE);
    json.field("topmost", (exstyle & WS_EX_TOPMOST) != 0);
    if ((GetWindowLongW(hwnd, GWL_STYLE) & WS_CAPTION) == WS_CAPTION) write_title_bar(json, hwnd);

    std::vector<HWND> children = descendants(hwnd);
    json.key("children").begin_array();
    for (HWND c : children) {
        RECT r{};
        GetWindowRect(c, &r);
        std::wstring child_class = class_of(c);
        json.begin_object();
        write_handle(json, "hwnd", c);
        write_handle(json, "parent", GetAncestor(c, GA_PARENT));
        json.field("class", child_class);
        json.field("id", static_cast<std::int64_t>(GetDlgCtrlID(c)));
        write_text(json, "text", text_of(c));
        if (_wcsicmp(child_class.c_str(), L"Edit") == 0) write_text(json, "edit_text", edit_contents(c));
        write_rect(json, "rect", r);
        json.field("style", static_cast<unsigned long>(GetWindowLongW(c, GWL_STYLE)));
        json.field("visible", IsWindowVisible(c) != FALSE);
        json.field("enabled", IsWindowEnabled(c) != FALSE);
        json.end_object();
    }
    json.end_array();
    if (cls == L"#32770") write_message_box(json, hwnd, children);
    json.end_object();
}

}  // namespace probe
