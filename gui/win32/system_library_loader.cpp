#include "system_library_loader.h"

#include <windows.h>

#include <string>

namespace gui::win32 {

SystemLibraryLoader::Library SystemLibraryLoader::LoadFromSystemDirectory(std::string_view fileName) {
    const std::string name(fileName);
    return LoadLibraryExA(name.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

SystemLibraryLoader::Library SystemLibraryLoader::LoadByPath(std::string_view path) {
    const std::string name(path);
    return LoadLibraryExA(name.c_str(), nullptr, 0);
}

SystemLibraryLoader::Function SystemLibraryLoader::FindExport(Library library, std::string_view name) {
    const std::string exportName(name);
    return reinterpret_cast<Function>(GetProcAddress(static_cast<HMODULE>(library), exportName.c_str()));
}

SystemLibraryLoader::Function SystemLibraryLoader::FindOrdinal(Library library, std::uint16_t ordinal) {
    return reinterpret_cast<Function>(
        GetProcAddress(static_cast<HMODULE>(library), MAKEINTRESOURCEA(ordinal)));
}

void SystemLibraryLoader::Free(Library library) {
    FreeLibrary(static_cast<HMODULE>(library));
}

} // namespace gui::win32
