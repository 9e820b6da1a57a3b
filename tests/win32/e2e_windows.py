#!/usr/bin/python3
"""End-to-end tests of the Windows program: the cross-built exe under Wine in Xvfb with
openbox, driven by real X input events (xdotool) and read back by Probe.exe, a console program
of ours run in the same Wine prefix.

Usage: e2e_windows.py PROGRAM PROBE ARTEFACT_DIR   (E2E_TESTS="Class.test ..." runs only those)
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
from xdesktop import DEADLINE, NotYet, XDesktop, equals, has_length, run, wait_for  # noqa: E402

PROGRAM = PROBE = ARTEFACTS = ""
TOOLS = ["Xvfb", "openbox", "xdotool", "xprop", "import", "wine", "wineboot", "wineserver"]
CAPTION = "Auslosung Gewinnspiel"
TITLE = "Auslosung"
LINE = re.compile(r"^Ziehung (0|[1-9][0-9]*): ([1-9][0-9]*)$")
WINE = {"WINEARCH": "win32", "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}
DESKTOP = None


def windows_path(path):
    """The path as Wine's drive Z: shows the Linux root."""
    return "Z:" + path.replace("/", "\\")


class Desktop(XDesktop):
    """Xvfb, openbox and a prepared Wine prefix, for the whole suite."""

    def __init__(self):
        super().__init__()
        self.folder = tempfile.mkdtemp(prefix="e2e-windows-")
        self.template = os.path.join(self.folder, "template")

    def start(self):
        super().start()
        # A prefix made with the display at hand; each test gets a copy of its own.
        environment = self.wine_environment(self.template)
        run("wineboot", "-i", env=environment)
        run("wineserver", "-w", env=environment)

    def wine_environment(self, prefix):
        return dict(os.environ, WINEPREFIX=prefix, **WINE)

    def new_prefix(self, name):
        prefix = os.path.join(self.folder, name)
        shutil.copytree(self.template, prefix, symlinks=True)
        return prefix

    def stop(self):
        super().stop()
        shutil.rmtree(self.folder, ignore_errors=True)


