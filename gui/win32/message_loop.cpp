#include "win32_gui_layer.h"

#include "core/key_rules.h"

namespace gui::win32 {
namespace {

core::Key KeyOf(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_ESCAPE: return core::Key::Escape;
    case VK_RETURN: return core::Key::Enter;
    case VK_F1: return core::Key::F1;
    default: return core::Key::Other;
    }
}

bool IsDown(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

void Dispatch(const MSG& message) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace

void Win32GuiLayer::RunMainLoop() {
    mainLoopBegun_ = true;
    if (!AnyProgramWindowOpen()) return;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!PreTranslate(message)) Dispatch(message);
    }
    quitValue_ = message.message == WM_QUIT ? message.wParam : 0;
}

// Runs until the modal window has been destroyed. A quit request ends it too
// and is left in the queue for the main loop.
void Win32GuiLayer::RunModalLoop(const ProgramWindow& window) {
    MSG message;
    while (window.IsOpen()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (got < 0) return;
        if (!PreTranslate(message)) Dispatch(message);
    }
}

// The messages already waiting, up to a quit request, which stays queued.
void Win32GuiLayer::DispatchPending() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (!PreTranslate(message)) Dispatch(message);
    }
}

// A program window sees each key-down before the control that has the focus.
bool Win32GuiLayer::PreTranslate(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    const ProgramWindow* window = root ? FindOpen(root) : nullptr;
    if (!window || !IsWindowEnabled(root)) return false;
    const core::WindowSettings& settings = window->Definition().settings;
    const core::KeyModifiers modifiers{IsDown(VK_CONTROL), IsDown(VK_SHIFT),
                                       message.message == WM_SYSKEYDOWN || IsDown(VK_MENU)};
    const core::KeySettings keys{settings.escCloses, settings.enterMovesFocus, settings.f1Help};
    if (core::DecideKey(KeyOf(message.wParam), modifiers, keys) != core::KeyAction::CloseWindow) return false;
    SendMessageW(root, WM_CLOSE, 0, 0);
    return true;
}

} // namespace gui::win32
