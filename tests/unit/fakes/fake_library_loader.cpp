#include "fake_library_loader.h"

#include <gtest/gtest.h>

namespace fakes {

void FakeLibraryLoader::AddLibrary(const std::string& name, std::set<std::string> exports,
                                   std::set<std::uint16_t> ordinals) {
    libraries_[name] = std::make_unique<FakeLibrary>(FakeLibrary{name, std::move(exports), std::move(ordinals), {}});
}

core::LibraryLoader::Library FakeLibraryLoader::Load(const std::string& how, std::string_view name) {
    journal.push_back(how + " " + std::string(name));
    const auto found = libraries_.find(name);
    if (found == libraries_.end()) return nullptr;
    ++found->second->references;
    return found->second.get();
}

core::LibraryLoader::Library FakeLibraryLoader::LoadFromSystemDirectoryOnly(std::string_view fileName) {
    if (refusesSystemDirectorySearch) {
        journal.push_back("system " + std::string(fileName));
        return nullptr;
    }
    return Load("system", fileName);
}

core::LibraryLoader::Library FakeLibraryLoader::LoadByFullPath(std::string_view path) { return Load("full path", path); }

core::LibraryLoader::Library FakeLibraryLoader::LoadByPath(std::string_view path) { return Load("path", path); }

FakeLibraryLoader::FakeLibrary& FakeLibraryLoader::Of(Library library) { return *static_cast<FakeLibrary*>(library); }

core::LibraryLoader::Function FakeLibraryLoader::AddressOf(const std::string& library, const std::string& exportName) {
    std::unique_ptr<char>& address = libraries_.at(library)->addresses[exportName];
    if (!address) address = std::make_unique<char>();
    return address.get();
}

core::LibraryLoader::Function FakeLibraryLoader::FindExport(Library library, std::string_view name) {
    FakeLibrary& fake = Of(library);
    journal.push_back("export " + fake.name + " " + std::string(name));
    if (!fake.exports.contains(std::string(name))) return nullptr;
    return AddressOf(fake.name, std::string(name));
}

core::LibraryLoader::Function FakeLibraryLoader::FindOrdinal(Library library, std::uint16_t ordinal) {
    FakeLibrary& fake = Of(library);
    journal.push_back("ordinal " + fake.name + " " + std::to_string(ordinal));
    if (!fake.ordinals.contains(ordinal)) return nullptr;
    return AddressOf(fake.name, "#" + std::to_string(ordinal));
}

void FakeLibraryLoader::Free(Library library) {
    FakeLibrary& fake = Of(library);
    journal.push_back("free " + fake.name);
    EXPECT_GT(fake.references, 0) << fake.name << " was freed more often than it was loaded";
    --fake.references;
}

} // namespace fakes
