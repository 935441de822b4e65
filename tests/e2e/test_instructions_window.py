"""The instructions window: where it opens, that it is modal over the main
window, its help text, the ways to close it, and opening it again and again."""

import unittest

import harness as h

DOWNLOAD = "点击下载"
INSTRUCTIONS = "使用说明"


def help_text():
    return "\r\n\r\n".join([
        "到Morvane官方论坛找到需要下载的附件~",
        "把附件的下载地址复制下来~",
        "将复制下来的地址粘贴到软件里下载~",
        "地址格式如下：" + h.forum_address("######"),
        "Tovaro",
    ])


def drag_by_title_bar(s, tool, window, dx, dy):
    """Drags a top-level window by its title bar, as a user moves it, and
    returns it as it is once it has moved by (dx, dy)."""
    r, c = window["rect"], window["client"]
    # Left of the middle of the title bar: clear of the system menu and the close button.
    x, y = c["left"] + c["width"] // 4, (r["top"] + c["top"]) // 2
    s.xdotool("mousemove", x, y, "mousedown", 1, "mousemove", x + dx // 2, y + dy // 2,
              "mousemove", x + dx, y + dy, "mouseup", 1)
    target = (r["left"] + dx, r["top"] + dy)

    def moved():
        now = tool.window(window["hwnd"])
        return now if (now["rect"]["left"], now["rect"]["top"]) == target else None
    return h.wait_until(moved, timeout=5, what=f"the window to move to {target}")


def press_escape(s, w):
    s.key("Escape")


def click_close_button(s, w):
    s.click(w["close_button"]["x"], w["close_button"]["y"])


def press_alt_f4(s, w):
    s.key("alt+F4")


def choose_close_in_system_menu(s, w):
    # Alt+Space opens the system menu; C is the Close item's access key.
    s.key("alt+space")
    s.key("c")


