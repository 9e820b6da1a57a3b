#!/usr/bin/python3
"""End-to-end tests: the built program under Xvfb with openbox and the accessibility bus,
driven by real X input events (xdotool) and read back over AT-SPI, xprop and xwininfo.

Usage: e2e.py PROGRAM ARTEFACT_DIR   (run inside its own D-Bus session: dbus-run-session;
                                      E2E_TESTS="Class.test ..." runs only those)
"""
import os
import re
import shutil
import subprocess
import sys
import unittest

import xdesktop
from xdesktop import DEADLINE, XDesktop, equals, has_length, run

PROGRAM = ""
ARTEFACTS = ""
TOOLS = ["Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import", "convert"]
AT_SPI_BUS = "/usr/libexec/at-spi-bus-launcher"
CAPTION = "Auslosung Gewinnspiel"
TITLE = "Auslosung"
# Qt's standard menu of an edit box, as Qt's German translation has it under X11.
COUNT_BOX_MENU = ["Rückgängig\tStrg+Z", "Wiederherstellen\tStrg+Umschalt+Z", "", "Ausschneiden\tStrg+X",
                  "Kopieren\tStrg+C", "Einfügen\tStrg+V", "Löschen", "", "Alles auswählen\tStrg+A"]
LOCALIZED_ROLES = {"frame": "Rahmen", "label": "Textfeld", "list": "Liste", "push button": "Schaltfläche",
                   "text": "Text"}
# Actions by their programmatic names (not shown to anyone) with the descriptions announced.
BUTTON_ACTIONS = [("Press", "Aktion auslösen"), ("SetFocus", "Setzt den Fokus")]
LINE = re.compile(r"^Ziehung (0|[1-9][0-9]*): ([1-9][0-9]*)$")

try:
    import pyatspi
except ImportError:
    pyatspi = None


def wait_for(read, what, until=bool):
    # The accessibility tree may be mid-update.
    return xdesktop.wait_for(read, what, until, passing=(Exception,))


class Desktop(XDesktop):
    """Xvfb, openbox and the accessibility bus, for the whole suite."""

    def start(self):
        super().start([AT_SPI_BUS, "--launch-immediately"])


class Program:
    """One run of the program, and what it shows over X and AT-SPI."""

    def __init__(self, **settings):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", **settings)
        self.process = subprocess.Popen([PROGRAM], env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.window = wait_for(lambda: self.find_window(CAPTION), "the draw window").split()[0]
        run("xdotool", "windowactivate", "--sync", self.window)
        self.app = wait_for(self.find_application, "the program on the accessibility bus")
        self.frame = wait_for(lambda: self.find(self.app, "frame", CAPTION), "the accessible frame")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.communicate(timeout=DEADLINE)

    def find_window(self, name=None):
        """The program's visible X windows of that name, or of any name."""
        pattern = ["--name", "^" + re.escape(name) + "$"] if name else []
        result = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid),
                                 *pattern], capture_output=True, text=True, timeout=DEADLINE)
        return result.stdout.strip()

    def popups(self):
        """The program's visible X windows besides the draw window, such as an open menu."""
        return [window for window in self.find_window().split() if window != self.window]

    def find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def find(self, root, role, name=None):
        matches = self.find_all(root, role, name)
        return matches[0] if matches else None

    def find_all(self, root, role, name=None):
        found = []
        for child in root:
            if child is None:
                continue
            if child.getRoleName() == role and (name is None or child.name == name):
                found.append(child)
            found.extend(self.find_all(child, role, name))
        return found

    # What the window shows.
    def counter(self):
        return self.find_all(self.frame, "label")[0].name

    def count_box(self):
        return self.find(self.frame, "text")

    def count_text(self):
        return self.count_box().queryText().getText(0, -1)

    def count_enabled(self):
        return self.count_box().getState().contains(pyatspi.STATE_ENABLED)

    def lines(self):
        return [item.name for item in self.find(self.frame, "list")]

    def focused(self):
        for role in ("list", "push button", "text"):
            node = self.find(self.frame, role)
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return role
        return None

    def alert(self):
        return self.find(self.app, "alert")

    # Input through the X server, at positions in the window's client area.
    def click(self, x, y):
        run("xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1")

    def click_button(self):
        self.click(268, 260)

    def click_count_box(self):
        self.click(216, 26)

    def type(self, text):
        run("xdotool", "type", "--delay", "20", text)

    def key(self, *keys):
        for key in keys:
            run("xdotool", "key", key)

    def screenshot(self, name, window=None, root=False):
        """The window with its frame, or with root the whole screen (a popup lies outside)."""
        path = os.path.join(ARTEFACTS, name)
        crop = [] if root else ["-crop", frame_geometry(window or self.window), "+repage"]
        run("import", "-window", "root", *crop, path)
        return path


