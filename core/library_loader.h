#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The system's library loader, as the external function table needs it: one
// member per system call, so that the choices around them stay in core.
class LibraryLoader {
public:
    using Library = void*;
    using Function = void*;

    // Loads a library found in the system directory alone, never the file of
    // that name beside the program. Vista, and Windows 7 without KB2533623,
    // refuse this search as an invalid parameter.
    virtual Library LoadFromSystemDirectoryOnly(std::string_view fileName) = 0;
    // Whether the load just before failed as an invalid parameter.
    virtual bool LastErrorWasInvalidParameter() = 0;
    // Empty when the system does not give it.
    virtual std::string SystemDirectory() = 0;
    // A full path; the libraries it needs are sought beside it, not beside the program.
    virtual Library LoadByFullPath(std::string_view path) = 0;
    // A name with a drive or path, loaded by that name alone.
    virtual Library LoadByPath(std::string_view path) = 0;
    virtual Function FindExport(Library library, std::string_view name) = 0;
    virtual Function FindOrdinal(Library library, std::uint16_t ordinal) = 0;
    virtual void Free(Library library) = 0;

protected:
    ~LibraryLoader() = default;
};

} // namespace core
