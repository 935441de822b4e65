#pragma once
#include <windows.h>

#include <utility>

namespace winapi {

// One movable, non-copyable owner per handle kind.
template <class Handle, class Traits>
class Unique {
public:
    Unique() = default;
    explicit Unique(Handle handle) : handle_(handle) {}
    Unique(Unique&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
    Unique& operator=(Unique&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.handle_, Handle{}));
        return *this;
    }
    Unique(const Unique&) = delete;
    Unique& operator=(const Unique&) = delete;
    ~Unique() { Reset(); }

    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }
    Handle Release() { return std::exchange(handle_, Handle{}); }
    void Reset(Handle handle = Handle{}) {
        if (handle_ != Handle{}) Traits::Close(handle_);
        handle_ = handle;
    }

private:
    Handle handle_{};
};

struct WindowTraits {
    static void Close(HWND window) {
        if (IsWindow(window)) DestroyWindow(window);
    }
};
struct GdiObjectTraits {
    static void Close(HGDIOBJ object) { DeleteObject(object); }
};
struct MemoryDcTraits {
    static void Close(HDC dc) { DeleteDC(dc); }
};
struct ModuleTraits {
    static void Close(HMODULE module) { FreeLibrary(module); }
};

using UniqueWindow = Unique<HWND, WindowTraits>;
using UniqueFont = Unique<HFONT, GdiObjectTraits>;
using UniqueBrush = Unique<HBRUSH, GdiObjectTraits>;
using UniquePen = Unique<HPEN, GdiObjectTraits>;
using UniqueBitmap = Unique<HBITMAP, GdiObjectTraits>;
using UniqueMemoryDc = Unique<HDC, MemoryDcTraits>;
using UniqueModule = Unique<HMODULE, ModuleTraits>;

// Selects an object into a DC for a scope and puts the previous one back.
class SelectGuard {
public:
    SelectGuard(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~SelectGuard() { SelectObject(dc_, previous_); }
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace winapi
