#pragma once
#include "core/window_definition.h"
#include "winapi/handles.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kit {

// The fonts of one window: made on first use, deleted with the window.
class FontCache {
public:
    HFONT Get(const core::FontSpec& spec, int weight = FW_NORMAL);

private:
    bool IsInstalled(std::string_view face);

    struct Entry {
        std::string face;
        int emPixels;
        int weight;
        winapi::UniqueFont font;
    };
    std::vector<Entry> fonts_;
    std::optional<std::set<std::wstring>> installedFaces_;  // read once, when first needed
};

} // namespace kit
