#pragma once
#include <windows.h>

#include <optional>

namespace kit {

// The window that holds the kit's controls: it tracks the left mouse button
// across them and routes a button's click to the program.
class Host {
public:
    virtual void ControlPressed(int control) = 0;
    // The release of the left button at a point on the screen ends the press:
    // the control under the pointer, when it was the pressed one, is clicked.
    virtual std::optional<int> ControlReleased(POINT screenPoint) = 0;
    // Raises the click of that control, if its kind has one.
    virtual void ControlClicked(int control) = 0;
    virtual void ControlDoubleClicked(int control) = 0;
    virtual void PressCancelled() = 0;
    virtual std::optional<int> PressedControl() const = 0;

protected:
    ~Host() = default;
};

} // namespace kit
