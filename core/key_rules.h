#pragma once

namespace core {

enum class Key { Escape, Enter, F1, Other };

struct KeyModifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

struct KeySettings {
    bool escCloses = true;
    bool enterMovesFocus = false;
    bool f1OpensHelp = false;
};

enum class KeyAction { PassOn, CloseWindow };

// What a program window does with a key-down before its focused control sees it.
// Esc without modifiers asks the window to close; Enter and F1 do nothing here
// because no control of the kit is a default button and no help file exists.
KeyAction DecideKey(Key key, KeyModifiers modifiers, const KeySettings& settings);

} // namespace core
