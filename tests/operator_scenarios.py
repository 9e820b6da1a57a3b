"""The scenarios both end-to-end suites run: what an operator does and what the window must show,
written once against a driver (self.program) that each suite gives for its platform.

A driver offers: click_button, click_count_box, type, key, replace_count (types over the
focused count box's text), activate, wait_until_active, counter, count_text, count_enabled, lines,
focused ("list", "button", "count box" or None), count_label, button_text, reports (the open
failure reports as caption, text and buttons), screenshot, screenshot_report, icon, exit_code
and wait_for (its polling, with what counts as not yet on its platform).
"""
import os
import re

from desktop.deadline import equals, has_length

from x_program import xpm_pixels

CAPTION = "Auslosung Gewinnspiel"
TITLE = "Auslosung"
LINE = re.compile(r"^Ziehung (0|[1-9][0-9]*): ([1-9][0-9]*)$")
# The icon's design, which both platforms show.
ICON = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "MAINICON.xpm")


class Scenarios:
    """Mixed into a unittest.TestCase whose setUp starts self.program. SCREENSHOTS is put before
    the artefacts' names; check_report_details checks what only one platform shows of a report."""

    SCREENSHOTS = ""

    def check_report_details(self, report):
        raise NotImplementedError

    def check_series(self, lines, highest):
        self.assertEqual(len(lines), 11)
        for index, line in enumerate(lines):
            match = LINE.match(line)
            self.assertTrue(match, line)
            self.assertEqual(int(match.group(1)), 11 - index)
            self.assertTrue(1 <= int(match.group(2)) <= highest, line)

    def check_report(self, report, message):
        self.assertEqual(report["caption"], TITLE)
        self.assertEqual(report["text"], message)
        self.assertEqual(report["buttons"], ["OK"])
        self.check_report_details(report)

    def type_count(self, text):
        self.program.click_count_box()
        self.program.type(text)
        self.wait_for_count_text(text, "the typed count")

    def draw_by_mouse(self, draw):
        self.program.click_button()
        self.wait_for_lines(draw, "draw %d" % draw)

    def wait_for_lines(self, count, what):
        self.program.wait_for(self.program.lines, what, has_length(count))

    def wait_for_focus(self, control, what):
        self.program.wait_for(self.program.focused, what, equals(control))

    def wait_for_count_text(self, text, what):
        self.program.wait_for(self.program.count_text, what, equals(text))

    def wait_for_report(self):
        return self.program.wait_for(self.program.reports, "the failure report")[0]

    def wait_for_no_report(self, what):
        self.program.wait_for(self.program.reports, what, equals([]))

    def test_window_as_it_opens(self):
        p = self.program
        self.assertEqual(p.counter(), "11")
        self.assertEqual(p.count_text(), "")
        self.assertTrue(p.count_enabled())
        self.assertEqual(p.lines(), [])
        self.assertEqual(p.wait_for(p.focused, "the focus"), "list")
        self.assertEqual(p.count_label(), "Gültige Teilnehmerzahl:")
        self.assertEqual(p.button_text(), "Zufallszahl erstellen")
        self.assertEqual(p.icon(), xpm_pixels(ICON), "the program's icon")

    def test_series_by_mouse(self):
        p = self.program
        self.type_count("25")
        for draw in range(1, 12):
            self.draw_by_mouse(draw)
            self.assertEqual(p.counter(), str(11 - draw))
            if draw == 4:
                p.screenshot(self.SCREENSHOTS + "window-after-four-draws.png")
        self.assertFalse(p.count_enabled())
        self.check_series(p.lines(), 25)
        p.click_button()
        # The Tab comes after the click: once the focus has moved, the click has been handled.
        p.key("Tab")
        self.wait_for_focus("list", "Tab past the locked count box")
        self.assertEqual(len(p.lines()), 11)
        self.assertEqual(p.counter(), "0")

    def test_series_by_keyboard(self):
        p = self.program
        self.wait_for_focus("list", "the list's focus")
        p.key("Tab")
        self.wait_for_focus("button", "the button's focus")
        p.key("Tab")
        self.wait_for_focus("count box", "the count box's focus")
        p.type("3")
        self.wait_for_count_text("3", "the typed count")
        p.key("Return")
        p.key("shift+Tab")
        self.wait_for_focus("button", "the button's focus")
        self.assertEqual(p.lines(), [], "Enter in the count box must not draw")
        for draw, key in enumerate(["space", "Return", "KP_Enter"] * 3 + ["space", "Return"], start=1):
            p.key(key)
            self.wait_for_lines(draw, "draw %d by %s" % (draw, key))
        self.check_series(p.lines(), 3)
        p.key("shift+Return", "ctrl+Return", "space")
        p.key("Tab")
        self.wait_for_focus("list", "Tab past the locked count box")
        self.assertEqual(len(p.lines()), 11)
        self.assertEqual(p.counter(), "0")
        p.key("Tab")
        self.wait_for_focus("button", "Tab on to the button")

    def test_modified_enter_does_not_draw(self):
        p = self.program
        self.type_count("4")
        p.key("shift+Tab")
        self.wait_for_focus("button", "the button's focus")
        p.key("shift+Return", "ctrl+Return", "alt+Return")
        p.key("Tab")
        self.wait_for_focus("count box", "Tab on to the count box")
        self.assertEqual(p.lines(), [])
        p.key("shift+Tab")
        self.wait_for_focus("button", "the button's focus again")
        p.key("Return")
        self.wait_for_lines(1, "the draw by plain Return")

    def test_bad_count_reported_then_corrected(self):
        p = self.program
        self.type_count("x")
        p.click_button()
        self.check_report(self.wait_for_report(), "'x' ist kein gültiger Integerwert.")
        p.screenshot_report(self.SCREENSHOTS + "failure-report.png")
        p.click_button()  # blocked while the report is open
        self.assertEqual(len(p.reports()), 1)
        p.key("Return")
        self.wait_for_no_report("the report to close")
        p.wait_until_active()
        # Input reaches the window again: had the blocked click been kept for later, a second
        # report would now be in the way.
        p.click_count_box()
        self.wait_for_focus("count box", "the count box's focus")
        self.assertEqual(p.reports(), [])
        self.assertTrue(p.count_enabled())
        self.assertEqual(p.count_text(), "x")
        self.assertEqual(p.counter(), "11")
        self.assertEqual(p.lines(), [])
        p.replace_count("5")
        self.wait_for_count_text("5", "the corrected count")
        p.click_button()
        self.wait_for_lines(1, "the first draw")
        self.assertFalse(p.count_enabled())
        self.assertEqual(p.counter(), "10")

    def test_alt_f4_mid_series_exits_at_once(self):
        p = self.program
        self.type_count("9")
        for draw in range(1, 4):
            self.draw_by_mouse(draw)
        p.activate()
        p.key("alt+F4")
        self.assertEqual(p.exit_code(), 0)
