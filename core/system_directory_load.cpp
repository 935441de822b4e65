#include "system_directory_load.h"

#include <string>

namespace core {

LibraryLoader::Library LoadFromSystemDirectory(LibraryLoader& loader, std::string_view fileName) {
    if (LibraryLoader::Library library = loader.LoadFromSystemDirectoryOnly(fileName)) return library;
    // Any other failure is the library's own: the full path would fail alike.
    if (!loader.LastErrorWasInvalidParameter()) return nullptr;
    std::string path = loader.SystemDirectory();
    // A bare "\name" would be sought at the root of the current drive.
    if (path.empty()) return nullptr;
    path += '\\';
    path += fileName;
    return loader.LoadByFullPath(path);
}

} // namespace core
