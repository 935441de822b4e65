"""Many requests, or many openings of the instructions window, in one run
must not pile up windows, GDI objects or memory."""

import unittest

import harness as h

REQUESTS = 200

# Wine's heap commits memory in steps of 64 KB, so allocations that have
# nothing to do with the requests can cost one step more at any time; a
# margin of one step keeps that from failing the test.  It still catches a
# leak of about 330 bytes or more per request over the 199 requests after
# the first, such as the 2 KB conversion buffer (some 400 KB).  Windows and
# GDI objects have no such slack: a request gives back every one it made.
PRIVATE_BYTES_MARGIN = 64 * 1024

INSTRUCTIONS_OPENINGS = 10


class RepeatedUseTest(h.ToolTestCase):

    def test_many_requests_leave_the_resources_as_after_the_first(self):
        s, tool, main, log = self.start_with_download_double()
        address = h.forum_address("123456")
        s.paste(address)
        h.wait_until(lambda: h.edit_text(tool.main_window()) == address, timeout=5, what="the pasted text")
        points = h.apart(h.child(main, text="点击下载")["rect"])

        # The log starts with "attach"; each request adds one line.
        s.click(*points[0])
        h.wait_log_lines(log, 2)
        after_first = tool.resources()
        for done in range(1, REQUESTS):
            s.click(*points[done % 2])
            h.wait_log_lines(log, 2 + done)
        after_all = tool.resources()

        self.assertEqual(h.log_lines(log), ["attach"] + ["download " + h.download_address("123456")] * REQUESTS)
        self.assertEqual(after_all["windows"], after_first["windows"], "windows")
        self.assertEqual(after_all["gdi_objects"], after_first["gdi_objects"],
                         f"GDI objects: {after_first['gdi_by_type']} -> {after_all['gdi_by_type']}")
        self.assertLessEqual(after_all["private_bytes"] - after_first["private_bytes"], PRIVATE_BYTES_MARGIN,
                             "private bytes grew")
        self.assertEqual(h.edit_text(tool.main_window()), address)
        s.key("Escape")
        self.assertEqual(tool.exit_code(timeout=10), 0)

    def test_opening_the_instructions_window_again_leaves_the_gdi_objects_as_after_the_first(self):
        s, tool, main = self.start_tool()
        points = h.apart(h.child(main, text="使用说明")["rect"])
        for number in range(INSTRUCTIONS_OPENINGS):
            self.open_instructions(s, tool, main, points[number % 2])
            s.key("Escape")
            # Also waits until the main window is active again, so the next click reaches it.
            self.check_instructions_closed(tool, main)
            if number == 0:
                after_first = tool.resources()
        after_all = tool.resources()
        self.assertEqual(after_all["gdi_objects"], after_first["gdi_objects"],
                         f"GDI objects: {after_first['gdi_by_type']} -> {after_all['gdi_by_type']}")
        self.assertEqual(after_all["windows"], after_first["windows"], "windows")
        s.key("Escape")
        self.assertEqual(tool.exit_code(timeout=10), 0)


if __name__ == "__main__":
    unittest.main()
