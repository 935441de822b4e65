#include "gbk.h"

#include <windows.h>

namespace winapi {

std::wstring WidenGbk(std::string_view gbk) {
    constexpr UINT kGbkCodePage = 936;
    if (gbk.empty()) return {};
    const int size = static_cast<int>(gbk.size());
    const int units = MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), size, wide.data(), units);
    return wide;
}

} // namespace winapi