class InstructionsWindowTest(h.ToolTestCase):

    def test_opens_centred_owned_and_over_a_disabled_main_window(self):
        # (desktop, expected left/top): the quotients are truncated.
        cases = [
            ((1920, 1080), (770, 415)),
            ((1366, 768), (493, 259)),
        ]
        for desktop, (left, top) in cases:
            with self.subTest(desktop=desktop):
                s, tool, main = self.start_tool(desktop)
                w = self.open_instructions(s, tool, main)
                if desktop == (1920, 1080):
                    s.screenshot("instructions-window", w["rect"])
                r = w["rect"]
                self.assertEqual((r["left"], r["top"], r["width"], r["height"]), (left, top, 380, 250))
                # Owned by the hidden tool window, not by the main window, and
                # nothing asks for a taskbar button: it has none.
                self.assertEqual(w["owner_class"], h.TOOL_WINDOW_CLASS)
                self.assertFalse(w["owner_visible"])
                self.assertEqual(w["exstyle"] & h.WS_EX_APPWINDOW, 0, "WS_EX_APPWINDOW asks for a taskbar button")
                self.assertEqual(h.child(w, cls="KitLabel")["text"], help_text())
                self.assertFalse(tool.window(main["hwnd"])["enabled"], "the main window is enabled")
                # The main window keeps its taskbar button.
                self.assertEqual(tool.window(main["hwnd"])["owner"], 0)

                s.key("Escape")
                self.check_instructions_closed(tool, main)
                s.type("abc")
                h.wait_until(lambda: h.edit_text(tool.main_window()) == "abc", timeout=5,
                             what="typed text in the edit box")
                s.key("Escape")
                self.assertEqual(tool.exit_code(timeout=10), 0)

    def test_opens_centred_on_the_screen_wherever_the_main_window_is(self):
        # (desktop, how far the main window is dragged first, expected
        # left/top): centred on the main window it would open elsewhere.
        cases = [
            ((1920, 1080), (-500, -300), (770, 415)),
            ((1366, 768), (-300, -200), (493, 259)),
        ]
        for desktop, (dx, dy), (left, top) in cases:
            with self.subTest(desktop=desktop):
                s, tool, main = self.start_tool(desktop)
                main = drag_by_title_bar(s, tool, main, dx, dy)
                w = self.open_instructions(s, tool, main)
                r = w["rect"]
                self.assertEqual((r["left"], r["top"]), (left, top),
                                 f"main window at {main['rect']['left']},{main['rect']['top']}")
                s.key("Escape")
                self.check_instructions_closed(tool, main)
                s.key("Escape")
                self.assertEqual(tool.exit_code(timeout=10), 0)

    def test_the_main_window_takes_no_input_while_it_is_open(self):
        # Short, so that a click on "点击下载" that got through would show the
        # input message box.
        text = "aid=123"
        s, tool, main = self.start_tool()
        s.paste(text)
        h.wait_until(lambda: h.edit_text(tool.main_window()) == text, timeout=5, what="the pasted text")
        w = self.open_instructions(s, tool, main)

        s.click(*h.centre(h.child(main, text=DOWNLOAD)["rect"]))
        s.click(*h.apart(h.child(main, text=INSTRUCTIONS)["rect"])[0])
        s.click(*h.centre(h.child(main, cls="Edit")["rect"]))
        s.type("xyz")
        # No message box and no second instructions window.
        self.assert_stays_open(tool, seconds=1.5, shown=[w["hwnd"], main["hwnd"]])
        now = tool.window(main["hwnd"])
        self.assertFalse(now["enabled"], "the main window is enabled")
        self.assertEqual(h.edit_text(now), text, "the edit box changed")

        # Once it is closed, the same click does reach the download button.
        s.key("Escape")
        self.check_instructions_closed(tool, main)
        s.click(*h.centre(h.child(main, text=DOWNLOAD)["rect"]))
        self.assertEqual(tool.message_box()["message_box"]["text"], h.INPUT_MESSAGE_TEXT)
        s.key("Return")
        tool.wait_no_window(h.MESSAGE_BOX_CLASS)
        s.key("Escape")
        self.assertEqual(tool.exit_code(timeout=10), 0)

    def test_each_way_of_closing_it_returns_to_the_main_window(self):
        ways = [press_escape, click_close_button, press_alt_f4, choose_close_in_system_menu]
        s, tool, main = self.start_tool()
        points = h.apart(h.child(main, text=INSTRUCTIONS)["rect"])
        for number, way in enumerate(ways):
            with self.subTest(way=way.__name__):
                w = self.open_instructions(s, tool, main, points[number % 2])
                way(s, w)
                self.check_instructions_closed(tool, main)
                self.assert_stays_open(tool, seconds=0.5)
        s.key("Escape")
        self.assertEqual(tool.exit_code(timeout=10), 0)

    def test_ten_openings_give_ten_identical_windows(self):
        s, tool, main = self.start_tool()
        points = h.apart(h.child(main, text=INSTRUCTIONS)["rect"])
        seen = []
        for number in range(10):
            w = self.open_instructions(s, tool, main, points[number % 2])
            self.assertFalse(tool.window(main["hwnd"])["enabled"], f"opening {number + 1}: main window enabled")
            seen.append({
                "rect": w["rect"],
                "style": w["style"],
                "owner_class": w["owner_class"],
                "label": h.child(w, cls="KitLabel")["text"],
                "title": h.child(w, cls="KitWindowSkin")["text"],
                "controls": [(c["class"], c["rect"]) for c in w["children"]],
            })
            s.key("Escape")
            self.check_instructions_closed(tool, main)
        for number, each in enumerate(seen[1:], start=2):
            self.assertEqual(each, seen[0], f"opening {number} differs from the first")
        self.assertEqual(seen[0]["label"], help_text())
        s.key("Escape")
        self.assertEqual(tool.exit_code(timeout=10), 0)


if __name__ == "__main__":
    unittest.main()
