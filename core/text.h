#pragma once
#include "heap.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace core {

// An owned, NUL-terminated byte string in the ANSI code page (GBK).
// The empty text holds no block at all: "no Text" and "" read the same.
class Text {
public:
    Text() = default;
    Text(Text&& other) noexcept;
    Text& operator=(Text&& other) noexcept;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { Release(); }

    static Text Copy(Heap& heap, std::string_view bytes);
    // The parts one after the other; empty parts add nothing.
    static Text Concat(Heap& heap, std::initializer_list<std::string_view> parts);

    bool IsMissing() const { return bytes_ == nullptr; }
    const char* CStr() const { return bytes_ ? bytes_ : ""; }
    std::string_view View() const { return {CStr(), length_}; }
    std::size_t Length() const { return length_; }

    void Release() noexcept;

private:
    Heap* heap_ = nullptr;
    char* bytes_ = nullptr;
    std::size_t length_ = 0;
};

} // namespace core
