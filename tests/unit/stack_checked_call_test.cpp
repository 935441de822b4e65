#include "support/case_name.h"

#include "core/stack_checked_call.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The Windows API convention: the callee removes its arguments. Elsewhere
// there is one convention and the attribute would only draw a warning.
#if defined(__i386__)
#define WINAPI_CALL __attribute__((stdcall))
#else
#define WINAPI_CALL
#endif

namespace {

using U = std::uintptr_t;

std::vector<U> gReceived;

[[gnu::noinline]] U WINAPI_CALL TakesNone() {
    gReceived = {};
    return 42;
}
[[gnu::noinline]] U WINAPI_CALL TakesOne(U a) {
    gReceived = {a};
    return a + 1;
}
[[gnu::noinline]] U WINAPI_CALL TakesSix(U a, U b, U c, U d, U e, U f) {
    gReceived = {a, b, c, d, e, f};
    return 0x600D;
}
[[gnu::noinline]] U WINAPI_CALL TakesEight(U a, U b, U c, U d, U e, U f, U g, U h) {
    gReceived = {a, b, c, d, e, f, g, h};
    return static_cast<U>(-1);
}

struct BalancedCase {
    const char* name;
    void* function;
    std::vector<U> args;
    U result;
};

const BalancedCase kBalancedCases[] = {
    {"NoArguments", reinterpret_cast<void*>(&TakesNone), {}, 42},
    {"OneArgumentLikeDoFileDownload", reinterpret_cast<void*>(&TakesOne), {0x1234}, 0x1235},
    {"SixArgumentsLikeMultiByteToWideChar", reinterpret_cast<void*>(&TakesSix), {1, 2, 0xA000, U(-1), 0xB000, 1024},
     0x600D},
    {"EightArgumentsAtMost", reinterpret_cast<void*>(&TakesEight), {1, 2, 3, 4, 5, 6, 7, 8}, U(-1)},
};

class StackCheckedCall : public testing::TestWithParam<BalancedCase> {};

TEST_P(StackCheckedCall, PassesArgumentsInOrderAndTheResultBack) {
    const BalancedCase& c = GetParam();
    gReceived = {0xDEAD};

    const core::CheckedCallResult result = core::CallWithStackCheck(c.function, c.args);

    EXPECT_TRUE(result.stackBalanced);
    EXPECT_EQ(result.value, c.result);
    EXPECT_EQ(gReceived, c.args);
}

INSTANTIATE_TEST_SUITE_P(Balanced, StackCheckedCall, testing::ValuesIn(kBalancedCases), support::CaseName());

#if defined(__i386__)

// Declared with more parameters than the call passes: it removes too much.
// It must not touch the parameter it was never given.
[[gnu::noinline]] U WINAPI_CALL DeclaresFour(U a, U b, U c, U /*never passed*/) { return a + b + c; }
// Declared with fewer: it leaves one argument behind.
[[gnu::noinline]] U WINAPI_CALL DeclaresTwo(U a, U b) { return a + b; }
// The C convention: the callee removes nothing.
[[gnu::noinline]] U __attribute__((cdecl)) CallerCleansUp(U a, U b) { return a * b; }

struct UnbalancedCase {
    const char* name;
    void* function;
    std::vector<U> args;
};

const UnbalancedCase kUnbalancedCases[] = {
    {"CalleeRemovesMoreThanPassed", reinterpret_cast<void*>(&DeclaresFour), {1, 2, 3}},
    {"CalleeRemovesFewerThanPassed", reinterpret_cast<void*>(&DeclaresTwo), {1, 2, 3}},
    {"CalleeRemovesNothing", reinterpret_cast<void*>(&CallerCleansUp), {6, 7}},
};

class UnbalancedStack : public testing::TestWithParam<UnbalancedCase> {};

TEST_P(UnbalancedStack, IsReportedAndThePointerPutBack) {
    const UnbalancedCase& c = GetParam();
    volatile U sentinel = 0x5EA1;

    const core::CheckedCallResult result = core::CallWithStackCheck(c.function, c.args);

    EXPECT_FALSE(result.stackBalanced);
    // With the stack pointer off, neither the locals nor a further call would survive.
    EXPECT_EQ(sentinel, 0x5EA1u);
    const std::vector<U> one = {9};
    const core::CheckedCallResult next = core::CallWithStackCheck(reinterpret_cast<void*>(&TakesOne), one);
    EXPECT_TRUE(next.stackBalanced);
    EXPECT_EQ(next.value, 10u);
}

TEST(UnbalancedStack, ResultStillComesBack) {
    const std::vector<U> args = {6, 7};
    EXPECT_EQ(core::CallWithStackCheck(reinterpret_cast<void*>(&CallerCleansUp), args).value, 42u);
}

INSTANTIATE_TEST_SUITE_P(I386, UnbalancedStack, testing::ValuesIn(kUnbalancedCases), support::CaseName());

#endif

} // namespace
