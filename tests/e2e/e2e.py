#!/usr/bin/python3
"""End-to-end tests: the built program under Xvfb with openbox and the accessibility bus,
driven by real X input events (xdotool) and read back over AT-SPI, xprop and xwininfo.

Usage: e2e.py PROGRAM ARTEFACT_DIR   (E2E_TESTS="Class.test ..." runs only those)
"""
import os
import shutil
import tempfile
import unittest

from desktop.buses import AccessibilityBus, SessionBus
from desktop.deadline import run
from desktop.piece import Session
from desktop.suite import arguments, run_suite
from desktop.window_manager import Openbox
from desktop.x_server import XServer

from accessible_program import (ROLE_ALERT, ROLE_FRAME, ROLE_LABEL, ROLE_LIST, ROLE_MENU_ITEM, ROLE_POPUP_MENU,
                                ROLE_PUSH_BUTTON, ROLE_TEXT, AccessibleProgram, closed_on_failure, find, find_all,
                                localized_role_name, missing, pyatspi, wait_for)
from operator_scenarios import CAPTION, TITLE, Scenarios
from x_program import (XProgram, colours_on_screen, contrast, frame, read_from_screen, shown_window, window_property,
                       windows, without_blanks)

PATHS = arguments(__doc__, "program", "artefacts")
TOOLS = ["Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import", "convert", "tesseract"]
# Qt's standard menu of an edit box, as Qt's German translation has it under X11.
COUNT_BOX_MENU = ["Rückgängig\tStrg+Z", "Wiederherstellen\tStrg+Umschalt+Z", "", "Ausschneiden\tStrg+X",
                  "Kopieren\tStrg+C", "Einfügen\tStrg+V", "Löschen", "", "Alles auswählen\tStrg+A"]
# The names the program gives its roles, in German as its texts are.
LOCALIZED_ROLES = {ROLE_FRAME: "Rahmen", ROLE_LABEL: "Textfeld", ROLE_LIST: "Liste",
                   ROLE_PUSH_BUTTON: "Schaltfläche", ROLE_TEXT: "Text"}
# Actions by their programmatic names (not shown to anyone) with the descriptions announced.
BUTTON_ACTIONS = [("Press", "Aktion auslösen"), ("SetFocus", "Setzt den Fokus")]
# The accessible roles of the controls, by the names the scenarios give them.
ROLES = {ROLE_LIST: "list", ROLE_PUSH_BUTTON: "button", ROLE_TEXT: "count box"}
# A dark colour scheme of the desktop, as qt6ct, Qt's platform theme outside a desktop of Qt's
# own, gives it; its first colours are the palette's window text and button.
DARK_SCHEME = "/usr/share/qt6ct/colors/darker.conf"


class Program(XProgram, AccessibleProgram):
    """One run of the program, and what it shows over X and AT-SPI."""

    def __init__(self, **settings):
        self.launch(PATHS.program, dict(QT_QPA_PLATFORM="xcb", **settings))
        with closed_on_failure(self):
            self.window = shown_window(self.process, CAPTION, "the draw window")
            self.activate()
            self.attach()

    wait_for = staticmethod(wait_for)

    def popups(self):
        """The program's visible X windows besides the draw window, such as an open menu."""
        return [window for window in windows(self.process) if window != self.window]

    # What the window shows.
    def counter(self):
        return find_all(self.frame, ROLE_LABEL)[0].name

    def count_box(self):
        return find(self.frame, ROLE_TEXT)

    def count_text(self):
        return self.count_box().queryText().getText(0, -1)

    def count_enabled(self):
        return self.count_box().getState().contains(pyatspi.STATE_ENABLED)

    def count_label(self):
        return self.count_box().name

    def button_text(self):
        return find(self.frame, ROLE_PUSH_BUTTON).name

    def lines(self):
        return [item.name for item in find(self.frame, ROLE_LIST)]

    def focused(self):
        for role, control in ROLES.items():
            node = find(self.frame, role)
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return control
        return None

    def reports(self):
        return [{"caption": alert.name, "text": find(alert, ROLE_TEXT).queryText().getText(0, -1),
                 "buttons": [button.name for button in find_all(alert, ROLE_PUSH_BUTTON)]}
                for alert in find_all(self.app, ROLE_ALERT)]

    def wait_until_active(self):
        wait_for(lambda: run("xdotool", "getactivewindow").strip(), "the draw window to be active",
                 lambda active: active == self.window)

    # Input through the X server, at positions in the window's client area.
    def click_button(self):
        self.click(268, 260)

    def click_count_box(self):
        self.click(216, 26)

    def replace_count(self, text):
        self.key("ctrl+a")
        self.type(text)

    def screenshot(self, name, window=None, root=False):
        """The window with its frame, or with root the whole screen (a popup lies outside)."""
        path = os.path.join(PATHS.artefacts, name)
        crop = [] if root else ["-crop", frame_geometry(window or self.window), "+repage"]
        run("import", "-window", "root", *crop, path)
        return path

    def report_window(self):
        return shown_window(self.process, TITLE, "the report's window")

    def screenshot_report(self, name):
        return self.screenshot(name, self.report_window())


def frame_geometry(window):
    x, y, width, height = frame(window)
    return "%dx%d+%d+%d" % (width, height, x, y)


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
            return next((node for node in self.focused if node.getRole() == role), None)
        return wait_for(found, "the focus on a %s" % role)


