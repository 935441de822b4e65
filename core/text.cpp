#include "text.h"

#include <cstring>
#include <utility>

namespace core {

Text::Text(Text&& other) noexcept
    : heap_(std::exchange(other.heap_, nullptr)),
      bytes_(std::exchange(other.bytes_, nullptr)),
      length_(std::exchange(other.length_, 0)) {}

Text& Text::operator=(Text&& other) noexcept {
    if (this != &other) {
        Release();
        heap_ = std::exchange(other.heap_, nullptr);
        bytes_ = std::exchange(other.bytes_, nullptr);
        length_ = std::exchange(other.length_, 0);
    }
    return *this;
}

Text Text::Copy(Heap& heap, std::string_view bytes) {
    return Concat(heap, {bytes});
}

Text Text::Concat(Heap& heap, std::initializer_list<std::string_view> parts) {
    std::size_t length = 0;
    for (std::string_view part : parts) length += part.size();
    Text text;
    if (length == 0) return text;
    text.bytes_ = static_cast<char*>(heap.Allocate(length + 1));
    text.heap_ = &heap;
    text.length_ = length;
    char* out = text.bytes_;
    for (std::string_view part : parts) {
        if (part.empty()) continue;
        std::memcpy(out, part.data(), part.size());
        out += part.size();
    }
    *out = '\0';
    return text;
}

void Text::Release() noexcept {
    if (bytes_) heap_->Free(bytes_);
    heap_ = nullptr;
    bytes_ = nullptr;
    length_ = 0;
}

} // namespace core
