"""How the user ends the program, and keys that must not end it."""

import unittest

import harness as h

ADDRESS = "http://bbs.example.com/forum.php?mod=attachment&aid=MTIzNDU2fDc4OTA="


def press_escape_in_edit_box(s, tool, main):
    s.paste(ADDRESS)
    h.wait_until(lambda: h.edit_text(tool.main_window()) == ADDRESS, timeout=5, what="the pasted text")
    s.key("Escape")


def press_escape_after_clicking_label(s, tool, main):
    s.click(*h.centre(h.child(main, cls="KitLabel")["rect"]))
    s.key("Escape")


def press_alt_f4(s, tool, main):
    s.key("alt+F4")


def click_close_button(s, tool, main):
    button = main["close_button"]
    s.click(button["x"], button["y"])


def choose_close_in_system_menu(s, tool, main):
    # Alt+Space opens the system menu; C is the Close item's access key.
    s.key("alt+space")
    s.key("c")


class ClosingTest(h.ToolTestCase):

    def test_each_way_of_closing_ends_with_exit_code_0(self):
        ways = [
            press_escape_in_edit_box,
            press_escape_after_clicking_label,
            press_alt_f4,
            click_close_button,
            choose_close_in_system_menu,
        ]
        s = self.session()
        for way in ways:
            with self.subTest(way=way.__name__):
                tool = s.launch(h.tool_exe())
                way(s, tool, tool.main_window())
                self.assertEqual(tool.exit_code(timeout=10), 0)

    def test_escape_with_a_modifier_leaves_the_window_open(self):
        s = self.session()
        for keys in ["ctrl+Escape", "shift+Escape", "alt+Escape"]:
            with self.subTest(keys=keys):
                tool = s.launch(h.tool_exe())
                tool.main_window()
                s.key(keys)
                self.assert_stays_open(tool)
                click_close_button(s, tool, tool.main_window())
                self.assertEqual(tool.exit_code(timeout=10), 0)

    def test_enter_in_the_edit_box_does_nothing(self):
        # With an empty box a pressed download button would show the input
        # message box; with an address it would start a download.
        s = self.session()
        for text in ["", ADDRESS]:
            with self.subTest(text=text):
                tool = s.launch(h.tool_exe())
                tool.main_window()
                if text:
                    s.paste(text)
                    h.wait_until(lambda: h.edit_text(tool.main_window()) == text, timeout=5, what="the pasted text")
                s.key("Return")
                self.assert_stays_open(tool)
                self.assertEqual(h.edit_text(tool.main_window()), text)
                s.key("Escape")
                self.assertEqual(tool.exit_code(timeout=10), 0)


if __name__ == "__main__":
    unittest.main()
