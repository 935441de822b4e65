#include "support/bytes.h"
#include "support/case_name.h"

#include "app/texts.h"
#include "core/external_function_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* name;
    std::string text;
    const char* hex;
};

// Pinned from `iconv -f UTF-8 -t GBK`: the texts must reach Windows in code page 936.
const Case kProgramTexts[] = {
    {"InputRejectedText", app::kInputRejectedText,
     "C7 EB CA E4 C8 EB D5 FD C8 B7 B5 C4 B8 BD BC FE 49 44 7E 7E 7E"},
    {"InputRejectedTitle", app::kInputRejectedTitle, "CC E1 CA BE"},
    {"EditBoxName", std::string(app::kAddressEditBox), "B1 E0 BC AD BF F2 45 58 31"},
    {"MissingExportText", core::MissingExportText({"a.dll", "F"}),
     "CE DE B7 A8 D5 D2 B5 BD D6 B8 B6 A8 44 4C 4C BF E2 CE C4 BC FE A1 B0 61 2E 64 6C 6C A1 B1 "
     "D6 D0 B5 C4 CA E4 B3 F6 C3 FC C1 EE A1 B0 46 A1 B1"},
    {"MissingSystemExportText", core::MissingExportText({"", "F"}),
     "CE DE B7 A8 D5 D2 B5 BD D6 B8 B6 A8 44 4C 4C BF E2 CE C4 BC FE D6 D0 B5 C4 CA E4 B3 F6 C3 FC C1 EE A1 B0 46 A1 "
     "B1"},
};

class GbkText : public testing::TestWithParam<Case> {};

TEST_P(GbkText, HasItsCodePage936Bytes) { EXPECT_EQ(support::Hex(GetParam().text), GetParam().hex); }

INSTANTIATE_TEST_SUITE_P(Pinned, GbkText, testing::ValuesIn(kProgramTexts), support::CaseName());

} // namespace
