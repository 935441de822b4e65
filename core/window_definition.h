#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace core {

enum class ControlKind { WindowEx, LabelEx, EditboxEx, ButtonEx };

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

struct EventBinding {
    int index = 0;
    std::string handler;  // a routine's name; resolved at start-up
    bool operator==(const EventBinding&) const = default;
};

struct FontSpec {
    std::string face;
    int emPixels = 0;
    bool operator==(const FontSpec&) const = default;
};

enum class Align { Start, Centre };

// What the kit needs to draw a control. Texts are GBK bytes.
struct LookData {
    std::string text;                 // caption, or a window skin's title
    FontSpec font;
    std::uint32_t textColour = 0;     // 0xRRGGBB
    bool hasTextColour = false;
    Align horizontal = Align::Start;
    Align vertical = Align::Start;
    bool wrap = false;
    std::string style;                // kind-specific: "light"/"dark" skin, "primary"/"secondary" button
    int headerHeight = 0;             // window skin: height of its title band
    bool operator==(const LookData&) const = default;
};

struct ControlDefinition {
    ControlKind kind = ControlKind::LabelEx;
    std::string name;
    Rect rect;
    bool visible = false;
    bool disabled = false;
    bool tabStop = false;
    std::string tag;
    std::string pointer = "default";
    std::vector<EventBinding> events;
    LookData look;
};

// Frame, boxes, position and key behaviour; a definition that stores none gets these.
struct WindowSettings {
    std::string caption;
    int frame = 2;  // 2: fixed dialog frame
    bool controlBox = true;
    bool maximiseBox = false;
    bool minimiseBox = false;
    int position = 1;  // 1: centred on the primary screen
    bool movable = true;
    bool alwaysOnTop = false;
    bool shownInTaskbar = true;
    bool escCloses = true;
    bool enterMovesFocus = false;
    bool f1Help = false;
    std::string helpFile;
    int helpContext = 0;
    bool dragAnywhere = false;
    std::string icon = "none";
    std::string backgroundColour = "button-face";
    std::string backgroundPicture = "none";
    std::string backgroundMusic = "none";
    std::string shape = "rectangle";
    std::string className;
};

struct WindowDefinition {
    std::string name;
    int width = 0;
    int height = 0;
    int storedLeft = 0;
    int storedTop = 0;
    WindowSettings settings;
    bool visible = true;
    bool disabled = false;
    std::vector<ControlDefinition> controls;  // stored order
    std::vector<EventBinding> windowEvents;

    const ControlDefinition* FindControl(const std::string& controlName) const;
};

const WindowDefinition* FindDefinition(const std::vector<WindowDefinition>& definitions,
                                   const std::string& windowName);

} // namespace core
