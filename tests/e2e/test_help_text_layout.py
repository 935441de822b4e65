"""The help text as the instructions window draws it: each line whole inside
the label and centred in it, the paragraphs apart by an empty line, the
address wrapped onto a second line, the block centred vertically."""

import subprocess
import unittest

import harness as h

# The text is white on the dark skin; anti-aliased edges are grey.
INK_LEVEL = 3 * 128
# Wrapped lines of one paragraph touch or nearly so; an empty line leaves a
# gap about a line high.
PARAGRAPH_GAP = 8
# Lines per paragraph: the fourth, with the address, is wider than the label.
LINES_PER_PARAGRAPH = [1, 1, 1, 2, 1]
# Ink stays this far from the edges: a line cut at an edge has ink on it.
EDGE_MARGIN = 2
# Glyph side bearings and the text's first and last rows move the ink a
# little off the line box's centre.
CENTRE_TOLERANCE = 2
VERTICAL_TOLERANCE = 4


def visible_part(rect, client):
    """The part of a child's screen rect that its window's client area shows."""
    left, top = max(rect["left"], client["left"]), max(rect["top"], client["top"])
    right = min(rect["right"], client["left"] + client["width"])
    bottom = min(rect["bottom"], client["top"] + client["height"])
    return {"left": left, "top": top, "width": right - left, "height": bottom - top}


def ink_bands(path, width, height):
    """Runs of rows with ink, as (top, bottom, left, right), inclusive."""
    raw = subprocess.run(["convert", str(path), "-depth", "8", "rgb:-"], capture_output=True,
                         check=True, timeout=30).stdout
    bands = []
    for y in range(height):
        row = raw[y * width * 3:(y + 1) * width * 3]
        ink = [x for x in range(width) if sum(row[3 * x:3 * x + 3]) > INK_LEVEL]
        if not ink:
            continue
        if bands and bands[-1][1] == y - 1:
            top, _, left, right = bands[-1]
            bands[-1] = (top, y, min(left, ink[0]), max(right, ink[-1]))
        else:
            bands.append((y, y, ink[0], ink[-1]))
    return bands


def paragraphs(bands):
    """Bands grouped where an empty line lies between them."""
    groups = []
    for band in bands:
        if groups and band[0] - groups[-1][-1][1] <= PARAGRAPH_GAP:
            groups[-1].append(band)
        else:
            groups.append([band])
    return groups


class HelpTextLayoutTest(h.ToolTestCase):

    def test_every_line_lies_whole_and_centred_in_the_label(self):
        s, tool, main = self.start_tool()
        w = self.open_instructions(s, tool, main)
        label = h.child(w, cls="KitLabel")["rect"]
        # The label reaches past the client area on the right and at the bottom.
        shown = visible_part(label, w["client"])
        bands = h.wait_until(lambda: ink_bands(s.screenshot("help-text", shown), shown["width"], shown["height"]),
                             timeout=5, what="the help text to be drawn")

        # In label coordinates from here on.
        x0, y0 = shown["left"] - label["left"], shown["top"] - label["top"]
        lines = [(top + y0, bottom + y0, left + x0, right + x0) for top, bottom, left, right in bands]
        self.assertEqual([len(p) for p in paragraphs(lines)], LINES_PER_PARAGRAPH, lines)
        centre = (label["width"] - 1) / 2
        for top, bottom, left, right in lines:
            with self.subTest(line=(top, bottom)):
                self.assertGreaterEqual(left, x0 + EDGE_MARGIN, "ink at the left edge")
                self.assertLessEqual(right, x0 + shown["width"] - 1 - EDGE_MARGIN, "ink at the right edge")
                self.assertLessEqual(abs((left + right) / 2 - centre), CENTRE_TOLERANCE, "not centred")
        space_above, space_below = lines[0][0], label["height"] - 1 - lines[-1][1]
        self.assertLessEqual(abs(space_above - space_below), VERTICAL_TOLERANCE, "not centred vertically")

        s.key("Escape")
        self.check_instructions_closed(tool, main)
        s.key("Escape")
        self.assertEqual(tool.exit_code(timeout=10), 0)


if __name__ == "__main__":
    unittest.main()
