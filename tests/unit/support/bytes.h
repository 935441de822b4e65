#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace support {

// "CC E1 CA BE": how a text's bytes are pinned in the tests.
inline std::string Hex(std::string_view bytes) {
    std::string hex;
    for (unsigned char byte : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X", byte);
        if (!hex.empty()) hex += ' ';
        hex += digits;
    }
    return hex;
}

// text, then as many copies of fill as make it `bytes` long.
inline std::string PaddedTo(std::string text, std::size_t bytes, char fill = 'x') {
    if (text.size() < bytes) text.append(bytes - text.size(), fill);
    return text;
}

} // namespace support
