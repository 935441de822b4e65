// Reading facts about another process of the same wineserver: its current
// directory, its live GDI objects and its private memory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace probe {

// The process's current directory as its PEB holds it (the value that
// SetCurrentDirectory last set), or nullopt with `error` filled in.
std::optional<std::wstring> current_directory(HANDLE process, std::string& error);

struct GdiCount {
    std::uint64_t total = 0;                       // live, non-stock objects
    std::map<std::string, std::uint64_t> by_type;  // "dc", "bitmap", ...
};

// GetGuiResources is a stub under Wine, but Wine keeps each process's GDI
// handle table in that process and points PEB->GdiSharedHandleTable at it;
// counting its used entries gives the live GDI objects.
std::optional<GdiCount> gdi_objects(HANDLE process, std::string& error);

// Committed private memory, summed over VirtualQueryEx regions: the
// "private bytes" figure that works the same on Windows and Wine.
std::optional<std::uint64_t> private_committed_bytes(HANDLE process);

}  // namespace probe
