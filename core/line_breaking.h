#pragma once
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace core {

// One line of a wrapped text: the UTF-16 code units [begin, end) of the text,
// without its line break and without the spaces at which it was wrapped.
struct LineRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const LineRange&) const = default;
};

// Breaks a text into lines no wider than `maxWidth`, the way a label wraps:
// - CR LF (or a lone CR or LF) always ends a line; a break right after
//   another leaves an empty line, a break at the very end adds none;
// - a line may wrap after spaces, which are then not part of either line,
//   on either side of a CJK character (but not before closing punctuation
//   or after opening punctuation), and after a / ? & or - that stands
//   between two letters or digits, so an address wraps at its parts;
// - a run with no such place that is wider than the line is cut after the
//   last character that fits; a character wider than the line gets a line
//   of its own. A surrogate pair is never split.
// `advances` holds the width of each code unit of `text` (both units of a
// surrogate pair together make the character's width); units without one
// count as 0 wide. Spaces at the end of a line are not part of it.
std::vector<LineRange> BreakLines(std::u16string_view text, std::span<const int> advances, int maxWidth);

} // namespace core
