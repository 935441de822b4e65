"""The main window as it opens: place, size, frame, controls, working folder."""

import shutil
import unittest

import harness as h
from harness import MAIN_CLASS

# Controls in their stacking order, topmost first, with their places relative
# to the client area's top left corner (None: not pinned down here).
CONTROLS = [
    ("KitButton", "使用说明", (376, 144, 192, 48)),
    ("KitEditBox", None, (124, 72, 468, 48)),
    ("KitButton", "点击下载", (136, 144, 192, 48)),
    ("KitLabel", "附件地址：", (11, 72, 117, 48)),
    ("KitWindowSkin", None, None),
]


class MainWindowTest(h.ToolTestCase):

    def test_opens_centred_with_its_fixed_outer_size(self):
        # (desktop, expected left/top): the quotients are truncated.
        cases = [
            ((1920, 1080), (654, 425)),
            ((1366, 768), (377, 269)),
        ]
        for desktop, (left, top) in cases:
            with self.subTest(desktop=desktop):
                s, tool, main = self.start_tool(desktop)
                self.assertEqual(s.screen_size(), desktop, "virtual desktop size not in effect")
                r = main["rect"]
                self.assertEqual((r["left"], r["top"], r["width"], r["height"]), (left, top, 611, 229))
                s.key("Escape")
                self.assertEqual(tool.exit_code(), 0)

    def test_frame_is_a_fixed_dialog_frame_with_system_menu(self):
        s, tool, main = self.start_tool()
        s.screenshot("main-window", main["rect"])
        style = main["style"]
        for bit, name in [(h.WS_CAPTION, "WS_CAPTION"), (h.WS_SYSMENU, "WS_SYSMENU"),
                          (h.WS_DLGFRAME, "WS_DLGFRAME"), (h.WS_CLIPCHILDREN, "WS_CLIPCHILDREN")]:
            self.assertEqual(style & bit, bit, f"{name} missing")
        for bit, name in [(h.WS_THICKFRAME, "WS_THICKFRAME"), (h.WS_MINIMIZEBOX, "WS_MINIMIZEBOX"),
                          (h.WS_MAXIMIZEBOX, "WS_MAXIMIZEBOX"), (h.WS_POPUP, "WS_POPUP")]:
            self.assertEqual(style & bit, 0, f"{name} set")
        self.assertFalse(main["topmost"])
        self.assertEqual(main["exstyle"] & h.WS_EX_TOOLWINDOW, 0, "a tool window has no taskbar button")
        self.assertEqual(main["owner"], 0, "an owned window has no taskbar button")
        self.assertEqual(main["parent"], 0)
        self.assertEqual(main["text"], "")
        self.assertTrue(main["enabled"])
        self.assertIn("close_button", main, "no close button in the title bar")
        # The main window is the only window the user sees (and, as
        # start_tool waited for, the active one).
        self.assertEqual([w["class"] for w in tool.visible_windows()], [MAIN_CLASS])

    def test_controls_are_in_place_and_stacked_in_order(self):
        s, tool, main = self.start_tool()
        client = main["client"]
        direct = [c for c in main["children"] if c["parent"] == main["hwnd"]]
        self.assertEqual([c["class"] for c in direct], [cls for cls, _, _ in CONTROLS], "controls, topmost first")
        for c, (cls, text, place) in zip(direct, CONTROLS):
            with self.subTest(control=text or cls):
                if text is not None:
                    self.assertEqual(c["text"], text)
                self.assertTrue(c["visible"] and c["enabled"])
                if place:
                    r = c["rect"]
                    self.assertEqual((r["left"] - client["left"], r["top"] - client["top"], r["width"], r["height"]),
                                     place)
        skin = direct[-1]["rect"]
        self.assertEqual((skin["left"], skin["top"], skin["width"], skin["height"]),
                         (client["left"], client["top"], client["width"], client["height"]),
                         "the skin covers the client area")
        # The edit box starts empty and has the keyboard focus.
        self.assertEqual(h.edit_text(main), "")
        focus = tool.focus()
        self.assertEqual((focus["focus_class"], focus["focus_parent_class"]), ("Edit", "KitEditBox"))

    def test_its_own_texts_are_gbk_whatever_the_system_code_page(self):
        s = self.session()
        s.use_locale("C.UTF-8")
        acp = s.probe("screen")["acp"]
        self.assertNotEqual(acp, 936, "the locale left the ANSI code page at GBK: this test would show nothing")
        tool = s.launch(h.tool_exe())
        main = tool.main_window()
        s.screenshot("main-window-code-page-" + str(acp), main["rect"])
        shown = [c["text"] for c in main["children"] if c["class"] in ("KitButton", "KitLabel")]
        self.assertEqual(shown, ["使用说明", "点击下载", "附件地址："], f"texts under code page {acp}")
        s.key("Escape")
        self.assertEqual(tool.exit_code(), 0)

    def test_working_directory_is_the_program_folder(self):
        s = self.session()
        # (folder under C:\ to run the program from, or None for the build
        # tree; working folder to start it in)
        cases = [
            (None, r"C:\windows"),
            ("e2e\\tool", r"C:\windows"),
            ("下载 工具", r"C:\users"),
        ]
        for folder, start_in in cases:
            with self.subTest(folder=folder, start_in=start_in):
                if folder is None:
                    exe = h.tool_exe()
                    expected = h.windows_path(exe.parent)
                else:
                    target = s.drive_c().joinpath(*folder.split("\\"))
                    target.mkdir(parents=True, exist_ok=True)
                    shutil.copy2(h.tool_exe(), target)
                    expected = "C:\\" + folder
                    exe = expected + "\\" + h.tool_exe().name
                tool = s.launch(exe, start_in)
                tool.main_window()
                self.assertEqual(tool.cwd().rstrip("\\").lower(), expected.lower())
                s.key("Escape")
                self.assertEqual(tool.exit_code(), 0)


if __name__ == "__main__":
    unittest.main()
