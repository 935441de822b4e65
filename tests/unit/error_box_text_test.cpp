#include "support/bytes.h"
#include "support/case_name.h"

#include "core/error_box_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* name;
    int number;
    std::string text;
    std::string box;
};

const Case kErrorBoxCases[] = {
    {"NumberZeroHasNoCodeLine", 0, "载入窗口模板数据段出错!", "运行时出错!\r\n\r\n错误信息：载入窗口模板数据段出错!\r\n"},
    {"StartWindowFailure", 0, "载入启动窗口失败", "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"},
    {"MissingSubscript", 1, "数组成员引用下标超出定义范围",
     "运行时出错!\r\n\r\n错误代码：1\r\n\r\n错误信息：数组成员引用下标超出定义范围\r\n"},
    {"StackError", 6, "调用DLL命令后发现堆栈错误", "运行时出错!\r\n\r\n错误代码：6\r\n\r\n错误信息：调用DLL命令后发现堆栈错误\r\n"},
    {"NegativeNumberIsSigned", -3, "x", "运行时出错!\r\n\r\n错误代码：-3\r\n\r\n错误信息：x\r\n"},
    {"EmptyTextHasNoInformationLine", 6, "", "运行时出错!\r\n\r\n错误代码：6\r\n\r\n"},
    {"NothingButTheHeading", 0, "", "运行时出错!\r\n\r\n"},
};

class ErrorBoxText : public testing::TestWithParam<Case> {};

TEST_P(ErrorBoxText, IsBuiltLineByLine) {
    const Case& c = GetParam();
    EXPECT_EQ(core::BuildErrorBoxText(c.number, c.text), c.box);
}

INSTANTIATE_TEST_SUITE_P(Lines, ErrorBoxText, testing::ValuesIn(kErrorBoxCases), support::CaseName());

TEST(ErrorBoxText, BytesAreGbk) {
    EXPECT_EQ(support::Hex(core::BuildErrorBoxText(6, "")),
              "D4 CB D0 D0 CA B1 B3 F6 B4 ED 21 0D 0A 0D 0A "  // 运行时出错!
              "B4 ED CE F3 B4 FA C2 EB A3 BA 36 0D 0A 0D 0A");  // 错误代码：6
}

TEST(AllocationFailureText, NamesTheBytesAskedFor) {
    EXPECT_EQ(core::AllocationFailureText(2048), "分配 2048 字节内存失败!");
    EXPECT_EQ(core::AllocationFailureText(0), "分配 0 字节内存失败!");
    EXPECT_EQ(support::Hex(core::AllocationFailureText(7)),
              "B7 D6 C5 E4 20 37 20 D7 D6 BD DA C4 DA B4 E6 CA A7 B0 DC 21");
}

} // namespace
