#!/usr/bin/python3
"""End-to-end tests of the Windows program as it meets the user's system: a DLL planted beside
the exe, the failure report at the screen resolutions Windows users have, and every text in the
colours of a high-contrast scheme, the report's beside the system's own message box
(ReferenceBox.exe). The exe runs under Wine in an Xvfb display of this suite's own with openbox,
read back by Probe.exe and from the screen.

Usage: e2e_windows_desktop.py PROGRAM PROBE PLANTED_DLL REFERENCE_BOX ARTEFACT_DIR
       (E2E_TESTS="Class.test ..." runs only those)
"""
import os
import re
import shutil
import sys
import tempfile
import unittest

from desktop.deadline import equals, run, wait_for
from desktop.suite import arguments, run_suite

from operator_scenarios import CAPTION, TITLE
from windows_program import TOOLS, WindowsDesktop, message_control
from x_program import colours_on_screen, contrast, read_from_screen, without_blanks

PATHS = arguments(__doc__, "program", "probe", "planted", "reference", "artefacts")
WINDOWS = WindowsDesktop(PATHS, "e2e-windows-desktop-")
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


def artefact(name):
    return os.path.join(WINDOWS.artefacts, name)


def on_screen(window, rect):
    """A control's rectangle on the screen: the window's client area lies inside equal borders,
    below its caption."""
    left, top, right, bottom = window["rect"]
    width, height = window["client"][2:]
    border = (right - left - width) // 2
    x, y = left + border, bottom - border - height
    return [rect[0] + x, rect[1] + y, rect[2] + x, rect[3] + y]


class PlantedDll(unittest.TestCase):
    """A bcrypt.dll beside the exe, preferred to the system's as Wine allows, is never loaded."""

    def test_planted_bcrypt_is_not_loaded(self):
        folder = tempfile.mkdtemp(prefix="download-", dir=WINDOWS.prefixes.folder)
        shutil.copy(WINDOWS.program, folder)
        shutil.copy(PATHS.planted, os.path.join(folder, "bcrypt.dll"))
        marker = os.path.join(folder, "bcrypt.dll.loaded")
        program = WINDOWS.run("planted", folder=folder, WINEDLLOVERRIDES="mscoree,mshtml=;bcrypt=n,b")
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
                program = WINDOWS.run("report-" + name, dpi=dpi)
                try:
                    self.check_report(program, name, dpi)
                finally:
                    program.close()

    def test_form_scales_by_one_factor(self):
        """Every control's place scales by the text height over 13; a label's width follows its text."""
        designed = None
        for name, dpi in self.ROWS:
            with self.subTest(name):
                program = WINDOWS.run("form-" + name, dpi=dpi)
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
        read = read_from_screen(box["rect"], artefact("windows-report-%s.png" % name))
        # OCR reads the straight quotes in more than one way; the words must all be there.
        self.assertIn("abc", read)
        self.assertIn("ist kein gültiger Integerwert.", read)


def colour_scheme(face, text, window, window_text):
    """Registry settings of a colour scheme, the visual styles off, as Windows' own schemes set them."""
    colours = dict(ButtonFace=face, Background=face, ButtonText=text, TitleText=text, Window=window,
                   WindowText=window_text, GrayText="63 242 63", Hilight="26 235 255", HilightText="0 0 0")
    return "REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Colors]\n" + "".join(
        '"%s"="%s"\n' % entry for entry in colours.items()) + (
        "\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager]\n"
        '"ThemeActive"="0"\n')


def hex_colour(rgb):
    return "#%02X%02X%02X" % tuple(int(value) for value in rgb.split())


