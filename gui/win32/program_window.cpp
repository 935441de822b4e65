#include "program_window.h"

#include "core/window_geometry.h"
#include "winapi/gbk.h"

namespace gui::win32 {
namespace {

DWORD FrameStyle(const core::WindowSettings& settings, bool owned, bool disabled) {
    DWORD style = WS_CLIPCHILDREN;
    if (settings.frame == 2) style |= WS_DLGFRAME;
    if (!settings.caption.empty() || settings.controlBox) style |= WS_CAPTION;
    if (settings.controlBox) style |= WS_SYSMENU;
    if (settings.maximiseBox) style |= WS_MAXIMIZEBOX;
    if (settings.minimiseBox) style |= WS_MINIMIZEBOX;
    if (owned) style |= WS_POPUP;
    if (disabled) style |= WS_DISABLED;
    return style;
}

core::Point Placement(const core::WindowDefinition& definition) {
    if (definition.settings.position != 1) return {definition.storedLeft, definition.storedTop};
    return core::CentredOrigin(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), definition.width,
                               definition.height);
}

} // namespace

bool ProgramWindow::RegisterWindowClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass) != 0;
}

ProgramWindow::ProgramWindow(const core::WindowDefinition& definition, ProgramWindowEvents& events,
                             HINSTANCE instance)
    : definition_(definition), events_(events), instance_(instance) {}

ProgramWindow::~ProgramWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
}

bool ProgramWindow::Create(HWND owner) {
    if (CreateFrame(owner) && CreateControls()) {
        StackControls();
        return true;
    }
    if (hwnd_) DestroyWindow(hwnd_);
    return false;
}

bool ProgramWindow::CreateFrame(HWND owner) {
    const core::WindowSettings& settings = definition_.settings;
    const core::Point origin = Placement(definition_);
    const DWORD exStyle = settings.alwaysOnTop ? WS_EX_TOPMOST : 0;
    HWND created = CreateWindowExW(exStyle, kClassName, winapi::WidenGbk(settings.caption).c_str(),
                                   FrameStyle(settings, owner != nullptr, definition_.disabled), origin.x, origin.y,
                                   definition_.width, definition_.height, owner, nullptr, instance_, this);
    if (!created) return false;

    // The stored size is the outer size, frame and title bar included.
    RECT outer;
    GetWindowRect(hwnd_, &outer);
    if (outer.right - outer.left != definition_.width || outer.bottom - outer.top != definition_.height) {
        SetWindowPos(hwnd_, nullptr, origin.x, origin.y, definition_.width, definition_.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const auto icon = [&](int metricX, int metricY) {
        return reinterpret_cast<LPARAM>(LoadImageW(instance_, L"DEFAULT_ICON", IMAGE_ICON, GetSystemMetrics(metricX),
                                                   GetSystemMetrics(metricY), LR_SHARED));
    };
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, icon(SM_CXICON, SM_CYICON));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, icon(SM_CXSMICON, SM_CYSMICON));
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    if (!settings.movable) RemoveMenu(GetSystemMenu(hwnd_, FALSE), SC_MOVE, MF_BYCOMMAND);
    return true;
}

bool ProgramWindow::CreateControls() {
    const auto& stored = definition_.controls;
    controls_.resize(stored.size());
    for (std::size_t index : core::CreationOrder(stored.size())) {
        controls_[index] = kit::CreateControl(stored[index], hwnd_, static_cast<int>(index), *this, fonts_);
        if (!controls_[index]) return false;
    }
    return true;
}

void ProgramWindow::StackControls() {
    constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    for (const core::StackStep& step : core::StackingPlan(controls_.size())) {
        HWND after = step.toTop ? HWND_TOP : controls_[step.below]->Handle();
        SetWindowPos(controls_[step.control]->Handle(), after, 0, 0, 0, 0, kKeepPlace);
    }
}

void ProgramWindow::Show() {
    if (definition_.visible) ShowWindow(hwnd_, SW_SHOWNORMAL);
}

void ProgramWindow::DisableForModal(std::span<const HWND> others) {
    for (HWND other : others) {
        disabledForModal_.emplace_back(other, IsWindowEnabled(other) != FALSE);
        EnableWindow(other, FALSE);
    }
}

void ProgramWindow::RestoreDisabledWindows() {
    for (const auto& [window, wasEnabled] : disabledForModal_) {
        if (IsWindow(window)) EnableWindow(window, wasEnabled);
    }
    disabledForModal_.clear();
}

void ProgramWindow::FocusFirstInput() {
    for (const auto& control : controls_) {
        if (control->HoldsContent()) return control->TakeFocus();
    }
}

void ProgramWindow::RestoreOrActivate() {
    if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
    else SetForegroundWindow(hwnd_);
}

std::optional<std::string> ProgramWindow::ReadContent(const std::string& controlName) const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (definition_.controls[i].name == controlName) return controls_[i]->Content();
    }
    return std::nullopt;
}

} // namespace gui::win32
