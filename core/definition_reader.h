#pragma once
#include "window_definition.h"

#include <string>
#include <string_view>
#include <vector>

namespace core {

struct DefinitionReadResult {
    std::vector<WindowDefinition> windows;
    std::string error;  // empty when the data was read whole
    int line = 0;       // where the data went wrong
    bool Ok() const { return error.empty(); }
};

// Reads the stored window definitions: sections "[window]", "[settings]" and
// "[control]" of "key = value" lines, texts in GBK with \r \n \\ escapes, and
// a last line "[end]".
// Anything unexpected (an unknown key or section, a bad number, a missing
// field, a duplicate) fails the whole read: damaged data never yields a window.
DefinitionReadResult ReadWindowDefinitions(std::string_view data);

} // namespace core
