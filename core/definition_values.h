#pragma once
#include "window_definition.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Thrown by the value parsers; the reader turns it into a failed read.
struct DefinitionDamaged {
    std::string what;
};

std::string_view TrimSpaces(std::string_view text);
// A text value: GBK bytes with the escapes \r, \n and \\ (a double-byte
// character is copied whole, so its second byte is never read as a backslash).
std::string ParseText(std::string_view value);
int ParseInteger(std::string_view value);
void ParsePair(std::string_view value, int& first, int& second);
void ParseRect(std::string_view value, Rect& rect);
bool ParseSwitch(std::string_view value);  // on / off
ControlKind ParseKind(std::string_view value);
FontSpec ParseFont(std::string_view value);  // "face, em size in pixels"
std::uint32_t ParseColour(std::string_view value);  // #RRGGBB
Align ParseAlign(std::string_view value);  // start / centre
// "event N": a binding of event index N.
bool ParseEventKey(std::string_view key, int& index);

} // namespace core
