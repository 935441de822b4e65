#include "line_breaking.h"

namespace core {
namespace {

constexpr char32_t kSpace = U' ';

struct CodePoint {
    char32_t value = 0;
    std::size_t units = 1;
};

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A lone surrogate stands for itself, so damaged text still breaks somewhere.
CodePoint ReadCodePoint(std::u16string_view text, std::size_t at) {
    const char16_t first = text[at];
    if (IsHighSurrogate(first) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]))
        return {0x10000 + ((char32_t{first} - 0xD800) << 10) + (char32_t{text[at + 1]} - 0xDC00), 2};
    return {first, 1};
}

// The scripts that wrap between any two characters, as in a double-byte
// code page: ideographs, kana, Hangul and the full-width forms.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool MayNotStartLine(char32_t c) {
    constexpr std::u32string_view kClosing = U"!),.:;?]}~、。，．：；！？）］｝」』】〉》〕～…";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool MayNotEndLine(char32_t c) {
    constexpr std::u32string_view kOpening = U"([{（［｛「『【〈《〔";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool IsAsciiLetterOrDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool IsAddressSeparator(char32_t c) { return c == U'/' || c == U'?' || c == U'&' || c == U'-'; }

// Whether a line may wrap between `previous` and `current`.
bool MayWrapBetween(char32_t beforePrevious, char32_t previous, char32_t current) {
    if (current == kSpace) return false;  // after a run of spaces, not inside it
    if (previous == kSpace) return true;
    // Not inside "://": only a separator between two parts of an address.
    if (IsAddressSeparator(previous) && IsAsciiLetterOrDigit(beforePrevious) && IsAsciiLetterOrDigit(current))
        return true;
    if (!IsCjk(previous) && !IsCjk(current)) return false;
    return !MayNotStartLine(current) && !MayNotEndLine(previous);
}

struct MeasuredText {
    std::u16string_view text;
    std::span<const int> advances;

    int Width(std::size_t at, std::size_t units) const {
        int width = 0;
        for (std::size_t i = at; i < at + units && i < advances.size(); ++i) width += advances[i];
        return width;
    }
};

struct FittedLine {
    LineRange line;
    std::size_t next = 0;  // where the following line starts
};

// The longest line from `start` that fits, within one paragraph ending at `end`.
FittedLine FitLine(const MeasuredText& measured, std::size_t start, std::size_t end, int maxWidth) {
    int width = 0;                   // of [start, at), spaces at its end included
    std::size_t contentEnd = start;  // after the last character that is not a space
    FittedLine lastWrap{{start, start}, start};
    char32_t beforePrevious = 0;
    char32_t previous = 0;
    for (std::size_t at = start; at < end;) {
        const CodePoint current = ReadCodePoint(measured.text, at);
        if (contentEnd > start && MayWrapBetween(beforePrevious, previous, current.value))
            lastWrap = {{start, contentEnd}, at};
        const int advance = measured.Width(at, current.units);
        // Spaces never push a line over: at a wrap they are dropped.
        if (current.value != kSpace) {
            if (width + advance > maxWidth) {
                if (lastWrap.next > start) return lastWrap;
                // Nowhere to wrap: cut after the last character that fits; one
                // that fits nowhere gets a line of its own, so each line takes
                // at least one character.
                const std::size_t cut = contentEnd > start ? at : at + current.units;
                return {{start, cut}, cut};
            }
            contentEnd = at + current.units;
        }
        width += advance;
        beforePrevious = previous;
        previous = current.value;
        at += current.units;
    }
    return {{start, contentEnd}, end};
}

std::size_t ParagraphEnd(std::u16string_view text, std::size_t start) {
    const std::size_t found = text.find_first_of(u"\r\n", start);
    return found == std::u16string_view::npos ? text.size() : found;
}

// A wrapped line starts after the spaces at its wrap.
std::size_t SkipSpaces(std::u16string_view text, std::size_t at, std::size_t end) {
    while (at < end && text[at] == u' ') ++at;
    return at;
}

std::size_t AfterLineBreak(std::u16string_view text, std::size_t at) {
    if (at + 1 < text.size() && text[at] == u'\r' && text[at + 1] == u'\n') return at + 2;
    return at + 1;
}

} // namespace

std::vector<LineRange> BreakLines(std::u16string_view text, std::span<const int> advances, int maxWidth) {
    const MeasuredText measured{text, advances};
    std::vector<LineRange> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = ParagraphEnd(text, start);
        std::size_t lineStart = start;
        do {
            const FittedLine fitted = FitLine(measured, lineStart, end, maxWidth);
            lines.push_back(fitted.line);
            lineStart = SkipSpaces(text, fitted.next, end);
        } while (lineStart < end);
        start = AfterLineBreak(text, end);
    }
    return lines;
}

} // namespace core
