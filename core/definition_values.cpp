#include "definition_values.h"

#include <charconv>
#include <vector>

namespace core {
namespace {

std::vector<std::string_view> SplitAtCommas(std::string_view value) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = value.find(',', start);
        parts.push_back(TrimSpaces(value.substr(start, comma - start)));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

} // namespace

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string ParseText(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(value[i]);
        if (byte >= 0x80) {
            if (i + 1 >= value.size()) throw DefinitionDamaged{"cut double-byte character"};
            text += value.substr(i, 2);
            ++i;
        } else if (byte == '\\') {
            if (i + 1 >= value.size()) throw DefinitionDamaged{"dangling escape"};
            const char escaped = value[++i];
            if (escaped == 'r') text += '\r';
            else if (escaped == 'n') text += '\n';
            else if (escaped == '\\') text += '\\';
            else throw DefinitionDamaged{"unknown escape"};
        } else if (byte < 0x20) {
            throw DefinitionDamaged{"control byte in text"};
        } else {
            text += static_cast<char>(byte);
        }
    }
    return text;
}

int ParseInteger(std::string_view value) {
    int number = 0;
    const char* first = value.data();
    const char* last = value.data() + value.size();
    const auto [end, error] = std::from_chars(first, last, number);
    if (value.empty() || error != std::errc() || end != last) throw DefinitionDamaged{"bad number"};
    return number;
}

void ParsePair(std::string_view value, int& first, int& second) {
    const std::vector<std::string_view> parts = SplitAtCommas(value);
    if (parts.size() != 2) throw DefinitionDamaged{"expected two numbers"};
    first = ParseInteger(parts[0]);
    second = ParseInteger(parts[1]);
}

void ParseRect(std::string_view value, Rect& rect) {
    const std::vector<std::string_view> parts = SplitAtCommas(value);
    if (parts.size() != 4) throw DefinitionDamaged{"expected four numbers"};
    rect = {ParseInteger(parts[0]), ParseInteger(parts[1]), ParseInteger(parts[2]), ParseInteger(parts[3])};
}

bool ParseSwitch(std::string_view value) {
    if (value == "on") return true;
    if (value == "off") return false;
    throw DefinitionDamaged{"expected on or off"};
}

ControlKind ParseKind(std::string_view value) {
    if (value == "WindowEx") return ControlKind::WindowEx;
    if (value == "LabelEx") return ControlKind::LabelEx;
    if (value == "EditboxEx") return ControlKind::EditboxEx;
    if (value == "ButtonEx") return ControlKind::ButtonEx;
    throw DefinitionDamaged{"unknown control kind"};
}

FontSpec ParseFont(std::string_view value) {
    const std::vector<std::string_view> parts = SplitAtCommas(value);
    if (parts.size() != 2 || parts[0].empty()) throw DefinitionDamaged{"expected face, size"};
    FontSpec font{ParseText(parts[0]), ParseInteger(parts[1])};
    if (font.emPixels <= 0) throw DefinitionDamaged{"font size"};
    return font;
}

std::uint32_t ParseColour(std::string_view value) {
    if (value.size() != 7 || value.front() != '#') throw DefinitionDamaged{"expected #RRGGBB"};
    std::uint32_t colour = 0;
    const auto [end, error] = std::from_chars(value.data() + 1, value.data() + 7, colour, 16);
    if (error != std::errc() || end != value.data() + 7) throw DefinitionDamaged{"bad colour"};
    return colour;
}

Align ParseAlign(std::string_view value) {
    if (value == "start") return Align::Start;
    if (value == "centre") return Align::Centre;
    throw DefinitionDamaged{"expected start or centre"};
}

bool ParseEventKey(std::string_view key, int& index) {
    constexpr std::string_view kPrefix = "event ";
    if (key.substr(0, kPrefix.size()) != kPrefix) return false;
    index = ParseInteger(key.substr(kPrefix.size()));
    if (index < 0) throw DefinitionDamaged{"negative event index"};
    return true;
}

} // namespace core
