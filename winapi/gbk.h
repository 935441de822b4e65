#pragma once
#include <string>
#include <string_view>

namespace winapi {

// The program's texts are GBK whatever the system's code page; they are
// widened once, where they meet a wide Win32 call.
std::wstring WidenGbk(std::string_view gbk);

} // namespace winapi
