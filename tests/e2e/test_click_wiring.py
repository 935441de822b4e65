"""How the left button's presses and releases on "点击下载" become clicks: a
click is a press and a release over the same button, raised on the release,
and a double click clicks once.  A valid address is pasted first, so every
click shows up as one "download" line in the recording shdocvw.dll's log."""

import time
import unittest

import harness as h

DOWNLOAD = "点击下载"
INSTRUCTIONS = "使用说明"
# How long a gesture is watched for downloads it must not (or no longer) make.
WATCH_SECONDS = 1.0


def background_point(main):
    """A point of the main window's background: between the two buttons."""
    left = h.child(main, text=DOWNLOAD)["rect"]
    right = h.child(main, text=INSTRUCTIONS)["rect"]
    return (left["right"] + right["left"]) // 2, (left["top"] + left["bottom"]) // 2


# Gestures: (session, a point on the button, a point of the background, and a
# watch(count) that holds while nothing but `count` downloads may be made).

def press_leave_release(s, on, off, watch):
    s.move(*on)
    s.press()
    s.move(*off)
    s.release()


def press_leave_come_back_release(s, on, off, watch):
    s.move(*on)
    s.press()
    s.move(*off)
    s.move(*on)
    s.release()


def press_hold_release(s, on, off, watch):
    s.move(*on)
    s.press()
    try:
        watch(0)
    finally:
        s.release()


def double_click(s, on, off, watch):
    s.move(*on)
    s.xdotool("click", "--repeat", "2", "--delay", "50", "1")


class ClickWiringTest(h.ToolTestCase):

    def watch_downloads(self, tool, log, expected, seconds=WATCH_SECONDS):
        """Watches for `seconds` that the log keeps exactly `expected` downloads
        and that the tool runs on with only its main window."""
        deadline = time.monotonic() + seconds
        while True:
            self.assertEqual(len(h.download_lines(log)), expected, "downloads in the log")
            self.assertEqual([w["class"] for w in tool.visible_windows()], [h.MAIN_CLASS], "visible windows")
            if time.monotonic() >= deadline:
                return
            time.sleep(0.1)

    def test_a_click_is_a_press_and_a_release_over_the_button(self):
        # (gesture, downloads it makes)
        cases = [
            (press_leave_release, 0),
            (press_leave_come_back_release, 1),
            (press_hold_release, 1),
            (double_click, 1),
        ]
        s, tool, main, log = self.start_with_download_double()
        address = h.forum_address("123456")
        s.paste(address)
        h.wait_until(lambda: h.edit_text(tool.main_window()) == address, timeout=5, what="the pasted text")
        # Taking turns between two points keeps one gesture's press from
        # making a double click with the last one's, should that one fail early.
        points = h.apart(h.child(main, text=DOWNLOAD)["rect"])
        off = background_point(main)
        for number, (gesture, downloads) in enumerate(cases):
            with self.subTest(gesture.__name__):
                before = len(h.download_lines(log))
                gesture(s, points[number % 2], off, lambda made: self.watch_downloads(tool, log, before + made))
                if downloads:
                    h.wait_until(lambda: len(h.download_lines(log)) >= before + downloads, timeout=10,
                                 what=f"{downloads} download(s)")
                self.watch_downloads(tool, log, before + downloads)
        self.assertEqual(set(h.download_lines(log)), {"download " + h.download_address("123456")})
        s.key("Escape")
        self.assertEqual(tool.exit_code(timeout=10), 0)


if __name__ == "__main__":
    unittest.main()
