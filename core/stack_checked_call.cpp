#include "stack_checked_call.h"

#include <cstdlib>

namespace core {

#if defined(__i386__)

CheckedCallResult CallWithStackCheck(void* function, std::span<const std::uintptr_t> args) {
    std::uint32_t result = 0;
    std::uint32_t before = 0;
    std::uint32_t after = 0;
    std::uint32_t count = static_cast<std::uint32_t>(args.size());
    const std::uintptr_t* values = args.data();
    // Registers only once pushing starts: a memory operand may be addressed
    // relative to the stack pointer that the pushes move. esi keeps the
    // position before the arguments; the callee must preserve it.
    asm volatile(
        "movl %%esp, %%esi\n\t"
        "1:\n\t"
        "testl %%ecx, %%ecx\n\t"
        "jz 2f\n\t"
        "pushl -4(%[values],%%ecx,4)\n\t"
        "decl %%ecx\n\t"
        "jmp 1b\n\t"
        "2:\n\t"
        "call *%[function]\n\t"
        "movl %%esp, %%edx\n\t"
        "movl %%esi, %%esp\n\t"
        : "=a"(result), "=d"(after), "=S"(before), "+c"(count)
        : [function] "D"(function), [values] "b"(values)
        : "memory", "cc");
    return {result, before == after};
}

#else

CheckedCallResult CallWithStackCheck(void* function, std::span<const std::uintptr_t> args) {
    using U = std::uintptr_t;
    const U* a = args.data();
    switch (args.size()) {
    case 0: return {reinterpret_cast<U (*)()>(function)(), true};
    case 1: return {reinterpret_cast<U (*)(U)>(function)(a[0]), true};
    case 2: return {reinterpret_cast<U (*)(U, U)>(function)(a[0], a[1]), true};
    case 3: return {reinterpret_cast<U (*)(U, U, U)>(function)(a[0], a[1], a[2]), true};
    case 4: return {reinterpret_cast<U (*)(U, U, U, U)>(function)(a[0], a[1], a[2], a[3]), true};
    case 5: return {reinterpret_cast<U (*)(U, U, U, U, U)>(function)(a[0], a[1], a[2], a[3], a[4]), true};
    case 6:
        return {reinterpret_cast<U (*)(U, U, U, U, U, U)>(function)(a[0], a[1], a[2], a[3], a[4], a[5]), true};
    case 7:
        return {reinterpret_cast<U (*)(U, U, U, U, U, U, U)>(function)(a[0], a[1], a[2], a[3], a[4], a[5], a[6]),
                true};
    case 8:
        return {reinterpret_cast<U (*)(U, U, U, U, U, U, U, U)>(function)(a[0], a[1], a[2], a[3], a[4], a[5], a[6],
                                                                          a[7]),
                true};
    default: std::abort();  // no declared function takes more
    }
}

#endif

} // namespace core
