"""The download button's check of the pasted text: what is turned away with
the input message box, how that box behaves, and where the check lets a
text through.  A recording shdocvw.dll stands in for the system's, so that
a text that got through by mistake would show up in its log."""

import unittest

import harness as h

DOWNLOAD = "点击下载"


def gbk_size(text):
    return len(text.encode("gbk"))


def sized(text, size, fill):
    """text followed by as many `fill` characters as make it `size` GBK bytes."""
    missing = size - gbk_size(text)
    if missing < 0:
        raise AssertionError(f"{text!r} is longer than {size} bytes already")
    return text + fill * missing


def forum_host():
    return h.build_constant("FORUM_HOST")


def press_enter(s, box):
    s.key("Return")


def press_escape(s, box):
    s.key("Escape")


def click_ok(s, box):
    s.click(*h.centre(h.child(box, cls="Button")["rect"]))


def click_close_button(s, box):
    s.click(box["close_button"]["x"], box["close_button"]["y"])


class DownloadButtonTest(h.ToolTestCase):

    def start(self, s, log, text):
        """Starts the tool with the recording double and puts text in the edit box."""
        tool = s.launch(h.tool_exe(), env=h.download_env(log))
        main = tool.main_window()
        if text:
            s.paste(text)
            h.wait_until(lambda: h.edit_text(tool.main_window()) == text, timeout=5, what="the pasted text")
        return tool, main

    def check_input_box(self, box):
        mb = box["message_box"]
        self.assertEqual(mb["text"], h.INPUT_MESSAGE_TEXT)
        self.assertEqual(mb["title"], h.INPUT_MESSAGE_TITLE)
        self.assertEqual(mb["buttons"], ["确定"], "an OK button only")
        self.assertFalse(mb["icon_shown"], "the box shows an icon")
        self.assertEqual(box["owner"], 0, "the box has an owner window")

    def check_back_in_main_window(self, tool, main, text):
        """The request has ended: box gone, main window usable, text kept."""
        tool.wait_no_window(h.MESSAGE_BOX_CLASS)
        now = tool.main_window()   # also waits for it to be the foreground window
        self.assertEqual(now["hwnd"], main["hwnd"])
        self.assertTrue(now["enabled"], "the main window stays disabled")
        self.assertEqual(h.edit_text(now), text, "the edit box changed")
        self.assertEqual(tool.focus()["focus_class"], "Edit", "the keyboard focus left the edit box")

    def test_texts_without_a_usable_attachment_number_get_the_input_box(self):
        host = forum_host()
        # (what the text is, the text, its size in GBK bytes)
        cases = [
            ("empty", "", 0),
            ("48 bytes holding aid= and a number", sized(f"http://{host}/job.php?aid=", 48, "1"), 48),
            ("49 bytes without aid=", sized(f"http://{host}/job.php?id=", 49, "2"), 49),
            ("aid= only at the very end", h.forum_address(""), None),
            ("24 Chinese characters", "附件下载" * 6, 48),
            # Counted in anything but GBK bytes, this one would be handed on.
            ("20 Chinese characters and aid=1234", "附件下载" * 5 + "aid=1234", 48),
        ]
        s = self.session()
        s.install_system_dll(h.shdocvw_double("system"))
        for number, (what, text, size) in enumerate(cases):
            with self.subTest(what):
                if size is not None:
                    self.assertEqual(gbk_size(text), size, "the case's text has the wrong size")
                else:
                    self.assertGreaterEqual(gbk_size(text), 49, "the case's text is too short")
                log = s.tmp / f"download-{number}.log"
                tool, main = self.start(s, log, text)
                s.click(*h.centre(h.child(main, text=DOWNLOAD)["rect"]))
                box = tool.message_box()
                if number == 0:
                    s.screenshot("input-message-box", box["rect"])
                self.check_input_box(box)
                self.assertFalse(tool.window(main["hwnd"])["enabled"], "the main window is enabled under the box")
                press_enter(s, box)
                self.check_back_in_main_window(tool, main, text)
                self.assert_stays_open(tool, seconds=1)
                self.assertEqual(h.download_lines(log), [], "the text was handed on")
                s.key("Escape")
                self.assertEqual(tool.exit_code(timeout=10), 0)

    def test_each_way_of_closing_the_box_ends_the_request_and_the_next_click_checks_again(self):
        # Long enough to pass the length check, so each click also looks for
        # the attachment number again.
        text = sized(f"http://{forum_host()}/job.php?id=", 49, "3")
        ways = [press_enter, press_escape, click_ok, click_close_button]
        s = self.session()
        s.install_system_dll(h.shdocvw_double("system"))
        log = s.tmp / "download.log"
        tool, main = self.start(s, log, text)
        points = h.apart(h.child(main, text=DOWNLOAD)["rect"])
        for number, way in enumerate(ways):
            with self.subTest(way=way.__name__):
                s.click(*points[number % 2])
                box = tool.message_box()
                self.check_input_box(box)
                way(s, box)
                self.check_back_in_main_window(tool, main, text)
        self.assert_stays_open(tool, seconds=1)
        self.assertEqual(h.download_lines(log), [])
        s.key("Escape")
        self.assertEqual(tool.exit_code(timeout=10), 0)

    def test_from_49_bytes_a_text_with_an_attachment_number_is_handed_on(self):
        # Sizes are counted in GBK bytes: a Chinese character counts two.
        # (what, text, its size, attachment number)
        cases = [
            ("49 ASCII bytes", sized(f"http://{forum_host()}/job.php?aid=", 49, "4"), 49, None),
            ("22 Chinese characters and aid=5", "附件" * 11 + "aid=5", 49, "5"),
        ]
        s = self.session()
        s.install_system_dll(h.shdocvw_double("system"))
        for number, (what, text, size, attachment) in enumerate(cases):
            with self.subTest(what):
                self.assertEqual(gbk_size(text), size, "the case's text has the wrong size")
                attachment = attachment or text.split("aid=")[1]
                log = s.tmp / f"download-{number}.log"
                tool, main = self.start(s, log, text)
                s.click(*h.centre(h.child(main, text=DOWNLOAD)["rect"]))
                h.wait_until(lambda: h.download_lines(log), timeout=10, what="the hand-off")
                self.assert_stays_open(tool, seconds=1)
                self.assertEqual(h.download_lines(log), ["download " + h.download_address(attachment)])
                s.key("Escape")
                self.assertEqual(tool.exit_code(timeout=10), 0)


if __name__ == "__main__":
    unittest.main()
