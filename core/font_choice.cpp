#include "font_choice.h"

namespace core {
namespace {

constexpr std::string_view kCjkFallbacks[] = {
    "Microsoft YaHei", "微软雅黑", "Microsoft YaHei UI", "SimSun", "宋体",
    "WenQuanYi Micro Hei", "文泉驿微米黑", "Noto Sans CJK SC", "Droid Sans Fallback",
};

} // namespace

std::string ChooseFontFace(std::string_view wanted,
                           const std::function<bool(std::string_view face)>& isInstalled) {
    if (isInstalled(wanted)) return std::string(wanted);
    for (std::string_view face : kCjkFallbacks) {
        if (isInstalled(face)) return std::string(face);
    }
    return std::string(wanted);
}

} // namespace core
