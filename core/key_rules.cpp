#include "key_rules.h"

namespace core {

KeyAction DecideKey(Key key, KeyModifiers modifiers, const KeySettings& settings) {
    const bool plain = !modifiers.ctrl && !modifiers.shift && !modifiers.alt;
    if (key == Key::Escape && plain && settings.escCloses) return KeyAction::CloseWindow;
    return KeyAction::PassOn;
}

} // namespace core
