#pragma once
#include "core/library_loader.h"

namespace gui::win32 {

class SystemLibraryLoader final : public core::LibraryLoader {
public:
    Library LoadFromSystemDirectory(std::string_view fileName) override;
    Library LoadByPath(std::string_view path) override;
    Function FindExport(Library library, std::string_view name) override;
    Function FindOrdinal(Library library, std::uint16_t ordinal) override;
    void Free(Library library) override;
};

} // namespace gui::win32
