#!/usr/bin/python3
"""End-to-end tests of the Windows program: the cross-built exe under Wine in Xvfb with
openbox, driven by real X input events (xdotool) and read back by Probe.exe, a console program
of ours run in the same Wine prefix.

Usage: e2e_windows.py PROGRAM PROBE ARTEFACT_DIR   (E2E_TESTS="Class.test ..." runs only those)
"""
import json
import locale
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from scenarios import CAPTION, TITLE, Scenarios
from xdesktop import DEADLINE, NotYet, XDesktop, XProgram, run, run_suite, wait_for

PROGRAM = PROBE = ARTEFACTS = ""
TOOLS = ["Xvfb", "openbox", "xdotool", "xprop", "import", "wine", "wineboot", "wineserver"]
WINE = {"WINEARCH": "win32", "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}
# Wine reads the program's path in the locale's character set, which for an umlaut must be UTF-8.
if locale.nl_langinfo(locale.CODESET) != "UTF-8":
    WINE["LC_ALL"] = "C.UTF-8"
# The window classes of the controls, by the names the scenarios give them.
CONTROLS = {"listbox": "list", "button": "button", "edit": "count box"}
DESKTOP = None
# Window styles, as the Windows headers define them.
SS_LEFT, SS_ICON, SS_TYPEMASK, SS_NOPREFIX = 0x0, 0x3, 0x1F, 0x80
ES_READONLY, WS_VSCROLL = 0x800, 0x200000


# Removes the folder that Wine's server of a prefix kept in /tmp, once that server has ended.
SERVER_FOLDERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "remove-server-folder.sh")


def windows_path(path):
    """The path as Wine's drive Z: shows the Linux root."""
    return "Z:" + path.replace("/", "\\")


