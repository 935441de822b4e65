#pragma once
#include "core/external_function_table.h"

#include <cstddef>

namespace app {

// The two Windows functions the program reaches by name at their first call.
inline constexpr core::ExternalDeclaration kExternalFunctions[] = {
    {"", "MultiByteToWideChar"},
    {"shdocvw.dll", "DoFileDownload"},
};
inline constexpr std::size_t kMultiByteToWideChar = 0;
inline constexpr std::size_t kDoFileDownload = 1;

// Arguments of MultiByteToWideChar as the hand-off passes them.
inline constexpr std::uintptr_t kOemCodePage = 1;   // CP_OEMCP
inline constexpr std::uintptr_t kComposite = 2;     // MB_COMPOSITE
inline constexpr std::uintptr_t kUpToTerminatingZero = static_cast<std::uintptr_t>(-1);

} // namespace app
