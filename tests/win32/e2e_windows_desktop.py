#!/usr/bin/python3
"""End-to-end tests of the Windows program as it meets the user's system: a DLL planted beside
the exe, and the failure report at the screen resolutions Windows users have. The exe runs
under Wine in an Xvfb display of this suite's own with openbox, read back by Probe.exe.

Usage: e2e_windows_desktop.py PROGRAM PROBE PLANTED_DLL ARTEFACT_DIR
       (E2E_TESTS="Class.test ..." runs only those)
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xdesktop import XDesktop, run, wait_for  # noqa: E402

PROGRAM = PROBE = PLANTED = ARTEFACTS = ""
TOOLS = ["Xvfb", "openbox", "xdotool", "xprop", "import", "convert", "tesseract", "wine", "wineboot",
         "wineserver"]
CAPTION = "Auslosung Gewinnspiel"
MESSAGE = "'abc' ist kein gültiger Integerwert."
LINE = re.compile(r"^Ziehung 11: ([1-9][0-9]*)$")
WINE = {"WINEARCH": "win32", "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}
DESKTOP = None
WS_EX_APPWINDOW = 0x40000


class Desktop(XDesktop):
    """Xvfb, openbox and a prepared Wine prefix; each program gets a copy of its own."""

    def __init__(self):
        super().__init__()
        self.folder = tempfile.mkdtemp(prefix="e2e-windows-desktop-")
        self.template = os.path.join(self.folder, "template")

    def start(self):
        super().start()
        environment = wine_environment(self.template)
        run("wineboot", "-i", env=environment, timeout=120)
        run("wineserver", "-w", env=environment, timeout=120)

    def new_prefix(self, name, dpi):
        prefix = os.path.join(self.folder, name)
        shutil.copytree(self.template, prefix, symlinks=True)
        environment = wine_environment(prefix)
        run("wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
            "/d", str(dpi), "/f", env=environment, timeout=60)
        run("wineserver", "-w", env=environment, timeout=60)
        return prefix

    def stop(self):
        super().stop()
        shutil.rmtree(self.folder, ignore_errors=True)


def wine_environment(prefix, **overrides):
    return dict(os.environ, WINEPREFIX=prefix, **dict(WINE, **overrides))


class Program:
    """One run of the exe from the folder given, in a prefix of its own at the dpi given."""

    def __init__(self, name, folder, dpi=96, **wine):
        self.prefix = DESKTOP.new_prefix(name, dpi)
        self.environment = wine_environment(self.prefix, **wine)
        self.process = subprocess.Popen(["wine", os.path.join(folder, "Auslosung.exe")], cwd=folder,
                                        env=self.environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.state = wait_for(self.probe, "the draw window")
        ids = wait_for(lambda: run("xdotool", "search", "--all", "--onlyvisible", "--name",
                                   "^" + re.escape(CAPTION) + "$", check=False), "the X window")
        self.window = ids.split()[0]
        run("xdotool", "windowactivate", "--sync", self.window, check=False)
        wait_for(lambda: self.probe()["window"]["foreground"], "the draw window to be active")

    def close(self):
        run("wineserver", "-k", env=self.environment, check=False)
        self.process.wait(timeout=10)

    def probe(self):
        """The window's state, or None while there is no window."""
        state = self.probe_document()
        self.state = state if state["window"] else None
        return self.state

    def probe_document(self):
        """Exactly one JSON document, also while there is no window."""
        with tempfile.TemporaryFile(mode="w+", encoding="utf-8") as out:
            subprocess.run(["wine", PROBE, CAPTION], env=self.environment, stdout=out,
                           stderr=subprocess.DEVNULL, check=True, timeout=20)
            out.seek(0)
            documents = [line for line in out.read().splitlines() if line.strip()]
        if len(documents) != 1:
            raise AssertionError("the probe printed %d documents: %r" % (len(documents), documents))
        return json.loads(documents[0])

    def control(self, kind):
        return [c for c in self.probe()["window"]["controls"] if c["class"].lower() == kind][0]

    def click_control(self, kind):
        left, top, right, bottom = self.control(kind)["rect"]
        run("xdotool", "mousemove", "--window", self.window, str((left + right) // 2),
            str((top + bottom) // 2), "click", "1")

    def enter_count_and_draw(self, count):
        self.click_control("edit")
        run("xdotool", "type", "--delay", "30", count)
        wait_for(lambda: self.control("edit")["text"] == count, "the typed count")
        self.click_control("button")

    def report(self):
        return wait_for(lambda: (self.probe()["boxes"] or [None])[0], "the failure report")

    def read_from_screen(self, rect, name):
        """What OCR reads in that rectangle of the screen, enlarged twice; the image is kept."""
        left, top, right, bottom = rect
        path = os.path.join(ARTEFACTS, name)
        run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top),
            "+repage", "-resize", "200%", path)
        return run("tesseract", path, "-", "-l", "deu", "--psm", "6", timeout=60)


class PlantedDll(unittest.TestCase):
    """A bcrypt.dll beside the exe, preferred to the system's as Wine allows, is never loaded."""

    def test_planted_bcrypt_is_not_loaded(self):
        folder = tempfile.mkdtemp(prefix="download-", dir=DESKTOP.folder)
        shutil.copy(PROGRAM, folder)
        shutil.copy(PLANTED, os.path.join(folder, "bcrypt.dll"))
        marker = os.path.join(folder, "bcrypt.dll.loaded")
        program = Program("planted", folder, WINEDLLOVERRIDES="mscoree,mshtml=;bcrypt=n,b")
        try:
            program.enter_count_and_draw("25")
            items = wait_for(lambda: program.control("listbox")["items"], "the first draw")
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
                program = Program("report-" + name, os.path.dirname(PROGRAM), dpi)
                try:
                    self.check_report(program, name, dpi)
                finally:
                    program.close()

    def test_form_scales_by_one_factor(self):
        """Every control's place scales by the text height over 13; a label's width follows its text."""
        designed = None
        for name, dpi in self.ROWS:
            with self.subTest(name):
                program = Program("form-" + name, os.path.dirname(PROGRAM), dpi)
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
        program.enter_count_and_draw("abc")
        box = program.report()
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
        read = " ".join(program.read_from_screen(box["rect"], "windows-report-%s.png" % name).split())
        # OCR reads the straight quotes in more than one way; the words must all be there.
        self.assertIn("abc", read)
        self.assertIn("ist kein gültiger Integerwert.", read)


class CopiedReport(unittest.TestCase):
    """Ctrl+C in the report copies it as the system's boxes do."""

    def test_ctrl_c_copies_caption_message_and_button(self):
        program = Program("copy", os.path.dirname(PROGRAM))
        try:
            program.enter_count_and_draw("abc")
            program.report()
            run("xdotool", "key", "ctrl+c")
            rule = "---------------------------\r\n"
            expected = rule + "Auslosung\r\n" + rule + MESSAGE + "\r\n" + rule + "OK   \r\n" + rule
            wait_for(lambda: program.probe()["clipboard"] == expected,
                     "the box on the clipboard")
        finally:
            program.close()


class TaskbarButton(unittest.TestCase):
    """The program has one taskbar button, the application's, which minimises and restores it."""

    BUTTON = {"caption": "Auslosung", "class": "TApplication"}

    def test_one_button_captioned_with_the_title(self):
        program = Program("taskbar", os.path.dirname(PROGRAM))
        try:
            state = program.probe_document()
            self.assertEqual(state["taskbar"], [dict(self.BUTTON, iconic=False)])
            self.assertEqual(state["window"]["owner"], self.BUTTON)
            self.assertFalse(state["window"]["exStyle"] & WS_EX_APPWINDOW)
            run("xdotool", "windowminimize", program.window)
            wait_for(program.probe_document, "the draw window hidden, the button minimised",
                     lambda state: not state["window"] and state["taskbar"] == [dict(self.BUTTON, iconic=True)])
            run("wine", PROBE, "--restore", "Auslosung", env=program.environment)
            wait_for(lambda: program.probe() and program.state["window"]["foreground"],
                     "the draw window restored and active")
            self.assertEqual(program.state["taskbar"], [dict(self.BUTTON, iconic=False)])
            self.assertEqual(program.state["window"]["owner"], self.BUTTON)
        finally:
            program.close()


def main():
    global PROGRAM, PROBE, PLANTED, ARTEFACTS, DESKTOP
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    PROGRAM, PROBE, PLANTED, ARTEFACTS = (os.path.abspath(path) for path in sys.argv[1:])
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        sys.exit("e2e_windows_desktop: missing " + ", ".join(missing))
    os.makedirs(ARTEFACTS, exist_ok=True)
    DESKTOP = Desktop()
    try:
        DESKTOP.start()
        result = unittest.main(argv=[sys.argv[0], "-v"] + os.environ.get("E2E_TESTS", "").split(),
                               exit=False).result
    finally:
        DESKTOP.stop()
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