class EndToEnd(Scenarios, unittest.TestCase):
    def setUp(self):
        self.program = Program()

    def tearDown(self):
        self.program.close()

    def check_report_details(self, report):
        self.assertEqual(window_property(self.program.report_window(), "_NET_WM_NAME"), '"%s"' % TITLE)

    def test_window_as_it_opens(self):
        super().test_window_as_it_opens()
        p = self.program
        self.assertEqual(window_property(p.window, "_NET_WM_NAME"), '"%s"' % CAPTION)
        self.assertEqual(window_property(p.window, "WM_CLASS"), '"%s", "%s"' % (os.path.basename(PATHS.program), TITLE))
        self.assertEqual(frame_geometry(p.window), "537x364+351+223")
        self.assertEqual(p.app.name, TITLE)

    def test_platform_texts_german_in_an_english_session(self):
        self.program.close()
        self.program = p = Program(LANG="C", LC_ALL="C", LANGUAGE="en")
        self.type_count("12")
        with FocusWatch() as watch:
            run("xdotool", "mousemove", "--window", p.window, "216", "26", "click", "3")
            wait_for(p.popups, "the count box's menu")
            p.key("Down")
            item = watch.wait_for_role(ROLE_MENU_ITEM)
        self.assertEqual(item.parent.getRole(), ROLE_POPUP_MENU)
        self.assertEqual([entry.name for entry in item.parent], COUNT_BOX_MENU)
        p.screenshot("count-box-menu.png", root=True)
        p.key("Escape")
        self.wait_for_focus("count box", "the focus back in the count box")
        # What a screen reader announces: the role names and the button's actions.
        controls = {role: find(p.frame, role) for role in (ROLE_LABEL, ROLE_LIST, ROLE_PUSH_BUTTON, ROLE_TEXT)}
        controls[ROLE_FRAME] = p.frame
        roles = {role: localized_role_name(node) for role, node in controls.items()}
        self.assertEqual(roles, LOCALIZED_ROLES)
        action = find(p.frame, ROLE_PUSH_BUTTON).queryAction()
        actions = [(action.getName(i), action.getDescription(i)) for i in range(action.nActions)]
        self.assertEqual(actions, BUTTON_ACTIONS)


def on_screen(accessible):
    """Where an accessible shows on the screen, as left, top, right, bottom."""
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return [box.x, box.y, box.x + box.width, box.y + box.height]


def artefact(name):
    return os.path.join(PATHS.artefacts, name)


class DarkScheme(unittest.TestCase):
    """Under a dark colour scheme of the desktop every text reads, the failure report's too."""

    def setUp(self):
        self.settings = tempfile.mkdtemp(prefix="settings-", dir=PATHS.artefacts)
        os.makedirs(os.path.join(self.settings, "qt6ct"))
        with open(os.path.join(self.settings, "qt6ct", "qt6ct.conf"), "w") as conf:
            conf.write("[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\n" % DARK_SCHEME)
        self.program = Program(QT_QPA_PLATFORMTHEME="qt6ct", XDG_CONFIG_HOME=self.settings)

    def tearDown(self):
        self.program.close()
        shutil.rmtree(self.settings)

    def test_every_text_reads(self):
        p = self.program
        self.enter_count_and_draw("abc", "the typed count")
        alert = wait_for(lambda: find(p.app, ROLE_ALERT), "the failure report")
        message = wait_for(lambda: find(alert, ROLE_TEXT), "the report's message")
        self.assertIn("ist kein gültiger Integerwert.",
                      read_from_screen(on_screen(message), artefact("dark-report.png")))
        self.assertGreaterEqual(contrast(colours_on_screen(on_screen(message), artefact("dark-report-colours.png"))),
                                4.5, "the contrast of the report's text")
        p.key("Return")
        wait_for(p.reports, "the report to close", lambda reports: reports == [])
        self.enter_count_and_draw("25", "the corrected count")
        wait_for(p.lines, "the first draw")
        with open(DARK_SCHEME) as scheme:
            button = scheme.read().split("=", 1)[1].split(",")[1].strip()
        self.assertEqual(colours_on_screen(on_screen(p.frame), artefact("dark-window.png"))[0],
                         "#" + button[3:].upper(), "the scheme's button colour behind the controls")
        texts = [(label, [label.name]) for label in find_all(p.frame, ROLE_LABEL)] + [
            (p.count_box(), [p.count_text()]), (find(p.frame, ROLE_PUSH_BUTTON), [p.button_text()]),
            (find(p.frame, ROLE_LIST), p.lines())]
        for index, (control, expected) in enumerate(texts):
            read = read_from_screen(on_screen(control), artefact("dark-%d.png" % index))
            for text in expected:
                self.assertIn(without_blanks(text), without_blanks(read), "%s on the screen" % control.getRoleName())
            # As WCAG asks of text, but of a disabled control's.
            if control.getState().contains(pyatspi.STATE_ENABLED):
                colours = colours_on_screen(on_screen(control), artefact("dark-%d-colours.png" % index))
                self.assertGreaterEqual(contrast(colours), 4.5, "the contrast of a " + control.getRoleName())

    def enter_count_and_draw(self, count, what):
        self.program.click_count_box()
        self.program.replace_count(count)
        wait_for(self.program.count_text, what, lambda text: text == count)
        self.program.click_button()


def main():
    run_suite("e2e", TOOLS, Session(SessionBus(), XServer(), AccessibilityBus(), Openbox()), PATHS.artefacts,
              missing())


if __name__ == "__main__":
    main()