class ColourSchemes(unittest.TestCase):
    """Every text the program draws reads in the system's colours, the failure report's as in the
    system's own message box."""

    # Windows' high-contrast black, and one whose buttons' text differs from the windows'.
    ROWS = [("high_contrast_black", ("0 0 0", "255 255 255", "0 0 0", "255 255 255")),
            ("button_text_of_its_own", ("0 0 128", "255 255 0", "0 0 0", "255 255 255"))]

    def test_every_text_of_the_window_reads(self):
        for name, scheme in self.ROWS:
            with self.subTest(name):
                program = WINDOWS.run("scheme-window-" + name, settings=colour_scheme(*scheme))
                try:
                    enter_count_and_draw(program, "25")
                    wait_for(program.lines, "the first draw")
                    window = program.shown()
                    self.assertEqual(colours_on_screen(on_screen(window, window["client"]),
                                                       artefact("windows-%s.png" % name))[0],
                                     hex_colour(scheme[0]), "the scheme's colour behind the controls")
                    for index, control in enumerate(window["controls"]):
                        texts = control.get("items", [control["text"]])
                        # The sunken edge of an edit or a list box, two pixels wide, holds no text.
                        edge = 2 if control["class"].lower() in ("edit", "listbox") else 0
                        left, top, right, bottom = on_screen(window, control["rect"])
                        inside = [left + edge, top + edge, right - edge, bottom - edge]
                        read = read_from_screen(inside, artefact("windows-%s-%d.png" % (name, index)))
                        for text in texts:
                            self.assertIn(without_blanks(text), without_blanks(read),
                                          "%s on the screen" % control["class"])
                        # As WCAG asks of text, but of a disabled control's.
                        if control["enabled"]:
                            colours = colours_on_screen(inside, artefact("windows-%s-%d-colours.png" % (name, index)))
                            self.assertGreaterEqual(contrast(colours), 4.5, "the contrast of a " + control["class"])
                finally:
                    program.close()

    def test_report_reads_as_the_system_box(self):
        for name, scheme in self.ROWS:
            with self.subTest(name):
                reference = self.message_look(WINDOWS.run(
                    "scheme-reference-" + name, ["wine", PATHS.reference, CAPTION, TITLE, MESSAGE],
                    activate=False, settings=colour_scheme(*scheme)), "reference-" + name)
                self.assertEqual(reference[0], hex_colour(scheme[0]), "the scheme's colour behind the text")
                program = WINDOWS.run("scheme-report-" + name, settings=colour_scheme(*scheme))
                self.assertEqual(self.message_look(program, "report-" + name, "abc")[:2], reference[:2],
                                 "the colours behind and of the text")

    def message_look(self, program, name, count=None):
        """The colours of the message box's text, the most frequent first, once OCR reads its
        words; the program's report is asked for by the count given."""
        try:
            if count:
                enter_count_and_draw(program, count)
            box = report(program)
            rect = on_screen(box, message_control(box)["rect"])
            self.assertIn("ist kein gültiger Integerwert.", read_from_screen(rect, artefact("windows-%s.png" % name)))
            return colours_on_screen(rect, artefact("windows-%s-colours.png" % name))
        finally:
            program.close()


class CopiedReport(unittest.TestCase):
    """Ctrl+C in the report copies it as the system's boxes do."""

    def test_ctrl_c_copies_caption_message_and_button(self):
        program = WINDOWS.run("copy")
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
        program = WINDOWS.run("taskbar")
        try:
            # The button follows once the drawn form leaves the program idle.
            state = wait_for(program.probe_once, "the taskbar button",
                             lambda state: state["taskbar"] == [dict(self.BUTTON, iconic=False)])
            self.assertEqual(state["window"]["owner"], self.BUTTON)
            self.assertFalse(state["window"]["exStyle"] & WS_EX_APPWINDOW)
            run("xdotool", "windowminimize", program.window)
            wait_for(program.probe_once, "the draw window hidden, the button minimised",
                     lambda state: not state["window"] and state["taskbar"] == [dict(self.BUTTON, iconic=True)])
            run("wine", WINDOWS.probe, "--restore", "Auslosung", env=program.environment)
            wait_for(program.shown, "the draw window restored and active", lambda window: window["foreground"])
            self.assertEqual(program.state["taskbar"], [dict(self.BUTTON, iconic=False)])
            self.assertEqual(program.state["window"]["owner"], self.BUTTON)
        finally:
            program.close()


def main():
    run_suite("e2e_windows_desktop", TOOLS + ["convert", "tesseract"], WINDOWS.session(), WINDOWS.artefacts)


if __name__ == "__main__":
    main()
