#pragma once
#include "core/runtime_error.h"

#include <string>
#include <string_view>

namespace fakes {

// Thrown where the real GUI layer would show the run-time error box and end the process.
struct RuntimeErrorRaised {
    int number;
    std::string text;
};

class ThrowingErrors final : public core::RuntimeErrorSink {
public:
    [[noreturn]] void RaiseRuntimeError(int number, std::string_view text) override {
        throw RuntimeErrorRaised{number, std::string(text)};
    }
};

} // namespace fakes
