"""The probe's GDI object count, on which the leak tests rest, must move
with a leak in a process of the bitness under test: a program that leaks
one brush and one font per click is measured before and after."""

import unittest

import harness as h

CLICKS = 5


class ProbeCountsTest(h.ToolTestCase):

    def test_the_gdi_count_follows_a_leak(self):
        s = self.session()
        leaker = s.launch(h.gdi_leaker_exe())
        window = leaker.wait_window("GdiLeakerWindow")
        before = leaker.resources()
        self.assertEqual(before["wow64"], h.arch() == "i686", "the process is not of the bitness under test")
        self.assertIsNotNone(before["gdi_objects"], before.get("gdi_error"))

        points = h.apart(window["rect"])
        for done in range(CLICKS):
            s.click(*points[done % 2])
        expected = before["gdi_objects"] + 2 * CLICKS
        after = h.wait_until(lambda: (lambda r: r if r["gdi_objects"] >= expected else None)(leaker.resources()),
                             timeout=10, what=f"{expected} GDI objects")

        self.assertEqual(after["gdi_objects"], expected)
        for kind in ["brush", "font"]:
            self.assertEqual(after["gdi_by_type"].get(kind, 0) - before["gdi_by_type"].get(kind, 0), CLICKS, kind)


if __name__ == "__main__":
    unittest.main()
