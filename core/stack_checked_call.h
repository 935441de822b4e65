#pragma once
#include <cstdint>
#include <span>

namespace core {

struct CheckedCallResult {
    std::uintptr_t value = 0;
    // False when the callee left the stack pointer other than it found it, that
    // is, it removed more or fewer arguments than it was passed.
    bool stackBalanced = true;
};

inline constexpr std::size_t kMaxExternalArguments = 8;

// Calls function with the arguments in order, by the Windows API convention
// (the callee removes its arguments). On i386 the stack pointer is compared
// before the arguments are pushed and after the call, and put back either way;
// elsewhere there is one calling convention and the check always passes.
CheckedCallResult CallWithStackCheck(void* function, std::span<const std::uintptr_t> args);

} // namespace core
