#!/usr/bin/python3
"""End-to-end tests of the Windows program as it meets the user's system: a DLL planted beside
the exe, and the failure report at the screen resolutions Windows users have. The exe runs
under Wine in an Xvfb display of this suite's own with openbox, read back by Probe.exe.

Usage: e2e_windows_desktop.py PROGRAM PROBE PLANTED_DLL ARTEFACT_DIR
       (E2E_TESTS="Class.test ..." runs only those)
"""
import os
import re
import shutil
import sys
import tempfile
import unittest

import e2e_windows
from e2e_windows import Program
from xdesktop import equals, run, run_suite, wait_for

PLANTED = ""
TOOLS = e2e_windows.TOOLS + ["convert", "tesseract"]
MESSAGE = "'abc' ist kein gültiger Integerwert."
LINE = re.compile(r"^Ziehung 11: ([1-9][0-9]*)$")
WS_EX_APPWINDOW = 0x40000


def enter_count_and_draw(program, count):
    program.click_count_box()
    program.type(count)
    wait_for(program.count_text, "the typed count", equals(count))
    program.click_button()


def report(program):
    return wait_for(lambda: program.shown() and program.state["boxes"], "the failure report")[0]


def read_from_screen(rect, name):
    """What OCR reads in that rectangle of the screen, enlarged twice; the image is kept."""
    left, top, right, bottom = rect
    path = os.path.join(e2e_windows.ARTEFACTS, name)
    run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top),
        "+repage", "-resize", "200%", path)
    return run("tesseract", path, "-", "-l", "deu", "--psm", "6")


class PlantedDll(unittest.TestCase):
    """A bcrypt.dll beside the exe, preferred to the system's as Wine allows, is never loaded."""

    def test_planted_bcrypt_is_not_loaded(self):
        folder = tempfile.mkdtemp(prefix="download-", dir=e2e_windows.DESKTOP.folder)
        shutil.copy(e2e_windows.PROGRAM, folder)
        shutil.copy(PLANTED, os.path.join(folder, "bcrypt.dll"))
        marker = os.path.join(folder, "bcrypt.dll.loaded")
        program = Program("planted", folder=folder, WINEDLLOVERRIDES="mscoree,mshtml=;bcrypt=n,b")
        try:
            enter_count_and_draw(program, "25")
            items = wait_for(program.lines, "the first draw")
            self.assertRegex(items[0], LINE)
            self.assertEqual(program.probe()["boxes"], [], "the draw must not fail")
            self.assertFalse(os.path.exists(marker), "the planted bcrypt.dll was loaded")
        finally:
            program.close()