class Desktop(XDesktop):
    """Xvfb, openbox and a prepared Wine prefix, for the whole suite."""

    def __init__(self, prefixes):
        super().__init__()
        self.folder = tempfile.mkdtemp(prefix=prefixes)
        self.template = os.path.join(self.folder, "template")
        self.templates = {}

    def start(self):
        super().start()
        # A prefix made with the display at hand; each test gets a copy of its own.
        run(os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-prefix.sh"),
            env=self.wine_environment(self.template))

    def wine_environment(self, prefix, **overrides):
        # Without TMPDIR: Debian 13's Wine aborts ("free(): invalid pointer") whenever it is set.
        inherited = {name: value for name, value in os.environ.items() if name != "TMPDIR"}
        return dict(inherited, WINEPREFIX=prefix, **dict(WINE, **overrides))

    def new_prefix(self, name, dpi=None, settings=None):
        """A copy of the template, at the screen resolution given or Wine's own, with the
        registry settings given (the text of a .reg file)."""
        prefix = os.path.join(self.folder, name)
        shutil.copytree(self.with_settings(settings), prefix, symlinks=True)
        if dpi is not None:
            environment = self.wine_environment(prefix)
            run("wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                "/d", str(dpi), "/f", env=environment)
            run("wineserver", "-w", env=environment)
        return prefix

    def with_settings(self, settings):
        """The template, or a copy of it with those registry settings loaded, made once, since
        loading them takes seconds."""
        if settings is None:
            return self.template
        if settings not in self.templates:
            prefix = os.path.join(self.folder, "template-%d" % len(self.templates))
            shutil.copytree(self.template, prefix, symlinks=True)
            path = os.path.join(prefix, "settings.reg")
            with open(path, "w", encoding="ascii") as file:
                file.write(settings)
            environment = self.wine_environment(prefix)
            run("wine", "regedit", "/S", windows_path(path), env=environment)
            run("wineserver", "-w", env=environment)
            self.templates[settings] = prefix
        return self.templates[settings]

    def stop(self):
        super().stop()
        for prefix in os.listdir(self.folder):
            run(SERVER_FOLDERS, os.path.join(self.folder, prefix), check=False)
        shutil.rmtree(self.folder, ignore_errors=True)


class Program(XProgram):
    """One run of the program under Wine, and what it shows, read by the probe."""

    TYPING_DELAY = 30

    def __init__(self, name, command=None, activate=True, folder=None, dpi=None, settings=None, opens_shown=True,
                 **wine):
        """Started as `wine PROGRAM` from its folder or a copy's, or by the command given; in a
        prefix of its own at the dpi given, with the registry settings and the Wine settings
        given; activated for input unless told; awaited until the draw window shows unless it
        opens hidden."""
        folder = folder or os.path.dirname(PROGRAM)
        self.prefix = DESKTOP.new_prefix(name, dpi, settings)
        self.environment = DESKTOP.wine_environment(self.prefix, **wine)
        command = command or ["wine", os.path.join(folder, os.path.basename(PROGRAM))]
        self.process = subprocess.Popen(command, cwd=folder, env=self.environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.state = None
        if opens_shown:
            wait_for(self.shown, "the draw window")
        self._window = None
        if activate:
            self.activate()

    wait_for = staticmethod(wait_for)

    def wait_until_active(self):
        wait_for(self.shown, "the draw window to be active", lambda window: window["enabled"] and window["foreground"])

    @property
    def window(self):
        """The X window, for input."""
        if self._window is None:
            ids = wait_for(lambda: run("xdotool", "search", "--all", "--onlyvisible", "--name",
                                       "^" + re.escape(CAPTION) + "$", check=False), "the X window",
                           str.strip)
            self._window = ids.split()[0]
        return self._window

    def close(self):
        """Ends every process of this run's prefix, the program also when a launcher started it."""
        run("wineserver", "-k", env=self.environment, check=False)
        self.process.wait(timeout=DEADLINE)

    def put_on_clipboard(self, text):
        """As another Windows program copying text would."""
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as file:
            file.write(text)
        try:
            run("wine", PROBE, "--clipboard", windows_path(file.name), env=self.environment)
        finally:
            os.unlink(file.name)

    def probe(self):
        """The window's state, or None while there is no window; asked again while the program is
        too busy to answer all of it, so that no read sees half a document."""
        state = wait_for(self.probe_once, "a complete answer of the probe", lambda state: not state["busy"])
        self.state = state if state["window"] else None
        return self.state

    def probe_once(self, *arguments):
        """Exactly one JSON document, of the draw window unless other arguments are given."""
        # Into a file, not a pipe: Wine's services, started by whichever process comes first,
        # would hold a pipe open long after the probe has ended.
        with tempfile.TemporaryFile(mode="w+", encoding="utf-8") as out:
            subprocess.run(["wine", PROBE, *(arguments or [CAPTION])], env=self.environment, stdout=out,
                           stderr=subprocess.DEVNULL, check=True, timeout=DEADLINE)
            out.seek(0)
            output = out.read().strip()
        documents = [line for line in output.splitlines() if line.strip()]
        if len(documents) != 1:
            raise AssertionError("the probe printed %d documents: %r" % (len(documents), output))
        return json.loads(documents[0])

    def shown(self):
        """The draw window; not yet while there is none."""
        state = self.probe()
        if state is None:
            raise NotYet("no draw window")
        return state["window"]

    def controls(self):
        return self.shown()["controls"]

    def control(self, kind, index=0):
        return [c for c in self.controls() if c["class"].lower() == kind][index]

    def counter(self):
        return self.control("static", 0)["text"]

    def count_label(self):
        return self.control("static", 1)["text"]

    def button_text(self):
        return self.control("button")["text"]

    def count_box(self):
        return self.control("edit")

    def count_text(self):
        return self.count_box()["text"]

    def count_enabled(self):
        return self.count_box()["enabled"]

    def lines(self):
        return self.control("listbox")["items"]

    def focused(self):
        self.shown()
        focus = self.state["focus"]
        return focus and CONTROLS.get(focus["class"].lower())

    def reports(self):
        """With the message box as the probe read it, for what only this platform checks."""
        self.shown()
        return [{"caption": box["caption"], "text": box_text(box), "box": box,
                 "buttons": [c["text"] for c in box["controls"] if c["class"].lower() == "button"]}
                for box in self.state["boxes"]]

    def idle(self):
        self.shown()
        return self.state["idle"]

    # Input through the X server, at positions in the window's client area.
    def click_control(self, kind):
        left, top, right, bottom = self.control(kind)["rect"]
        self.click((left + right) // 2, (top + bottom) // 2)

    def click_button(self):
        self.click_control("button")

    def click_count_box(self):
        self.click_control("edit")

    # Ctrl+A selects nothing in Wine's edit box.
    def replace_count(self, text):
        self.key("End", "shift+Home", "BackSpace")
        self.type(text)

    def screenshot(self, name):
        path = os.path.join(ARTEFACTS, name)
        run("import", "-window", "root", "-crop", "560x400+340+205", "+repage", path)
        return path

    screenshot_report = screenshot


def message_control(box):
    """The control that shows a message box's text: a static text beside the icon, or an edit box."""
    texts = [c for c in box["controls"]
             if c["class"].lower() == "edit" or (c["class"].lower() == "static" and "stopIcon" not in c)]
    if len(texts) != 1:
        raise AssertionError("one text control expected: %r" % texts)
    return texts[0]


def box_text(box):
    """A message box's text, without the line breaks Wine puts in to fit it."""
    return message_control(box)["text"].replace("\r\n", "")


class WindowsEndToEnd(Scenarios, unittest.TestCase):
    SCREENSHOTS = "windows-"

    def setUp(self):
        self.program = Program(self.id().rsplit(".", 1)[-1])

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
        self.check(["wine", "start", "/max", "/unix", PROGRAM], zoomed=True, iconic=False)

    # Minimised, the program is its taskbar button alone; the button restores the draw window.
    def test_show_min_no_active_opens_minimised(self):
        program = Program(self.id().rsplit(".", 1)[-1], ["wine", PROBE, "--start", "7", windows_path(PROGRAM)],
                          activate=False, opens_shown=False)
        try:
            button = {"caption": TITLE, "class": "TApplication"}
            wait_for(program.probe_once, "the draw window hidden, the button minimised",
                     lambda state: not state["window"] and state["taskbar"] == [dict(button, iconic=True)])
            run("wine", PROBE, "--restore", TITLE, env=program.environment)
            window = wait_for(program.shown, "the draw window restored", lambda window: window["foreground"])
            self.assertEqual(window["caption"], CAPTION)
            self.assertFalse(window["zoomed"] or window["iconic"])
            self.assertEqual(program.state["taskbar"], [dict(button, iconic=False)])
        finally:
            program.close()

    # Wine's `start /min` passes SW_SHOWMINIMIZED (2), not SW_SHOWMINNOACTIVE (7) as Windows'
    # does: it opens normally.
    def test_start_min_of_wine_opens_normally(self):
        self.check(["wine", "start", "/min", "/unix", PROGRAM], zoomed=False, iconic=False)

    def test_show_default_opens_normally(self):
        self.check(["wine", PROBE, "--start", "10", windows_path(PROGRAM)], zoomed=False, iconic=False)

    def check(self, command, zoomed, iconic):
        program = Program(self.id().rsplit(".", 1)[-1], command, activate=False)
        try:
            window = wait_for(program.shown, "zoomed %s, iconic %s" % (zoomed, iconic),
                              lambda window: (window["zoomed"], window["iconic"]) == (zoomed, iconic))
            self.assertEqual(window["caption"], CAPTION)
            # Once the program waits for input it has done all it does at start-up.
            wait_for(program.idle, "the program to have started")
            self.assertEqual(program.shown()["zoomed"], zoomed, "the state must stay")
        finally:
            program.close()


def configure(program, probe, artefacts, prefixes="e2e-windows-"):
    """The exe, the probe and the artefacts' folder for every Program, and the desktop they run on."""
    global PROGRAM, PROBE, ARTEFACTS, DESKTOP
    PROGRAM, PROBE, ARTEFACTS = (os.path.abspath(path) for path in (program, probe, artefacts))
    DESKTOP = Desktop(prefixes)
    return DESKTOP


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    desktop = configure(*sys.argv[1:])
    run_suite("e2e_windows", TOOLS, desktop, ARTEFACTS)


if __name__ == "__main__":
    main()
