#pragma once
#include "core/window_definition.h"
#include "winapi/handles.h"

#include <map>
#include <string>
#include <vector>

namespace kit {

// The fonts of one window: made on first use, deleted with the window.
class FontCache {
public:
    HFONT Get(const core::FontSpec& spec, int weight = FW_NORMAL);

private:
    const std::wstring& FaceFor(const std::string& wanted);

    struct Entry {
        std::string face;
        int emPixels;
        int weight;
        winapi::UniqueFont font;
    };
    std::vector<Entry> fonts_;
    std::map<std::string, std::wstring> chosenFaces_;  // by the face a definition asks for
};

} // namespace kit
