"""The hand-off of the download address to DoFileDownload of shdocvw.dll.
Wine's own DoFileDownload does nothing, so a recording double is installed
as the system's shdocvw.dll; it logs "attach" when it is loaded, "detach"
when it is released and "download <address>" for each call."""

import shutil
import unittest

import harness as h

DOWNLOAD = "点击下载"
INSTRUCTIONS = "使用说明"
NO_EXPORT_TEXT = ("运行时出错!\r\n\r\n"
                  "错误信息：无法找到指定DLL库文件“shdocvw.dll”中的输出命令“DoFileDownload”\r\n")
# The conversion buffer holds 1024 UTF-16 units with the terminating zero.
LONGEST_ADDRESS = 1023


class HandOffTest(h.ToolTestCase):

    def request(self, s, tool, main, text):
        """Pastes text into the empty edit box and clicks the download button."""
        s.paste(text)
        h.wait_until(lambda: h.edit_text(tool.main_window()) == text, timeout=5, what="the pasted text")
        s.click(*h.centre(h.child(main, text=DOWNLOAD)["rect"]))

    def test_the_attachment_number_goes_into_the_download_address(self):
        host = h.build_constant("FORUM_HOST")
        # (what, pasted text, attachment number that is handed on); every
        # text is long enough for the length check.
        cases = [
            ("as the instructions window shows it", h.forum_address("123456"), "123456"),
            ("A aid= B aid= C", f"http://{host}/job.php?action=download&aid=2024&aid=99", "2024&"),
            ("A aid= aid= C", f"http://{host}/job.php?action=download&aid=aid=123456", ""),
            # Taken as it stands, double-byte characters converted as GBK.
            ("Chinese, a space and &", h.forum_address("附件 12&x=1"), "附件 12&x=1"),
        ]
        s = self.session()
        s.install_system_dll(h.shdocvw_double("system"))
        for number, (what, text, attachment) in enumerate(cases):
            with self.subTest(what):
                log = s.tmp / f"download-{number}.log"
                tool = s.launch(h.tool_exe(), env=h.download_env(log))
                main = tool.main_window()
                self.request(s, tool, main, text)
                h.wait_until(lambda: h.download_lines(log), timeout=10, what="the hand-off")
                self.assert_stays_open(tool, seconds=0.5)
                s.key("Escape")
                self.assertEqual(tool.exit_code(timeout=10), 0)
                self.assertEqual(h.download_lines(log), ["download " + h.download_address(attachment)])

    def test_two_requests_load_the_library_once(self):
        s, tool, main, log = self.start_with_download_double()
        self.assertEqual(h.log_lines(log), [], "shdocvw.dll is loaded before any request")
        self.request(s, tool, main, h.forum_address("123456"))
        h.wait_log_lines(log, 2)
        s.click(*h.apart(h.child(main, text=DOWNLOAD)["rect"])[0])
        h.wait_log_lines(log, 3)
        s.key("Escape")
        self.assertEqual(tool.exit_code(timeout=10), 0)
        line = "download " + h.download_address("123456")
        self.assertEqual(h.log_lines(log), ["attach", line, line, "detach"])

    def test_a_shdocvw_dll_beside_the_program_is_never_loaded(self):
        s = self.session()
        s.install_system_dll(h.shdocvw_double("system"))
        folder = s.drive_c() / "e2e" / "tool"
        folder.mkdir(parents=True)
        shutil.copy2(h.tool_exe(), folder)
        shutil.copy2(h.shdocvw_double("planted"), folder)
        log, planted_log = s.tmp / "download.log", s.tmp / "planted.log"
        tool = s.launch(r"C:\e2e\tool" + "\\" + h.tool_exe().name, env=h.download_env(log, planted_log))
        main = tool.main_window()
        self.request(s, tool, main, h.forum_address("123456"))
        h.wait_until(lambda: h.download_lines(log), timeout=10, what="the hand-off")
        s.key("Escape")
        self.assertEqual(tool.exit_code(timeout=10), 0)
        self.assertEqual(h.download_lines(log), ["download " + h.download_address("123456")],
                         "the system's shdocvw.dll was not the one used")
        self.assertFalse(planted_log.exists(), f"the planted copy was loaded: {h.log_lines(planted_log)}")

    def test_a_system_library_without_the_function_ends_with_the_error_box(self):
        s, tool, main, log = self.start_with_download_double("without_export")
        self.request(s, tool, main, h.forum_address("123456"))
        box = tool.message_box()
        self.assert_error_box(s, box, NO_EXPORT_TEXT)
        logged = h.log_lines(log)

        # The box leaves the main window enabled, but its clicks must run nothing.
        for text in [DOWNLOAD, INSTRUCTIONS]:
            s.click(*h.point_clear_of(h.child(main, text=text)["rect"], box["rect"]))
        h.wait_until(lambda: tool.focus()["foreground"] == main["hwnd"], timeout=5,
                     what="the clicked main window to come to the front")
        # No second box and no instructions window.
        self.assert_stays_open(tool, seconds=1.5, shown=[main["hwnd"], box["hwnd"]])
        self.assertEqual(h.log_lines(log), logged, "the double was called again")

        # Closing the main window meanwhile does not make it a normal end.
        s.click(main["close_button"]["x"], main["close_button"]["y"])
        h.wait_until(lambda: [w["hwnd"] for w in tool.visible_windows()] == [box["hwnd"]], timeout=10,
                     what="the main window to close and leave the box")
        tool.bring_to_front(box)
        s.click(*h.centre(h.child(box, cls="Button")["rect"]))
        self.assertEqual(tool.exit_code(timeout=10), h.ERROR_EXIT)

    def test_an_address_too_long_for_the_conversion_buffer_is_not_handed_over(self):
        prefix = len(h.download_address(""))
        # (address length, handed over?)
        cases = [(LONGEST_ADDRESS, True), (LONGEST_ADDRESS + 1, False)]
        s = self.session()
        s.install_system_dll(h.shdocvw_double("system"))
        for length, handed_over in cases:
            with self.subTest(address_length=length):
                attachment = "9" * (length - prefix)
                log = s.tmp / f"download-{length}.log"
                tool = s.launch(h.tool_exe(), env=h.download_env(log))
                main = tool.main_window()
                self.request(s, tool, main, h.forum_address(attachment))
                if handed_over:
                    h.wait_until(lambda: h.download_lines(log), timeout=10, what="the hand-off")
                    self.assertEqual(h.download_lines(log), ["download " + h.download_address(attachment)])
                else:
                    box = tool.message_box()
                    self.assertEqual((box["message_box"]["text"], box["message_box"]["title"]),
                                     (h.INPUT_MESSAGE_TEXT, h.INPUT_MESSAGE_TITLE))
                    s.key("Return")
                    tool.wait_no_window(h.MESSAGE_BOX_CLASS)
                    self.assertEqual(h.download_lines(log), [], "a cut or unterminated address was handed over")
                self.assert_stays_open(tool, seconds=1)
                s.key("Escape")
                self.assertEqual(tool.exit_code(timeout=10), 0)


if __name__ == "__main__":
    unittest.main()
