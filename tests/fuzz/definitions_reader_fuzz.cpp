// The window definitions reader on arbitrary bytes: it may refuse them, but it
// never crashes, and what it accepts is whole.
#include "core/definition_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = std::make_unique<char[]>(size);
    if (size > 0) std::memcpy(bytes.get(), data, size);

    const core::DefinitionReadResult result = core::ReadWindowDefinitions({bytes.get(), size});

    if (!result.Ok() && !result.windows.empty()) std::abort();
    for (const core::WindowDefinition& window : result.windows) {
        if (window.name.empty() || window.width <= 0 || window.height <= 0) std::abort();
        for (const core::ControlDefinition& control : window.controls) {
            if (control.name.empty() || control.rect.width < 0 || control.rect.height < 0) std::abort();
        }
    }
    return 0;
}
