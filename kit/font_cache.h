#pragma once
#include "core/window_definition.h"
#include "winapi/handles.h"

#include <string>
#include <vector>

namespace kit {

// The fonts of one window: made on first use, deleted with the window.
class FontCache {
public:
    HFONT Get(const core::FontSpec& spec, int weight = FW_NORMAL);

private:
    struct Entry {
        std::string face;
        int emPixels;
        int weight;
        winapi::UniqueFont font;
    };
    std::vector<Entry> fonts_;
};

} // namespace kit
