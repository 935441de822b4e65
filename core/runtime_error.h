#pragma once
#include <string_view>

namespace core {

// Raising a run-time error shows the error box and ends the process; it never returns.
class RuntimeErrorSink {
public:
    [[noreturn]] virtual void RaiseRuntimeError(int number, std::string_view text) = 0;

protected:
    ~RuntimeErrorSink() = default;
};

} // namespace core
