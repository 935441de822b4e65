#include "error_box_text.h"

namespace core {

std::string BuildErrorBoxText(int number, std::string_view text) {
    std::string box = "运行时出错!\r\n\r\n";
    if (number != 0) {
        box += "错误代码：";
        box += std::to_string(number);
        box += "\r\n\r\n";
    }
    if (!text.empty()) {
        box += "错误信息：";
        box += text;
        box += "\r\n";
    }
    return box;
}

std::string AllocationFailureText(std::size_t bytes) {
    return "分配 " + std::to_string(bytes) + " 字节内存失败!";
}

} // namespace core
