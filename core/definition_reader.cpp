#include "definition_reader.h"

#include "definition_values.h"

#include <set>
#include <utility>

namespace core {
namespace {

enum class Section { None, Window, Settings, Control };

bool HasDuplicateIndex(const std::vector<EventBinding>& events) {
    std::set<int> indices;
    for (const EventBinding& binding : events) {
        if (!indices.insert(binding.index).second) return true;
    }
    return false;
}

class Reader {
public:
    DefinitionReadResult Read(std::string_view data);

private:
    void ReadLine(std::string_view line);
    void OpenSection(std::string_view header);
    void CloseControl();
    void CloseWindow();
    void SetWindowField(const std::string& key, std::string_view value);
    void SetSetting(const std::string& key, std::string_view value);
    void SetControlField(const std::string& key, std::string_view value);
    void SetLookField(const std::string& key, std::string_view value);
    void MarkSeen(const std::string& key);

    DefinitionReadResult result_;
    Section section_ = Section::None;
    WindowDefinition window_;
    ControlDefinition control_;
    bool haveWindow_ = false;
    bool haveControl_ = false;
    bool sawSettings_ = false;
    bool ended_ = false;
    std::set<std::string> seenKeys_;
};

DefinitionReadResult Reader::Read(std::string_view data) {
    std::size_t start = 0;
    int lineNumber = 0;
    try {
        while (start <= data.size()) {
            std::size_t end = data.find('\n', start);
            if (end == std::string_view::npos) end = data.size();
            std::string_view line = data.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++lineNumber;
            ReadLine(line);
            start = end + 1;
        }
        lineNumber = 0;
        // Data cut short anywhere, even between two sections, lacks the end marker.
        if (!ended_) throw DefinitionDamaged{"no [end]"};
        if (result_.windows.empty()) throw DefinitionDamaged{"no window"};
    } catch (const DefinitionDamaged& failure) {
        return DefinitionReadResult{{}, failure.what, lineNumber};
    }
    return std::move(result_);
}

void Reader::ReadLine(std::string_view line) {
    line = TrimSpaces(line);
    if (line.empty() || line.front() == '#') return;
    if (ended_) throw DefinitionDamaged{"data after [end]"};
    if (line.front() == '[') return OpenSection(line);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) throw DefinitionDamaged{"expected key = value"};
    const std::string key(TrimSpaces(line.substr(0, equals)));
    const std::string_view value = TrimSpaces(line.substr(equals + 1));
    if (key.empty()) throw DefinitionDamaged{"empty key"};
    MarkSeen(key);
    switch (section_) {
    case Section::Window: return SetWindowField(key, value);
    case Section::Settings: return SetSetting(key, value);
    case Section::Control: return SetControlField(key, value);
    case Section::None: throw DefinitionDamaged{"value outside a section"};
    }
}

void Reader::MarkSeen(const std::string& key) {
    if (!seenKeys_.insert(key).second) throw DefinitionDamaged{"duplicate key " + key};
}

void Reader::OpenSection(std::string_view header) {
    // The keys seen so far belong to the section being closed, which checks them.
    if (header == "[end]") {
        CloseWindow();
        ended_ = true;
        return;
    }
    if (header == "[window]") {
        CloseWindow();
        seenKeys_.clear();
        window_ = WindowDefinition{};
        haveWindow_ = true;
        sawSettings_ = false;
        section_ = Section::Window;
        return;
    }
    if (!haveWindow_) throw DefinitionDamaged{"section before [window]"};
    if (header == "[settings]") {
        if (sawSettings_ || haveControl_ || !window_.controls.empty())
            throw DefinitionDamaged{"misplaced [settings]"};
        sawSettings_ = true;
        section_ = Section::Settings;
    } else if (header == "[control]") {
        CloseControl();
        control_ = ControlDefinition{};
        haveControl_ = true;
        section_ = Section::Control;
    } else {
        throw DefinitionDamaged{"unknown section"};
    }
    seenKeys_.clear();
}

void Reader::CloseControl() {
    if (!haveControl_) return;
    haveControl_ = false;
    if (control_.name.empty()) throw DefinitionDamaged{"control without a name"};
    // Without these a cut-off control would quietly become a label at 0, 0.
    if (!seenKeys_.contains("kind") || !seenKeys_.contains("rect"))
        throw DefinitionDamaged{"control without kind or rect"};
    if (control_.rect.width < 0 || control_.rect.height < 0) throw DefinitionDamaged{"negative size"};
    if (HasDuplicateIndex(control_.events)) throw DefinitionDamaged{"two bindings for one event"};
    if (window_.FindControl(control_.name)) throw DefinitionDamaged{"duplicate control " + control_.name};
    window_.controls.push_back(std::move(control_));
}

void Reader::CloseWindow() {
    if (!haveWindow_) return;
    CloseControl();
    haveWindow_ = false;
    if (window_.name.empty()) throw DefinitionDamaged{"window without a name"};
    if (window_.width <= 0 || window_.height <= 0) throw DefinitionDamaged{"window without a size"};
    if (FindDefinition(result_.windows, window_.name)) throw DefinitionDamaged{"duplicate window " + window_.name};
    result_.windows.push_back(std::move(window_));
}

void Reader::SetWindowField(const std::string& key, std::string_view value) {
    int eventIndex = 0;
    if (key == "name") window_.name = ParseText(value);
    else if (key == "size") ParsePair(value, window_.width, window_.height);
    else if (key == "stored-position") ParsePair(value, window_.storedLeft, window_.storedTop);
    else if (key == "visible") window_.visible = ParseSwitch(value);
    else if (key == "disabled") window_.disabled = ParseSwitch(value);
    else if (ParseEventKey(key, eventIndex)) window_.windowEvents.push_back({eventIndex, ParseText(value)});
    else throw DefinitionDamaged{"unknown window field " + key};
}

void Reader::SetSetting(const std::string& key, std::string_view value) {
    WindowSettings& s = window_.settings;
    if (key == "caption") s.caption = ParseText(value);
    else if (key == "frame") s.frame = ParseInteger(value);
    else if (key == "control-box") s.controlBox = ParseSwitch(value);
    else if (key == "maximise-box") s.maximiseBox = ParseSwitch(value);
    else if (key == "minimise-box") s.minimiseBox = ParseSwitch(value);
    else if (key == "position") s.position = ParseInteger(value);
    else if (key == "movable") s.movable = ParseSwitch(value);
    else if (key == "always-on-top") s.alwaysOnTop = ParseSwitch(value);
    else if (key == "shown-in-taskbar") s.shownInTaskbar = ParseSwitch(value);
    else if (key == "esc-closes") s.escCloses = ParseSwitch(value);
    else if (key == "enter-moves-focus") s.enterMovesFocus = ParseSwitch(value);
    else if (key == "f1-help") s.f1Help = ParseSwitch(value);
    else if (key == "help-file") s.helpFile = ParseText(value);
    else if (key == "help-context") s.helpContext = ParseInteger(value);
    else if (key == "drag-anywhere") s.dragAnywhere = ParseSwitch(value);
    else if (key == "icon") s.icon = ParseText(value);
    else if (key == "background-colour") s.backgroundColour = ParseText(value);
    else if (key == "background-picture") s.backgroundPicture = ParseText(value);
    else if (key == "background-music") s.backgroundMusic = ParseText(value);
    else if (key == "shape") s.shape = ParseText(value);
    else if (key == "class-name") s.className = ParseText(value);
    else throw DefinitionDamaged{"unknown setting " + key};
}

void Reader::SetControlField(const std::string& key, std::string_view value) {
    int eventIndex = 0;
    if (key == "name") control_.name = ParseText(value);
    else if (key == "kind") control_.kind = ParseKind(value);
    else if (key == "rect") ParseRect(value, control_.rect);
    else if (key == "visible") control_.visible = ParseSwitch(value);
    else if (key == "disabled") control_.disabled = ParseSwitch(value);
    else if (key == "tab-stop") control_.tabStop = ParseSwitch(value);
    else if (key == "tag") control_.tag = ParseText(value);
    else if (key == "pointer") control_.pointer = ParseText(value);
    else if (ParseEventKey(key, eventIndex)) control_.events.push_back({eventIndex, ParseText(value)});
    else SetLookField(key, value);
}

void Reader::SetLookField(const std::string& key, std::string_view value) {
    LookData& look = control_.look;
    if (key == "caption" || key == "title") look.text = ParseText(value);
    else if (key == "font") look.font = ParseFont(value);
    else if (key == "text-colour") {
        look.textColour = ParseColour(value);
        look.hasTextColour = true;
    } else if (key == "align") look.horizontal = ParseAlign(value);
    else if (key == "valign") look.vertical = ParseAlign(value);
    else if (key == "wrap") look.wrap = ParseSwitch(value);
    else if (key == "style") look.style = ParseText(value);
    else if (key == "header") look.headerHeight = ParseInteger(value);
    else throw DefinitionDamaged{"unknown control field " + key};
}

} // namespace

DefinitionReadResult ReadWindowDefinitions(std::string_view data) {
    return Reader().Read(data);
}

} // namespace core
