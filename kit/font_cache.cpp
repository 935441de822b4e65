#include "font_cache.h"

#include "core/font_choice.h"
#include "winapi/gbk.h"

#include <cwchar>

namespace kit {
namespace {

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool IsFaceInstalled(std::string_view face) {
    const std::wstring wide = winapi::WidenGbk(face);
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    if (wide.empty() || wide.size() >= LF_FACESIZE) return false;
    std::wmemcpy(query.lfFaceName, wide.c_str(), wide.size() + 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &query, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

} // namespace

HFONT FontCache::Get(const core::FontSpec& spec, int weight) {
    for (const Entry& entry : fonts_) {
        if (entry.face == spec.face && entry.emPixels == spec.emPixels && entry.weight == weight)
            return entry.font.Get();
    }
    const std::wstring face = winapi::WidenGbk(core::ChooseFontFace(spec.face, IsFaceInstalled));
    // A negative height asks for the em size, not the cell height.
    HFONT font = CreateFontW(-spec.emPixels, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    fonts_.push_back({spec.face, spec.emPixels, weight, winapi::UniqueFont(font)});
    return font;
}

} // namespace kit
