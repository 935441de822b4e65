#pragma once
#include <optional>

namespace core {

// Per-window tracking of the left mouse button over the kit's controls.
// A click is a press and a release over the same control; the second press of a
// double click makes no control the pressed one, so a double click clicks once.
class ClickTracker {
public:
    using ControlIndex = int;

    void Press(std::optional<ControlIndex> underPointer) { pressed_ = underPointer; }
    void DoubleClick() { pressed_.reset(); }
    // The press was taken away (the capture went elsewhere): nothing is pressed.
    void Cancel() { pressed_.reset(); }
    // The control that is clicked by this release, if any; the press is over.
    std::optional<ControlIndex> Release(std::optional<ControlIndex> underPointer) {
        std::optional<ControlIndex> clicked;
        if (pressed_ && underPointer == pressed_) clicked = pressed_;
        pressed_.reset();
        return clicked;
    }
    std::optional<ControlIndex> Pressed() const { return pressed_; }

private:
    std::optional<ControlIndex> pressed_;
};

} // namespace core
