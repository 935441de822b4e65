"""Run-time error 6: a DoFileDownload that leaves the call stack other than
it found it. Only the 32-bit program can meet it: there the called function
removes its own arguments, and the program checks the stack after the call.
The system's shdocvw.dll is replaced by a double that removes no argument
(cdecl) or one more than it was passed."""

import unittest

import harness as h

DOWNLOAD = "点击下载"
INSTRUCTIONS = "使用说明"
STACK_ERROR_TEXT = ("运行时出错!\r\n\r\n"
                    "错误代码：6\r\n\r\n"
                    "错误信息：调用DLL命令后发现堆栈错误\r\n")


class StackErrorTest(h.ToolTestCase):

    def test_an_unbalanced_download_call_ends_with_error_6(self):
        for double in ["removes_no_argument", "removes_two_arguments"]:
            with self.subTest(double):
                s, tool, main, log = self.start_with_download_double(double)
                address = h.forum_address("123456")
                s.paste(address)
                h.wait_until(lambda: h.edit_text(tool.main_window()) == address, timeout=5,
                             what="the pasted text")
                s.click(*h.centre(h.child(main, text=DOWNLOAD)["rect"]))
                box = tool.message_box()
                self.assert_error_box(s, box, STACK_ERROR_TEXT)
                # The call itself went through; the check after it failed.
                self.assertEqual(h.download_lines(log), ["download " + h.download_address("123456")])

                # While the box shows, clicks on the main window start nothing.
                for text in [DOWNLOAD, INSTRUCTIONS]:
                    s.click(*h.point_clear_of(h.child(main, text=text)["rect"], box["rect"]))
                self.assert_stays_open(tool, seconds=1.5, shown=[main["hwnd"], box["hwnd"]])
                self.assertEqual(len(h.download_lines(log)), 1, "a second download started")

                tool.bring_to_front(box)
                s.click(*h.centre(h.child(box, cls="Button")["rect"]))
                self.assertEqual(tool.exit_code(timeout=10), h.ERROR_EXIT)


if __name__ == "__main__":
    unittest.main()
