#pragma once
#include "library_loader.h"
#include "runtime_error.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct ExternalDeclaration {
    std::string_view library;     // empty: sought in the system library list
    std::string_view exportName;  // "#n": the export with ordinal n
};

// The libraries tried, in order, for a declaration without a library name.
inline constexpr std::string_view kSystemLibraries[] = {
    "Kernel32.dll", "Gdi32.dll", "User32.dll", "Advapi32.dll", "Mpr.dll", "Shell32.dll"};

std::string MissingExportText(const ExternalDeclaration& declaration);

// External functions looked up at their first call and kept until the end.
class ExternalFunctionTable {
public:
    ExternalFunctionTable(std::span<const ExternalDeclaration> declarations, LibraryLoader& loader,
                          RuntimeErrorSink& errors);
    ExternalFunctionTable(const ExternalFunctionTable&) = delete;
    ExternalFunctionTable& operator=(const ExternalFunctionTable&) = delete;

    // The function's address; a library or export that cannot be found raises
    // a run-time error, after any library loaded for it has been freed.
    LibraryLoader::Function Resolve(std::size_t entry);

    // Frees every library that a lookup loaded, once each, in table order.
    void Release();

private:
    struct Found {
        LibraryLoader::Library library = nullptr;
        LibraryLoader::Function function = nullptr;
    };
    Found Lookup(const ExternalDeclaration& declaration);
    Found FindIn(LibraryLoader::Library library, std::string_view exportName);

    std::span<const ExternalDeclaration> declarations_;
    LibraryLoader& loader_;
    RuntimeErrorSink& errors_;
    std::vector<Found> state_;
};

} // namespace core
