#include "remote.h"

#include <winternl.h>

#include <cstdio>
#include <vector>

namespace probe {
namespace {

// Layout of the 64-bit PEB and process parameters; mingw's winternl.h only
// declares a truncated PEB, so the offsets are spelled out here.
constexpr std::uintptr_t kPebProcessParameters = 0x20;
constexpr std::uintptr_t kPebGdiSharedHandleTable = 0xF8;
constexpr std::uintptr_t kParamsCurrentDirectory = 0x38;  // CURDIR.DosPath (UNICODE_STRING)

// One entry of the GDI handle table (GDI_HANDLE_ENTRY, 24 bytes on x64).
#pragma pack(push, 1)
struct GdiEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint8_t ext_type_and_stock;  // low 7 bits: extended type, bit 7: stock object
    std::uint8_t generation;
    std::uint8_t type;                // 0 = free slot
    std::uint8_t flags;
    std::uint64_t user_pointer;
};
#pragma pack(pop)
static_assert(sizeof(GdiEntry) == 24);
constexpr size_t kGdiMaxHandles = 0x10000;

using NtQueryInformationProcessFn = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);

std::optional<std::uintptr_t> peb_address(HANDLE process, std::string& error) {
    BOOL wow64 = FALSE;
    if (IsWow64Process(process, &wow64) && wow64) {
        error = "32-bit target processes are not supported";
        return std::nullopt;
    }
    auto query = reinterpret_cast<NtQueryInformationProcessFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION info{};
    if (!query || query(process, ProcessBasicInformation, &info, sizeof info, nullptr) != 0) {
        error = "NtQueryInformationProcess failed";
        return std::nullopt;
    }
    return reinterpret_cast<std::uintptr_t>(info.PebBaseAddress);
}

template <class T>
bool read(HANDLE process, std::uintptr_t address, T& out) {
    SIZE_T got = 0;
    return ReadProcessMemory(process, reinterpret_cast<const void*>(address), &out, sizeof out, &got) &&
           got == sizeof out;
}

std::string gdi_type_name(std::uint8_t type) {
    // NTGDI_OBJ_* values, the types Wine stores in the table; cursor and icon
    // images show up as type 0x09.
    switch (type) {
    case 0x01: return "dc";
    case 0x04: return "region";
    case 0x05: return "bitmap";
    case 0x08: return "palette";
    case 0x0a: return "font";
    case 0x10: return "brush";
    case 0x30: return "pen";
    case 0x50: return "extpen";
    default: {
        char name[16];
        std::snprintf(name, sizeof name, "type_%02x", type);
        return name;
    }
    }
}

}  // namespace

std::optional<std::wstring> current_directory(HANDLE process, std::string& error) {
    auto peb = peb_address(process, error);
    if (!peb) return std::nullopt;
    std::uintptr_t params = 0;
    UNICODE_STRING dos_path{};
    if (!read(process, *peb + kPebProcessParameters, params) || !params ||
        !read(process, params + kParamsCurrentDirectory, dos_path)) {
        error = "cannot read the process parameters";
        return std::nullopt;
    }
    std::wstring path(dos_path.Length / sizeof(wchar_t), L'\0');
    SIZE_T got = 0;
    if (!path.empty() &&
        (!ReadProcessMemory(process, dos_path.Buffer, path.data(), dos_path.Length, &got) || got != dos_path.Length)) {
        error = "cannot read the current directory text";
        return std::nullopt;
    }
    return path;
}

std::optional<GdiCount> gdi_objects(HANDLE process, std::string& error) {
    auto peb = peb_address(process, error);
    if (!peb) return std::nullopt;
    std::uintptr_t table = 0;
    if (!read(process, *peb + kPebGdiSharedHandleTable, table) || !table) {
        error = "the process has no GDI handle table";
        return std::nullopt;
    }
    std::vector<GdiEntry> entries(kGdiMaxHandles);
    SIZE_T got = 0;
    if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                           entries.size() * sizeof(GdiEntry), &got) ||
        got != entries.size() * sizeof(GdiEntry)) {
        error = "cannot read the GDI handle table";
        return std::nullopt;
    }
    GdiCount count;
    for (const GdiEntry& e : entries) {
        if (e.type == 0 || (e.ext_type_and_stock & 0x80)) continue;
        ++count.total;
        ++count.by_type[gdi_type_name(e.type)];
    }
    return count;
}

std::optional<std::uint64_t> private_committed_bytes(HANDLE process) {
    std::uint64_t total = 0;
    MEMORY_BASIC_INFORMATION mbi{};
    const char* address = nullptr;
    bool any = false;
    while (VirtualQueryEx(process, address, &mbi, sizeof mbi) == sizeof mbi) {
        any = true;
        if (mbi.State == MEM_COMMIT && mbi.Type == MEM_PRIVATE) total += mbi.RegionSize;
        const char* next = static_cast<const char*>(mbi.BaseAddress) + mbi.RegionSize;
        if (next <= address) break;
        address = next;
    }
    if (!any) return std::nullopt;
    return total;
}

}  // namespace probe