class Program:
    """One run of the program under Wine, and what it shows, read by the probe."""

    def __init__(self, name, command=None, activate=True):
        """Started as `wine PROGRAM`, or by the command given; activated for input unless told."""
        self.prefix = DESKTOP.new_prefix(name)
        self.environment = DESKTOP.wine_environment(self.prefix)
        command = command or ["wine", PROGRAM]
        self.process = subprocess.Popen(command, cwd=os.path.dirname(PROGRAM), env=self.environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.state = None
        wait_for(self.shown, "the draw window")
        self._window = None
        if activate:
            self.activate()

    def activate(self):
        """Input goes to the active window: make sure it is this one."""
        run("xdotool", "windowactivate", "--sync", self.window, check=False)
        wait_for(self.shown, "the draw window to be active", lambda window: window["foreground"])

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

    def probe_once(self):
        """Exactly one JSON document."""
        # Into a file, not a pipe: Wine's services, started by whichever process comes first,
        # would hold a pipe open long after the probe has ended.
        with tempfile.TemporaryFile(mode="w+", encoding="utf-8") as out:
            subprocess.run(["wine", PROBE, CAPTION], env=self.environment, stdout=out, stderr=subprocess.DEVNULL,
                           check=True, timeout=DEADLINE)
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

    def count_box(self):
        return self.control("edit")

    def lines(self):
        return self.control("listbox")["items"]

    def focused(self):
        self.shown()
        focus = self.state["focus"]
        return focus and focus["class"].lower()

    def boxes(self):
        self.shown()
        return self.state["boxes"]

    def idle(self):
        self.shown()
        return self.state["idle"]

    # Input through the X server, at positions in the window's client area.
    def click_control(self, kind):
        left, top, right, bottom = self.control(kind)["rect"]
        run("xdotool", "mousemove", "--window", self.window, str((left + right) // 2), str((top + bottom) // 2),
            "click", "1")

    def type(self, text):
        run("xdotool", "type", "--delay", "30", text)

    def key(self, *keys):
        for key in keys:
            run("xdotool", "key", key)

    def screenshot(self, name):
        path = os.path.join(ARTEFACTS, name)
        run("import", "-window", "root", "-crop", "560x400+340+205", "+repage", path)
        return path


class WindowsEndToEnd(unittest.TestCase):
    def setUp(self):
        self.program = Program(self.id().rsplit(".", 1)[-1])

    def tearDown(self):
        self.program.close()

    def check_series(self, lines, highest):
        self.assertEqual(len(lines), 11)
        for index, line in enumerate(lines):
            match = LINE.match(line)
            self.assertTrue(match, line)
            self.assertEqual(int(match.group(1)), 11 - index)
            self.assertTrue(1 <= int(match.group(2)) <= highest, line)

    def wait_for_lines(self, count, what):
        wait_for(self.program.lines, what, has_length(count))

    def wait_for_focus(self, kind, what):
        wait_for(self.program.focused, what, equals(kind))

    def wait_for_count_text(self, text, what):
        wait_for(lambda: self.program.count_box()["text"], what, equals(text))

    def test_window_as_it_opens(self):
        p = self.program
        window = p.state["window"]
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
        self.assertEqual(p.control("button")["text"], "Zufallszahl erstellen")
        self.assertEqual(p.count_box()["rect"], [168, 16, 265, 37])
        self.assertEqual(p.count_box()["text"], "")
        self.assertTrue(p.count_box()["enabled"])
        self.assertEqual(p.lines(), [])
        list_box = p.control("listbox")
        self.assertEqual(list_box["itemHeight"], 13)
        self.assertGreaterEqual(list_box["clientHeight"], 11 * 13, "eleven lines must fit")
        self.assertEqual(wait_for(p.focused, "the focus"), "listbox")
        self.assertIn("Icon (32 x 32)", run("xprop", "-id", p.window, "_NET_WM_ICON"))

    def test_resizing_moves_nothing(self):
        p = self.program
        before = p.controls()
        run("xdotool", "windowsize", p.window, "900", "700")
        wait_for(p.shown, "the larger window", lambda window: window["client"][2] > 800)
        self.assertEqual([c["rect"] for c in p.controls()], [c["rect"] for c in before])

    def test_series_by_mouse(self):
        p = self.program
        p.click_control("edit")
        p.type("25")
        self.wait_for_count_text("25", "the typed count")
        for draw in range(1, 12):
            p.click_control("button")
            self.wait_for_lines(draw, "draw %d" % draw)
            self.assertEqual(p.counter(), str(11 - draw))
            if draw == 4:
                p.screenshot("windows-window-after-four-draws.png")
        self.assertFalse(p.count_box()["enabled"])
        self.check_series(p.lines(), 25)
        list_box = p.control("listbox")
        self.assertEqual(list_box["topIndex"], 0, "all eleven lines in view without scrolling")
        p.click_control("button")
        # The Tab comes after the click: once the focus has moved, the click has been handled.
        p.key("Tab")
        self.wait_for_focus("listbox", "Tab past the locked count box")
        self.assertEqual(len(p.lines()), 11)
        self.assertEqual(p.counter(), "0")

    def test_series_by_keyboard(self):
        p = self.program
        self.wait_for_focus("listbox", "the list's focus")
        p.key("Tab")
        self.wait_for_focus("button", "the button's focus")
        p.key("Tab")
        self.wait_for_focus("edit", "the count box's focus")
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
        self.wait_for_focus("listbox", "Tab past the locked count box")
        self.assertEqual(len(p.lines()), 11)
        self.assertEqual(p.counter(), "0")
        p.key("Tab")
        self.wait_for_focus("button", "Tab on to the button")

    def test_modified_enter_does_not_draw(self):
        p = self.program
        p.click_control("edit")
        p.type("4")
        self.wait_for_count_text("4", "the typed count")
        p.key("shift+Tab")
        self.wait_for_focus("button", "the button's focus")
        p.key("shift+Return", "ctrl+Return", "alt+Return")
        p.key("Tab")
        self.wait_for_focus("edit", "Tab on to the count box")
        self.assertEqual(p.lines(), [])
        p.key("shift+Tab")
        self.wait_for_focus("button", "the button's focus again")
        p.key("Return")
        self.wait_for_lines(1, "the draw by plain Return")

    def test_bad_count_reported_then_corrected(self):
        p = self.program
        p.click_control("edit")
        p.type("x")
        self.wait_for_count_text("x", "the typed count")
        p.click_control("button")
        box = wait_for(p.boxes, "the failure report")[0]
        self.check_report(box, "'x' ist kein gültiger Integerwert.")
        self.assertFalse(p.shown()["enabled"], "the draw window is blocked")
        p.screenshot("windows-failure-report.png")
        p.click_control("button")
        self.assertEqual(len(p.boxes()), 1)
        p.key("Return")
        wait_for(p.boxes, "the report to close", equals([]))
        wait_for(p.shown, "the draw window active again", lambda window: window["enabled"] and window["foreground"])
        # Input reaches the window again: had the blocked click been kept for later, a second
        # report would now be in the way.
        p.click_control("edit")
        self.wait_for_focus("edit", "the count box's focus")
        self.assertEqual(p.boxes(), [])
        self.assertTrue(p.count_box()["enabled"])
        self.assertEqual(p.count_box()["text"], "x")
        self.assertEqual(p.counter(), "11")
        self.assertEqual(p.lines(), [])
        p.key("End", "shift+Home", "BackSpace")
        p.type("5")
        self.wait_for_count_text("5", "the corrected count")
        p.click_control("button")
        self.wait_for_lines(1, "the first draw")
        self.assertFalse(p.count_box()["enabled"])
        self.assertEqual(p.counter(), "10")

    def check_report(self, box, message):
        self.assertEqual(box["caption"], TITLE)
        statics = [c for c in box["controls"] if c["class"].lower() == "static"]
        self.assertEqual([s.get("stopIcon") for s in statics], [True])
        buttons = [c for c in box["controls"] if c["class"].lower() == "button"]
        self.assertEqual([b["text"] for b in buttons], ["OK"])
        text = [c for c in box["controls"] if c["class"].lower() == "edit"][0]["text"]
        self.assertEqual(text.replace("\r\n", ""), message)
        left, top, right, bottom = box["rect"]
        self.assertTrue(0 <= left and right <= 1280 and 0 <= top and bottom <= 800, box["rect"])
        ok_left, ok_top, ok_right, ok_bottom = buttons[0]["rect"]
        self.assertTrue(right - left >= ok_right and bottom - top >= ok_bottom, "OK must be inside the box")

    def test_longest_pasted_count_report_fits_the_screen(self):
        p = self.program
        count = "9" * 40000
        p.put_on_clipboard(count)
        p.click_control("edit")
        p.key("ctrl+v")
        self.wait_for_count_text(count, "the pasted count")
        p.click_control("button")
        box = wait_for(p.boxes, "the failure report")[0]
        self.check_report(box, "'" + count + "' ist kein gültiger Integerwert.")
        p.key("Escape")
        wait_for(p.boxes, "the report to close", equals([]))

    def test_alt_f4_mid_series_exits_at_once(self):
        p = self.program
        p.click_control("edit")
        p.type("9")
        self.wait_for_count_text("9", "the typed count")
        for draw in range(1, 4):
            p.click_control("button")
            self.wait_for_lines(draw, "draw %d" % draw)
        p.activate()
        p.key("alt+F4")
        self.assertEqual(p.process.wait(timeout=DEADLINE), 0)


class ShowCommands(unittest.TestCase):
    """The show command of the process's start-up information decides how the window opens."""

    def test_start_max_opens_maximised(self):
        self.check(["wine", "start", "/max", "/unix", PROGRAM], zoomed=True, iconic=False)

    def test_show_min_no_active_opens_minimised(self):
        self.check(["wine", PROBE, "--start", "7", windows_path(PROGRAM)], zoomed=False, iconic=True)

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


def main():
    global PROGRAM, PROBE, ARTEFACTS, DESKTOP
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    PROGRAM, PROBE, ARTEFACTS = (os.path.abspath(path) for path in sys.argv[1:])
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        sys.exit("e2e_windows: missing " + ", ".join(missing))
    os.makedirs(ARTEFACTS, exist_ok=True)
    DESKTOP = Desktop()
    try:
        DESKTOP.start()
        result = unittest.main(argv=[sys.argv[0], "-v"] + os.environ.get("E2E_TESTS", "").split(), exit=False).result
    finally:
        DESKTOP.stop()
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
