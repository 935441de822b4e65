#include "font_cache.h"

#include "core/font_choice.h"
#include "winapi/gbk.h"

namespace kit {
namespace {

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// Asks for the one face by name: enumerating every installed face would load
// each font file's metrics, which costs more than the whole window takes to open.
bool IsInstalled(std::string_view face) {
    const std::wstring wide = winapi::WidenGbk(face);
    if (wide.empty() || wide.size() >= LF_FACESIZE) return false;
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    wide.copy(query.lfFaceName, wide.size());
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &query, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

} // namespace

const std::wstring& FontCache::FaceFor(const std::string& wanted) {
    auto found = chosenFaces_.find(wanted);
    if (found == chosenFaces_.end())
        found = chosenFaces_.emplace(wanted, winapi::WidenGbk(core::ChooseFontFace(wanted, IsInstalled))).first;
    return found->second;
}

HFONT FontCache::Get(const core::FontSpec& spec, int weight) {
    for (const Entry& entry : fonts_) {
        if (entry.face == spec.face && entry.emPixels == spec.emPixels && entry.weight == weight)
            return entry.font.Get();
    }
    const std::wstring& face = FaceFor(spec.face);
    // A negative height asks for the em size, not the cell height.
    HFONT font = CreateFontW(-spec.emPixels, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    fonts_.push_back({spec.face, spec.emPixels, weight, winapi::UniqueFont(font)});
    return font;
}

} // namespace kit
