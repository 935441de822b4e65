#include "piece_list.h"

#include <new>
#include <utility>

namespace core {
namespace {

// Calls onPiece(piece) for each piece, in order.
template <class OnPiece>
void ScanPieces(std::string_view text, std::string_view delimiter, OnPiece&& onPiece) {
    const std::size_t size = text.size();
    std::size_t cursor = 0;
    std::size_t pieceStart = 0;
    // The loop needs a whole delimiter ahead, so a pair step never passes the end.
    while (!delimiter.empty() && size - cursor >= delimiter.size()) {
        if (text.compare(cursor, delimiter.size(), delimiter) == 0) {
            onPiece(text.substr(pieceStart, cursor - pieceStart));
            cursor += delimiter.size();
            pieceStart = cursor;
        } else if (static_cast<unsigned char>(text[cursor]) >= 0x80) {
            cursor += 2;
        } else {
            cursor += 1;
        }
    }
    if (pieceStart < size) onPiece(text.substr(pieceStart));
}

} // namespace

PieceList::PieceList(PieceList&& other) noexcept
    : heap_(std::exchange(other.heap_, nullptr)),
      pieces_(std::exchange(other.pieces_, nullptr)),
      count_(std::exchange(other.count_, 0)) {}

PieceList& PieceList::operator=(PieceList&& other) noexcept {
    if (this != &other) {
        Release();
        heap_ = std::exchange(other.heap_, nullptr);
        pieces_ = std::exchange(other.pieces_, nullptr);
        count_ = std::exchange(other.count_, 0);
    }
    return *this;
}

PieceList PieceList::Split(Heap& heap, std::string_view text, std::string_view delimiter) {
    std::size_t count = 0;
    ScanPieces(text, delimiter, [&](std::string_view) { ++count; });

    PieceList list;
    if (count == 0) return list;
    void* storage = heap.Allocate(count * sizeof(Text));
    list.heap_ = &heap;
    list.pieces_ = static_cast<Text*>(storage);
    for (std::size_t i = 0; i < count; ++i) new (&list.pieces_[i]) Text();
    list.count_ = count;

    std::size_t next = 0;
    ScanPieces(text, delimiter, [&](std::string_view piece) {
        list.pieces_[next++] = Text::Copy(heap, piece);
    });
    return list;
}

void PieceList::Release() noexcept {
    if (pieces_) {
        for (std::size_t i = 0; i < count_; ++i) pieces_[i].~Text();
        heap_->Free(pieces_);
    }
    heap_ = nullptr;
    pieces_ = nullptr;
    count_ = 0;
}

} // namespace core
