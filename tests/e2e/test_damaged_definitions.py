"""Start-up with window definitions the program cannot use: the run-time
error box, no program window, and the error exit code."""

import unittest

import harness as h

BAD_DEFINITIONS_TEXT = "运行时出错!\r\n\r\n错误信息：载入窗口模板数据段出错!\r\n"
NO_START_WINDOW_TEXT = "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"


def damaged_copy(folder):
    """A copy of the tool whose stored definitions name an unknown control kind."""
    data = h.tool_exe().read_bytes()
    good, bad = b"kind = ButtonEx", b"kind = BuXXXnEx"
    if good not in data:
        raise AssertionError("the tool holds no 'kind = ButtonEx' definition line to damage")
    path = folder / "damaged.exe"
    path.write_bytes(data.replace(good, bad))
    return path


def press_enter(s, box):
    s.key("Return")


def click_ok(s, box):
    s.click(*h.centre(h.child(box, cls="Button")["rect"]))


class DamagedDefinitionsTest(h.ToolTestCase):

    def check_error_end(self, s, tool, text, close_box):
        box = tool.message_box()
        self.assert_error_box(s, box, text)
        # The box is all there is: no window of the program is shown.
        self.assertEqual([w["class"] for w in tool.visible_windows()], [h.MESSAGE_BOX_CLASS])
        self.assertTrue(tool.running(), "the process must wait for the box")
        close_box(s, box)
        self.assertEqual(tool.exit_code(timeout=10), h.ERROR_EXIT)

    def test_damaged_definitions_end_with_the_error_box(self):
        s = self.session()
        exe = damaged_copy(s.tmp)
        for close_box in [press_enter, click_ok]:
            with self.subTest(close_box=close_box.__name__):
                self.check_error_end(s, s.launch(exe), BAD_DEFINITIONS_TEXT, close_box)

    def test_missing_start_window_ends_with_the_error_box(self):
        s = self.session()
        self.check_error_end(s, s.launch(h.no_start_window_exe()), NO_START_WINDOW_TEXT, press_enter)


if __name__ == "__main__":
    unittest.main()
