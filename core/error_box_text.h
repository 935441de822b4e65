#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// The body of the run-time error box: "运行时出错!" and an empty line, then the
// error number (only when it is not 0) and an empty line, then the error's text.
std::string BuildErrorBoxText(int number, std::string_view text);

// "分配 %d 字节内存失败!" for a request of that many bytes.
std::string AllocationFailureText(std::size_t bytes);

} // namespace core