def window_property(window, name):
    return run("xprop", "-id", window, name).split("=", 1)[-1].strip()


def frame_geometry(window):
    info = run("xwininfo", "-id", window)
    x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
    y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
    width = int(re.search(r"Width:\s+(\d+)", info).group(1))
    height = int(re.search(r"Height:\s+(\d+)", info).group(1))
    left, right, top, bottom = (int(v) for v in window_property(window, "_NET_FRAME_EXTENTS").split(","))
    return "%dx%d+%d+%d" % (width + left + right, height + top + bottom, x - left, y - top)


class FocusWatch:
    """The accessible objects that take the focus while it is open, from AT-SPI's events: Qt
    announces a popup menu only so, not as a child of the application."""

    def __enter__(self):
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        self.focused = []
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        return self

    def __exit__(self, *exception):
        pyatspi.Registry.deregisterEventListener(self.on_focus, "object:state-changed:focused")

    def on_focus(self, event):
        if event.detail1:
            self.focused.append(event.source)

    def wait_for_role(self, role):
        def found():
            while self.context.pending():
                self.context.iteration(False)
            return next((node for node in self.focused if node.getRoleName() == role), None)
        return wait_for(found, "the focus on a " + role)


class EndToEnd(unittest.TestCase):
    def setUp(self):
        self.program = Program()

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

    def wait_for_focus(self, role, what):
        wait_for(self.program.focused, what, equals(role))

    def wait_for_count_text(self, text, what):
        wait_for(self.program.count_text, what, equals(text))

    def test_window_as_it_opens(self):
        p = self.program
        self.assertEqual(window_property(p.window, "_NET_WM_NAME"), '"%s"' % CAPTION)
        self.assertEqual(window_property(p.window, "WM_CLASS"), '"%s", "%s"' % (os.path.basename(PROGRAM), TITLE))
        self.assertIn("Icon (32 x 32)", run("xprop", "-id", p.window, "_NET_WM_ICON"))
        self.assertEqual(frame_geometry(p.window), "537x364+351+223")
        self.assertEqual(p.app.name, TITLE)
        self.assertEqual(p.counter(), "11")
        self.assertEqual(p.count_text(), "")
        self.assertTrue(p.count_enabled())
        self.assertEqual(p.lines(), [])
        self.assertEqual(wait_for(p.focused, "the focus"), "list")
        self.assertEqual(p.count_box().name, "Gültige Teilnehmerzahl:")
        self.assertEqual(p.find(p.frame, "push button").name, "Zufallszahl erstellen")

    def test_series_by_mouse(self):
        p = self.program
        p.click_count_box()
        p.type("25")
        self.wait_for_count_text("25", "the typed count")
        for draw in range(1, 12):
            p.click_button()
            self.wait_for_lines(draw, "draw %d" % draw)
            self.assertEqual(p.counter(), str(11 - draw))
            if draw == 4:
                p.screenshot("window-after-four-draws.png")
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
        self.wait_for_focus("push button", "the button's focus")
        p.key("Tab")
        self.wait_for_focus("text", "the count box's focus")
        p.type("3")
        self.wait_for_count_text("3", "the typed count")
        p.key("Return")
        p.key("shift+Tab")
        self.wait_for_focus("push button", "the button's focus")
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

    def test_bad_count_reported_then_corrected(self):
        p = self.program
        p.click_count_box()
        p.type("x")
        self.wait_for_count_text("x", "the typed count")
        p.click_button()
        alert = wait_for(p.alert, "the failure report")
        report = wait_for(lambda: p.find_window(TITLE), "the report's window").split()[0]
        self.assertEqual(window_property(report, "_NET_WM_NAME"), '"%s"' % TITLE)
        self.assertEqual(alert.name, TITLE)
        self.assertEqual(p.find(alert, "text").queryText().getText(0, -1), "'x' ist kein gültiger Integerwert.")
        self.assertEqual([b.name for b in p.find_all(alert, "push button")], ["OK"])
        p.screenshot("failure-report.png", report)
        p.click_button()  # blocked while the report is open
        self.assertEqual(len(p.find_all(p.app, "alert")), 1)
        p.key("Return")
        wait_for(p.alert, "the report to close", lambda alert: alert is None)
        # Input reaches the window again: had the blocked click been kept for later, a second
        # report would now be in the way.
        p.click_count_box()
        self.wait_for_focus("text", "the count box's focus")
        self.assertEqual(p.find_all(p.app, "alert"), [])
        self.assertTrue(p.count_enabled())
        self.assertEqual(p.count_text(), "x")
        self.assertEqual(p.counter(), "11")
        self.assertEqual(p.lines(), [])
        p.key("ctrl+a")
        p.type("5")
        self.wait_for_count_text("5", "the corrected count")
        p.click_button()
        self.wait_for_lines(1, "the first draw")
        self.assertFalse(p.count_enabled())
        self.assertEqual(p.counter(), "10")

    def test_platform_texts_german_in_an_english_session(self):
        self.program.close()
        self.program = p = Program(LANG="C", LC_ALL="C", LANGUAGE="en")
        p.click_count_box()
        p.type("12")
        self.wait_for_count_text("12", "the typed count")
        with FocusWatch() as watch:
            run("xdotool", "mousemove", "--window", p.window, "216", "26", "click", "3")
            wait_for(p.popups, "the count box's menu")
            p.key("Down")
            item = watch.wait_for_role("menu item")
        self.assertEqual(item.parent.getRoleName(), "popup menu")
        self.assertEqual([entry.name for entry in item.parent], COUNT_BOX_MENU)
        p.screenshot("count-box-menu.png", root=True)
        p.key("Escape")
        self.wait_for_focus("text", "the focus back in the count box")
        # What a screen reader announces: the role names and the button's actions.
        roles = {role: p.find(p.frame, role).getLocalizedRoleName() for role in ("label", "list", "push button", "text")}
        roles["frame"] = p.frame.getLocalizedRoleName()
        self.assertEqual(roles, LOCALIZED_ROLES)
        action = p.find(p.frame, "push button").queryAction()
        actions = [(action.getName(i), action.getDescription(i)) for i in range(action.nActions)]
        self.assertEqual(actions, BUTTON_ACTIONS)

    def test_alt_f4_mid_series_exits_at_once(self):
        p = self.program
        p.click_count_box()
        p.type("9")
        self.wait_for_count_text("9", "the typed count")
        for draw in range(1, 4):
            p.click_button()
            self.wait_for_lines(draw, "draw %d" % draw)
        run("xdotool", "windowactivate", "--sync", p.window)
        p.key("alt+F4")
        self.assertEqual(p.process.wait(timeout=DEADLINE), 0)


def main():
    global PROGRAM, ARTEFACTS
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    PROGRAM, ARTEFACTS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if pyatspi is None:
        missing.append("python3-pyatspi")
    if not os.access(AT_SPI_BUS, os.X_OK):
        missing.append("at-spi2-core")
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        missing.append("a D-Bus session (run under dbus-run-session)")
    if missing:
        sys.exit("e2e: missing " + ", ".join(missing))
    os.makedirs(ARTEFACTS, exist_ok=True)
    desktop = Desktop()
    try:
        desktop.start()
        result = unittest.main(argv=[sys.argv[0], "-v"] + os.environ.get("E2E_TESTS", "").split(), exit=False).result
    finally:
        desktop.stop()
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