class Resolutions(unittest.TestCase):
    """The failure report shows its whole message at every resolution, OK inside the box."""

    ROWS = [("96_dpi", 96), ("120_dpi", 120), ("144_dpi", 144)]

    def test_report_shows_its_whole_message(self):
        for name, dpi in self.ROWS:
            with self.subTest(name):
                program = Program("report-" + name, dpi=dpi)
                try:
                    self.check_report(program, name, dpi)
                finally:
                    program.close()

    def test_form_scales_by_one_factor(self):
        """Every control's place scales by the text height over 13; a label's width follows its text."""
        designed = None
        for name, dpi in self.ROWS:
            with self.subTest(name):
                program = Program("form-" + name, dpi=dpi)
                try:
                    controls = program.state["window"]["controls"]
                finally:
                    program.close()
                places = [c["rect"] if c["class"].lower() != "static" else c["rect"][:2] + [c["rect"][3]]
                          for c in controls]
                counter = [c["rect"] for c in controls if c["class"].lower() == "static"][0]
                text_height = counter[3] - counter[1]
                if designed is None:
                    self.assertEqual(text_height, 13)
                    designed = places
                    continue
                self.assertGreater(text_height, 13, "a larger text at %d dpi" % dpi)
                for place, design in zip(places, designed):
                    expected = [round(value * text_height / 13) for value in design]
                    self.assertTrue(all(abs(a - b) <= 1 for a, b in zip(place, expected)),
                                    "%s, expected %s by %d/13" % (place, expected, text_height))

    def check_report(self, program, name, dpi):
        enter_count_and_draw(program, "abc")
        box = report(program)
        text = [c["rect"] for c in box["controls"] if c["class"].lower() in ("edit", "static")][-1]
        print("report at %s: box %s, text %s, %d wide" % (name, box["rect"], text, text[2] - text[0]),
              file=sys.stderr)
        left, top, right, bottom = box["rect"]
        self.assertTrue(0 <= left and right <= 1280 and 0 <= top and bottom <= 800, box["rect"])
        buttons = [c for c in box["controls"] if c["class"].lower() == "button"]
        self.assertEqual([b["text"] for b in buttons], ["OK"])
        _, _, ok_right, ok_bottom = buttons[0]["rect"]
        self.assertTrue(box["client"][2] >= ok_right and box["client"][3] >= ok_bottom, "OK must be inside the box")
        icon = [c for c in box["controls"] if "stopIcon" in c][0]["rect"]
        self.assertEqual(icon[2] - icon[0], {96: 32, 120: 40, 144: 48}[dpi], "the system's icon size")
        self.assertLessEqual(abs((text[1] + text[3]) - (icon[1] + icon[3])), 1, "one line beside the icon's middle")
        read = " ".join(read_from_screen(box["rect"], "windows-report-%s.png" % name).split())
        # OCR reads the straight quotes in more than one way; the words must all be there.
        self.assertIn("abc", read)
        self.assertIn("ist kein gültiger Integerwert.", read)


class CopiedReport(unittest.TestCase):
    """Ctrl+C in the report copies it as the system's boxes do."""

    def test_ctrl_c_copies_caption_message_and_button(self):
        program = Program("copy")
        try:
            enter_count_and_draw(program, "abc")
            report(program)
            program.key("ctrl+c")
            rule = "---------------------------\r\n"
            expected = rule + "Auslosung\r\n" + rule + MESSAGE + "\r\n" + rule + "OK   \r\n" + rule
            wait_for(lambda: program.probe()["clipboard"], "the box on the clipboard", equals(expected))
        finally:
            program.close()


class TaskbarButton(unittest.TestCase):
    """The program has one taskbar button, the application's, which minimises and restores it."""

    BUTTON = {"caption": "Auslosung", "class": "TApplication"}

    def test_one_button_captioned_with_the_title(self):
        program = Program("taskbar")
        try:
            # The button follows once the drawn form leaves the program idle.
            state = wait_for(program.probe_once, "the taskbar button",
                             lambda state: state["taskbar"] == [dict(self.BUTTON, iconic=False)])
            self.assertEqual(state["window"]["owner"], self.BUTTON)
            self.assertFalse(state["window"]["exStyle"] & WS_EX_APPWINDOW)
            run("xdotool", "windowminimize", program.window)
            wait_for(program.probe_once, "the draw window hidden, the button minimised",
                     lambda state: not state["window"] and state["taskbar"] == [dict(self.BUTTON, iconic=True)])
            run("wine", e2e_windows.PROBE, "--restore", "Auslosung", env=program.environment)
            wait_for(program.shown, "the draw window restored and active", lambda window: window["foreground"])
            self.assertEqual(program.state["taskbar"], [dict(self.BUTTON, iconic=False)])
            self.assertEqual(program.state["window"]["owner"], self.BUTTON)
        finally:
            program.close()


def main():
    global PLANTED
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    program, probe, PLANTED, artefacts = sys.argv[1:]
    PLANTED = os.path.abspath(PLANTED)
    desktop = e2e_windows.configure(program, probe, artefacts, "e2e-windows-desktop-")
    run_suite("e2e_windows_desktop", TOOLS, desktop, e2e_windows.ARTEFACTS)


if __name__ == "__main__":
    main()
