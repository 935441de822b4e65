#include "remote.h"

#include <winternl.h>

#include <cstdio>
#include <vector>

namespace probe {
namespace {

// Where a PEB keeps what the probe reads. mingw's winternl.h only declares a
// truncated PEB, so the offsets are spelled out: 64-bit first, then the
// 32-bit PEB that a WoW64 process keeps beside its 64-bit one (the one its
// own 32-bit code updates, SetCurrentDirectory included).
struct PebLayout {
    bool pointers32;                      // pointers inside are 32-bit
    std::uintptr_t processParameters;
    std::uintptr_t gdiSharedHandleTable;
    std::uintptr_t currentDirectory;      // RTL_USER_PROCESS_PARAMETERS: CURDIR.DosPath
};
constexpr PebLayout kPeb64{false, 0x20, 0xF8, 0x38};
constexpr PebLayout kPeb32{true, 0x10, 0x94, 0x24};
constexpr PROCESSINFOCLASS kProcessWow64Information = static_cast<PROCESSINFOCLASS>(26);

struct Peb {
    std::uintptr_t address;
    const PebLayout* layout;
    std::uintptr_t peb64;  // the process's 64-bit PEB, the same block for a 64-bit process
};

// One entry of the GDI handle table (GDI_HANDLE_ENTRY: 24 bytes for either
// bitness, its pointers are stored as 64-bit values).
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

NtQueryInformationProcessFn query_information() {
    return reinterpret_cast<NtQueryInformationProcessFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
}

template <class T>
bool read(HANDLE process, std::uintptr_t address, T& out) {
    SIZE_T got = 0;
    return ReadProcessMemory(process, reinterpret_cast<const void*>(address), &out, sizeof out, &got) &&
           got == sizeof out;
}

// A pointer stored in the target's memory, 32 or 64 bits wide.
bool read_pointer(HANDLE process, std::uintptr_t address, bool pointers32, std::uintptr_t& out) {
    if (!pointers32) return read(process, address, out);
    std::uint32_t value = 0;
    if (!read(process, address, value)) return false;
    out = value;
    return true;
}

// A 32-bit PEB is recognised by its process parameters: a block whose
// MaximumLength and Length fields (its first two) give a sane size.
bool looks_like_peb32(HANDLE process, std::uintptr_t address) {
    std::uintptr_t params = 0;
    std::uint32_t lengths[2] = {};
    if (!address || !read_pointer(process, address + kPeb32.processParameters, true, params) || !params ||
        !read(process, params, lengths))
        return false;
    return lengths[1] >= 0x290 && lengths[1] <= lengths[0] && lengths[0] < 0x100000;
}

// The 32-bit PEB of a WoW64 process. Windows hands its address out as the
// ProcessWow64Information value; Wine answers 1 there and keeps the 32-bit
// PEB one page after the 64-bit one.
std::optional<std::uintptr_t> peb32_address(HANDLE process, std::uintptr_t peb64) {
    ULONG_PTR wow64 = 0;
    auto query = query_information();
    if (query && query(process, kProcessWow64Information, &wow64, sizeof wow64, nullptr) == 0 && wow64 > 1 &&
        looks_like_peb32(process, wow64))
        return wow64;
    for (std::uintptr_t candidate : {peb64 + 0x1000, peb64})
        if (looks_like_peb32(process, candidate)) return candidate;
    return std::nullopt;
}

std::optional<Peb> peb_of(HANDLE process, std::string& error) {
    auto query = query_information();
    PROCESS_BASIC_INFORMATION info{};
    if (!query || query(process, ProcessBasicInformation, &info, sizeof info, nullptr) != 0) {
        error = "NtQueryInformationProcess failed";
        return std::nullopt;
    }
    const auto peb64 = reinterpret_cast<std::uintptr_t>(info.PebBaseAddress);
    BOOL wow64 = FALSE;
    if (!IsWow64Process(process, &wow64) || !wow64) return Peb{peb64, &kPeb64, peb64};
    if (auto peb32 = peb32_address(process, peb64)) return Peb{*peb32, &kPeb32, peb64};
    error = "cannot find the 32-bit PEB of the WoW64 process";
    return std::nullopt;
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
    auto peb = peb_of(process, error);
    if (!peb) return std::nullopt;
    const PebLayout& layout = *peb->layout;
    std::uintptr_t params = 0;
    std::uint16_t length = 0;
    std::uintptr_t buffer = 0;
    // UNICODE_STRING: Length, MaximumLength, then the buffer pointer aligned to its size.
    const std::uintptr_t bufferOffset = layout.pointers32 ? 4 : 8;
    if (!read_pointer(process, peb->address + layout.processParameters, layout.pointers32, params) || !params ||
        !read(process, params + layout.currentDirectory, length) ||
        !read_pointer(process, params + layout.currentDirectory + bufferOffset, layout.pointers32, buffer)) {
        error = "cannot read the process parameters";
        return std::nullopt;
    }
    std::wstring path(length / sizeof(wchar_t), L'\0');
    SIZE_T got = 0;
    if (!path.empty() &&
        (!ReadProcessMemory(process, reinterpret_cast<const void*>(buffer), path.data(), length, &got) ||
         got != length)) {
        error = "cannot read the current directory text";
        return std::nullopt;
    }
    return path;
}

// The GDI handle table as the PEB points to it. A WoW64 process's 32-bit
// GDI code fills in its 32-bit PEB; the 64-bit one is the fallback.
std::optional<std::uintptr_t> gdi_table(HANDLE process, const Peb& peb) {
    std::uintptr_t table = 0;
    if (read_pointer(process, peb.address + peb.layout->gdiSharedHandleTable, peb.layout->pointers32, table) && table)
        return table;
    if (peb.layout->pointers32 && read(process, peb.peb64 + kPeb64.gdiSharedHandleTable, table) && table)
        return table;
    return std::nullopt;
}

std::optional<GdiCount> gdi_objects(HANDLE process, std::string& error) {
    auto peb = peb_of(process, error);
    if (!peb) return std::nullopt;
    auto table = gdi_table(process, *peb);
    if (!table) {
        error = "the process has no GDI handle table";
        return std::nullopt;
    }
    std::vector<GdiEntry> entries(kGdiMaxHandles);
    SIZE_T got = 0;
    if (!ReadProcessMemory(process, reinterpret_cast<const void*>(*table), entries.data(),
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
