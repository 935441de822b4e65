#pragma once
#include "core/library_loader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fakes {

// Libraries that exist by name or path, with their exports; every load, lookup
// and free is written to the journal ("system Kernel32.dll", "full path
// C:\Windows\system32\Kernel32.dll", "export Kernel32.dll MultiByteToWideChar",
// "free Kernel32.dll", ...) so the order of a lookup can be checked.
class FakeLibraryLoader final : public core::LibraryLoader {
public:
    void AddLibrary(const std::string& name, std::set<std::string> exports, std::set<std::uint16_t> ordinals = {});

    std::vector<std::string> journal;
    // A system without the system-directory-only search refuses it as an invalid parameter.
    bool refusesSystemDirectorySearch = false;
    std::string systemDirectory = "C:\\Windows\\system32";
    // Loads of a library not yet freed again.
    int HeldReferences(const std::string& library) const { return libraries_.at(library)->references; }

    Library LoadFromSystemDirectoryOnly(std::string_view fileName) override;
    bool LastErrorWasInvalidParameter() override { return refusesSystemDirectorySearch; }
    std::string SystemDirectory() override { return systemDirectory; }
    Library LoadByFullPath(std::string_view path) override;
    Library LoadByPath(std::string_view path) override;
    Function FindExport(Library library, std::string_view name) override;
    Function FindOrdinal(Library library, std::uint16_t ordinal) override;
    void Free(Library library) override;

    // The address FindExport gives for a library's export.
    Function AddressOf(const std::string& library, const std::string& exportName);

private:
    struct FakeLibrary {
        std::string name;
        std::set<std::string> exports;
        std::set<std::uint16_t> ordinals;
        std::map<std::string, std::unique_ptr<char>> addresses;  // one distinct address per export
        int references = 0;
    };
    Library Load(const std::string& how, std::string_view name);
    FakeLibrary& Of(Library library);

    std::map<std::string, std::unique_ptr<FakeLibrary>, std::less<>> libraries_;
};

} // namespace fakes
