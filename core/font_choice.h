#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace core {

// The face to draw with: the wanted one when it is installed, else the first
// installed CJK face of a fixed list, so Chinese is never drawn as boxes.
std::string ChooseFontFace(std::string_view wanted,
                           const std::function<bool(std::string_view face)>& isInstalled);

} // namespace core
