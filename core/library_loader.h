#pragma once
#include <cstdint>
#include <string_view>

namespace core {

// The system's library loader, as the external function table needs it.
class LibraryLoader {
public:
    using Library = void*;
    using Function = void*;

    // Libraries come from the system directory only, so a file of the same
    // name lying beside the program (a downloads folder, say) is never run.
    virtual Library LoadFromSystemDirectory(std::string_view fileName) = 0;
    // A name with a drive or path, loaded by that name alone.
    virtual Library LoadByPath(std::string_view path) = 0;
    virtual Function FindExport(Library library, std::string_view name) = 0;
    virtual Function FindOrdinal(Library library, std::uint16_t ordinal) = 0;
    virtual void Free(Library library) = 0;

protected:
    ~LibraryLoader() = default;
};

} // namespace core
