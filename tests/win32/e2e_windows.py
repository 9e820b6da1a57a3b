#!/usr/bin/python3
"""End-to-end tests of the Windows program: the cross-built exe under Wine in Xvfb with
openbox, driven by real X input events (xdotool) and read back by Probe.exe, a console program
of ours run in the same Wine prefix.

Usage: e2e_windows.py PROGRAM PROBE ARTEFACT_DIR   (E2E_TESTS="Class.test ..." runs only those)
"""
import unittest

from desktop.deadline import run, wait_for
from desktop.suite import arguments, run_suite
from desktop.wine import windows_path

from operator_scenarios import CAPTION, TITLE, Scenarios
from windows_program import (ES_READONLY, SS_ICON, SS_LEFT, SS_NOPREFIX, SS_TYPEMASK, TOOLS, WS_VSCROLL,
                             WindowsDesktop, message_control)

WINDOWS = WindowsDesktop(arguments(__doc__, "program", "probe", "artefacts"), "e2e-windows-")


class WindowsEndToEnd(Scenarios, unittest.TestCase):
    SCREENSHOTS = "windows-"

    def setUp(self):
        self.program = WINDOWS.run(self.id().rsplit(".", 1)[-1])

    def tearDown(self):
        self.program.close()

    def check_report_details(self, report):
        box = report["box"]
        icons = [c for c in box["controls"] if c["class"].lower() == "static" and c["style"] & SS_TYPEMASK == SS_ICON]
        self.assertEqual([s.get("stopIcon") for s in icons], [True])
        self.check_message_control(message_control(box))
        left, top, right, bottom = box["rect"]
        self.assertTrue(0 <= left and right <= 1280 and 0 <= top and bottom <= 800, box["rect"])
        ok = [c for c in box["controls"] if c["class"].lower() == "button"][0]
        ok_left, ok_top, ok_right, ok_bottom = ok["rect"]
        self.assertTrue(right - left >= ok_right and bottom - top >= ok_bottom, "OK must be inside the box")
        self.assertFalse(self.program.shown()["enabled"], "the draw window is blocked")

    # Only a message taller than half the screen scrolls, in a read-only edit box.
    scrolling_report = False

    def check_message_control(self, text):
        if self.scrolling_report:
            self.assertEqual(text["class"].lower(), "edit")
            self.assertEqual(text["style"] & (ES_READONLY | WS_VSCROLL), ES_READONLY | WS_VSCROLL)
        else:
            self.assertEqual(text["class"].lower(), "static")
            self.assertEqual(text["style"] & (SS_TYPEMASK | SS_NOPREFIX), SS_LEFT | SS_NOPREFIX)

    def test_window_as_it_opens(self):
        p = self.program
        window = p.state["window"]
        super().test_window_as_it_opens()
        self.assertEqual(window["caption"], CAPTION)
        self.assertEqual(window["rect"], [351, 223, 351 + 537, 223 + 364])
        self.assertFalse(window["zoomed"] or window["iconic"])
        kinds = [c["class"].lower() for c in window["controls"]]
        self.assertEqual(sorted(kinds), ["button", "edit", "listbox", "static", "static"])
        counter, caption = [c for c in window["controls"] if c["class"].lower() == "static"]
        self.assertEqual(counter["text"], "11")
        self.assertEqual(counter["rect"][:2], [256, 296])
        self.assertEqual(counter["rect"][3] - counter["rect"][1], 13)
        self.assertEqual(caption["text"], "Gültige Teilnehmerzahl:")
        self.assertEqual(caption["rect"][:2], [24, 24])
        self.assertEqual(p.control("listbox")["rect"], [24, 64, 505, 217])
        self.assertEqual(p.control("button")["rect"], [160, 240, 377, 281])
        self.assertEqual(p.count_box()["rect"], [168, 16, 265, 37])
        list_box = p.control("listbox")
        self.assertEqual(list_box["itemHeight"], 13)
        self.assertGreaterEqual(list_box["clientHeight"], 11 * 13, "eleven lines must fit")

    def test_series_by_mouse(self):
        super().test_series_by_mouse()
        list_box = self.program.control("listbox")
        self.assertEqual(list_box["topIndex"], 0, "all eleven lines in view without scrolling")

    def test_resizing_moves_nothing(self):
        p = self.program
        before = p.controls()
        run("xdotool", "windowsize", p.window, "900", "700")
        wait_for(p.shown, "the larger window", lambda window: window["client"][2] > 800)
        self.assertEqual([c["rect"] for c in p.controls()], [c["rect"] for c in before])

    def test_longest_pasted_count_report_fits_the_screen(self):
        p = self.program
        count = "9" * 40000
        p.put_on_clipboard(count)
        p.click_count_box()
        p.key("ctrl+v")
        self.wait_for_count_text(count, "the pasted count")
        p.click_button()
        self.scrolling_report = True
        self.check_report(self.wait_for_report(), "'" + count + "' ist kein gültiger Integerwert.")
        p.key("Escape")
        self.wait_for_no_report("the report to close")


class ShowCommands(unittest.TestCase):
    """The show command of the process's start-up information decides how the window opens."""

    def test_start_max_opens_maximised(self):
        self.check(["wine", "start", "/max", "/unix", WINDOWS.program], zoomed=True, iconic=False)

    # Minimised, the program is its taskbar button alone; the button restores the draw window.
    def test_show_min_no_active_opens_minimised(self):
        program = WINDOWS.run(self.id().rsplit(".", 1)[-1],
                              ["wine", WINDOWS.probe, "--start", "7", windows_path(WINDOWS.program)], activate=False,
                              opens_shown=False)
        try:
            button = {"caption": TITLE, "class": "TApplication"}
            wait_for(program.probe_once, "the draw window hidden, the button minimised",
                     lambda state: not state["window"] and state["taskbar"] == [dict(button, iconic=True)])
            run("wine", WINDOWS.probe, "--restore", TITLE, env=program.environment)
            window = wait_for(program.shown, "the draw window restored", lambda window: window["foreground"])
            self.assertEqual(window["caption"], CAPTION)
            self.assertFalse(window["zoomed"] or window["iconic"])
            self.assertEqual(program.state["taskbar"], [dict(button, iconic=False)])
        finally:
            program.close()

    # Wine's `start /min` passes SW_SHOWMINIMIZED (2), not SW_SHOWMINNOACTIVE (7) as Windows'
    # does: it opens normally.
    def test_start_min_of_wine_opens_normally(self):
        self.check(["wine", "start", "/min", "/unix", WINDOWS.program], zoomed=False, iconic=False)

    def test_show_default_opens_normally(self):
        self.check(["wine", WINDOWS.probe, "--start", "10", windows_path(WINDOWS.program)], zoomed=False, iconic=False)

    def check(self, command, zoomed, iconic):
        program = WINDOWS.run(self.id().rsplit(".", 1)[-1], command, activate=False)
        try:
            window = wait_for(program.shown, "zoomed %s, iconic %s" % (zoomed, iconic),
                              lambda window: (window["zoomed"], window["iconic"]) == (zoomed, iconic))
            self.assertEqual(window["caption"], CAPTION)
            # Once the program waits for input it has done all it does at start-up.
            wait_for(program.idle, "the program to have started")
            self.assertEqual(program.shown()["zoomed"], zoomed, "the state must stay")
        finally:
            program.close()


def main():
    run_suite("e2e_windows", TOOLS, WINDOWS.session(), WINDOWS.artefacts)


if __name__ == "__main__":
    main()
