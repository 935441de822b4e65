#pragma once
#include "core/library_loader.h"

namespace gui::win32 {

class SystemLibraryLoader final : public core::LibraryLoader {
public:
    Library LoadFromSystemDirectoryOnly(std::string_view fileName) override;
    bool LastErrorWasInvalidParameter() override;
    std::string SystemDirectory() override;
    Library LoadByFullPath(std::string_view path) override;
    Library LoadByPath(std::string_view path) override;
    Function FindExport(Library library, std::string_view name) override;
    Function FindOrdinal(Library library, std::uint16_t ordinal) override;
    void Free(Library library) override;

private:
    unsigned long lastLoadError_ = 0;
};

} // namespace gui::win32
