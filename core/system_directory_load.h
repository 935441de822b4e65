#pragma once
#include "library_loader.h"

#include <string_view>

namespace core {

// Loads a library from the system directory, so that a file of the same name
// lying beside the program (a downloads folder, say) is never run: by the
// loader's own system-directory search, or on a system that does not know
// that search, by the library's full path in the system directory.
LibraryLoader::Library LoadFromSystemDirectory(LibraryLoader& loader, std::string_view fileName);

} // namespace core
