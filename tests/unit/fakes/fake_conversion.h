#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace fakes {

// Stands in for MultiByteToWideChar: each byte becomes one UTF-16 unit (a
// single-byte code page), which keeps the expected results easy to write.
// Like the real function, with sourceLength -1 the terminating zero is
// converted too, and when the result does not fit the destination it writes
// as much as fits, no terminator, and returns 0.
int ConvertBytesToUnits(const char* source, int sourceLength, char16_t* destination, int destinationUnits);

// What ConvertBytesToUnits makes of a text, without the terminator.
std::u16string WidenBytes(std::string_view bytes);

} // namespace fakes
