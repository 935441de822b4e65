#pragma once
#include <fstream>
#include <iterator>
#include <string>

namespace support {

// The window definitions as the build stores them (GBK), read whole.
inline std::string ReadStoredFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string StoredDefinitions() { return ReadStoredFile(WINDOW_DEFINITIONS_FILE); }

} // namespace support
