#include "system_library_loader.h"

#include <windows.h>

#include <string>

namespace gui::win32 {

SystemLibraryLoader::Library SystemLibraryLoader::LoadFromSystemDirectoryOnly(std::string_view fileName) {
    const std::string name(fileName);
    HMODULE library = LoadLibraryExA(name.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Taken at once: freeing the name may touch the last error.
    lastLoadError_ = library ? ERROR_SUCCESS : GetLastError();
    return library;
}

bool SystemLibraryLoader::LastErrorWasInvalidParameter() { return lastLoadError_ == ERROR_INVALID_PARAMETER; }

std::string SystemLibraryLoader::SystemDirectory() {
    char directory[MAX_PATH];
    const UINT length = GetSystemDirectoryA(directory, MAX_PATH);
    // 0 is a failure; a length beyond the buffer is a path that did not fit.
    if (length == 0 || length >= MAX_PATH) return {};
    return std::string(directory, length);
}

SystemLibraryLoader::Library SystemLibraryLoader::LoadByFullPath(std::string_view path) {
    const std::string name(path);
    return LoadLibraryExA(name.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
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
