#!/usr/bin/python3
"""End-to-end tests under a Wayland compositor: the built program under headless weston, driven
and read back over AT-SPI (weston's headless backend has no input), with Qt's client side of
the protocol (WAYLAND_DEBUG=client) to see how its windows relate; a screenshot by weston's
screenshooter, which --debug lets any client use.

Usage: wayland.py PROGRAM ARTEFACT_DIR
"""
import os
import tempfile
import unittest

from desktop.buses import AccessibilityBus, SessionBus
from desktop.compositor import Weston
from desktop.deadline import run
from desktop.piece import Session
from desktop.suite import arguments, run_suite

from accessible_program import ROLE_ALERT, ROLE_PUSH_BUTTON, ROLE_TEXT, find, find_all, missing, wait_for
from operator_scenarios import CAPTION, TITLE
from wayland_program import SET_WINDOW_GEOMETRY, Program

PATHS = arguments(__doc__, "program", "artefacts")


class Wayland(unittest.TestCase):
    def setUp(self):
        self.program = Program(PATHS.program)

    def tearDown(self):
        self.program.close()

    def test_window_opens(self):
        p = self.program
        self.assertEqual(find(p.frame, ROLE_PUSH_BUTTON).name, "Zufallszahl erstellen")
        self.assertEqual(wait_for(lambda: p.toplevels().get(CAPTION, "") is None and p.toplevels(),
                                  "the draw window's toplevel"), {CAPTION: None})

    def test_bad_count_report_is_attached_to_the_window(self):
        p = self.program
        alert = p.report_for("x")
        self.assertEqual(alert.name, TITLE)
        self.assertEqual(find(alert, ROLE_TEXT).name, "'x' ist kein gültiger Integerwert.")
        self.assertEqual(wait_for(lambda: TITLE in p.toplevels() and p.toplevels(), "the report's toplevel"),
                         {CAPTION: None, TITLE: CAPTION})

    def test_report_offers_only_closing(self):
        p = self.program
        alert = p.report_for("x")
        buttons = find_all(alert, ROLE_PUSH_BUTTON)
        self.assertEqual(sorted(button.name for button in buttons), ["OK", "Schließen"])
        self.assertFalse(wait_for(lambda: SET_WINDOW_GEOMETRY.search(p.protocol().split('set_title("%s")' % TITLE)[-1])
                                  and [p.decorated(TITLE)], "the report's window geometry")[0])
        screenshot("weston-failure-report.png")
        next(button for button in buttons if button.name == "Schließen").queryAction().doAction(0)
        wait_for(lambda: find(p.app, ROLE_ALERT) is None, "the report to close")
        self.assertEqual(find(p.frame, ROLE_TEXT).queryText().getText(0, -1), "x")


def screenshot(name):
    """weston's screen, kept among the artefacts."""
    with tempfile.TemporaryDirectory(dir=PATHS.artefacts) as folder:
        run("weston-screenshooter", cwd=folder)
        shot, = os.listdir(folder)
        os.replace(os.path.join(folder, shot), os.path.join(PATHS.artefacts, name))


def main():
    run_suite("e2e_wayland", ["weston", "weston-screenshooter", "wayland-info"],
              Session(SessionBus(), AccessibilityBus(), Weston()), PATHS.artefacts, missing())


if __name__ == "__main__":
    main()
