#include "kit.h"

#include "button.h"
#include "edit_box.h"
#include "label.h"
#include "window_skin.h"

namespace kit {
namespace {

constexpr const wchar_t* kClassNames[] = {L"KitWindowSkin", L"KitLabel", L"KitEditBox", L"KitButton"};

} // namespace

bool Start(HINSTANCE instance) {
    for (const wchar_t* name : kClassNames) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = Control::WindowProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = name;
        if (!RegisterClassExW(&windowClass)) return false;
    }
    return true;
}

void Stop(HINSTANCE instance) {
    for (const wchar_t* name : kClassNames) UnregisterClassW(name, instance);
}

std::unique_ptr<Control> CreateControl(const core::ControlDefinition& definition, HWND parent, int index, Host& host,
                                       FontCache& fonts) {
    switch (definition.kind) {
    case core::ControlKind::WindowEx: return WindowSkin::Create(definition, parent, index, host, fonts);
    case core::ControlKind::LabelEx: return Label::Create(definition, parent, index, host, fonts);
    case core::ControlKind::EditboxEx: return EditBox::Create(definition, parent, index, host, fonts);
    case core::ControlKind::ButtonEx: return Button::Create(definition, parent, index, host, fonts);
    }
    return nullptr;
}

} // namespace kit
