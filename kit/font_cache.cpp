#include "font_cache.h"

#include "core/font_choice.h"
#include "winapi/gbk.h"

namespace kit {
namespace {

int CALLBACK NoteFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces) {
    reinterpret_cast<std::set<std::wstring>*>(faces)->insert(font->lfFaceName);
    return 1;
}

std::set<std::wstring> InstalledFaces() {
    std::set<std::wstring> faces;
    LOGFONTW every{};
    every.lfCharSet = DEFAULT_CHARSET;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &every, NoteFace, reinterpret_cast<LPARAM>(&faces), 0);
    ReleaseDC(nullptr, screen);
    return faces;
}

} // namespace

bool FontCache::IsInstalled(std::string_view face) {
    if (!installedFaces_) installedFaces_ = InstalledFaces();
    return installedFaces_->count(winapi::WidenGbk(face)) != 0;
}

HFONT FontCache::Get(const core::FontSpec& spec, int weight) {
    for (const Entry& entry : fonts_) {
        if (entry.face == spec.face && entry.emPixels == spec.emPixels && entry.weight == weight)
            return entry.font.Get();
    }
    const std::string chosen = core::ChooseFontFace(spec.face, [this](std::string_view face) { return IsInstalled(face); });
    const std::wstring face = winapi::WidenGbk(chosen);
    // A negative height asks for the em size, not the cell height.
    HFONT font = CreateFontW(-spec.emPixels, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    fonts_.push_back({spec.face, spec.emPixels, weight, winapi::UniqueFont(font)});
    return font;
}

} // namespace kit
