#pragma once
#include "fakes/fake_gui.h"

#include <gtest/gtest.h>

namespace support {

// The one message box that turns a pasted text away: the input message, no
// icon, an OK button only.
inline void ExpectInputRejectedBox(const fakes::FakeGui& gui) {
    ASSERT_EQ(gui.messageBoxes.size(), 1u);
    EXPECT_EQ(gui.messageBoxes[0].text, "请输入正确的附件ID~~~");
    EXPECT_EQ(gui.messageBoxes[0].title, "提示");
    EXPECT_EQ(gui.messageBoxes[0].style, 0u);
}

} // namespace support
