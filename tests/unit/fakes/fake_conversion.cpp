#include "fake_conversion.h"

#include <cstring>

namespace fakes {

int ConvertBytesToUnits(const char* source, int sourceLength, char16_t* destination, int destinationUnits) {
    const std::size_t needed = sourceLength < 0 ? std::strlen(source) + 1 : static_cast<std::size_t>(sourceLength);
    if (destinationUnits == 0) return static_cast<int>(needed);  // a size query
    const std::size_t room = static_cast<std::size_t>(destinationUnits);
    const std::size_t written = needed < room ? needed : room;
    for (std::size_t i = 0; i < written; ++i) destination[i] = static_cast<unsigned char>(source[i]);
    return needed <= room ? static_cast<int>(needed) : 0;
}

std::u16string WidenBytes(std::string_view bytes) {
    std::u16string units;
    for (char byte : bytes) units += static_cast<char16_t>(static_cast<unsigned char>(byte));
    return units;
}

} // namespace fakes
