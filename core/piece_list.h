#pragma once
#include "heap.h"
#include "text.h"

#include <cstddef>
#include <string_view>

namespace core {

// The pieces of a text split at a delimiter, numbered from 1. Each piece is a
// Text of its own, owned by the list; an empty piece is the empty Text.
class PieceList {
public:
    PieceList() = default;
    PieceList(PieceList&& other) noexcept;
    PieceList& operator=(PieceList&& other) noexcept;
    PieceList(const PieceList&) = delete;
    PieceList& operator=(const PieceList&) = delete;
    ~PieceList() { Release(); }

    // Delimiters are matched byte for byte, case-sensitive. A byte of 0x80 or
    // more on which the scan lands is taken together with the byte after it, so
    // a match never starts on the second byte of a double-byte character. An
    // empty piece after a final delimiter is dropped; the others stay.
    static PieceList Split(Heap& heap, std::string_view text, std::string_view delimiter);

    std::size_t Count() const { return count_; }
    // number runs from 1 to Count().
    const Text& Piece(std::size_t number) const { return pieces_[number - 1]; }

    // Pieces first to last, then the list's own storage.
    void Release() noexcept;

private:
    Heap* heap_ = nullptr;
    Text* pieces_ = nullptr;
    std::size_t count_ = 0;
};

} // namespace core
