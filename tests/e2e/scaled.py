#!/usr/bin/python3
"""End-to-end tests at a scale factor of 2 on a small screen: the built program under Xvfb
(1280 x 800) with openbox and the accessibility bus, read back over AT-SPI, xprop and xwininfo,
beside a run at scale 1.

Usage: scaled.py PROGRAM
"""
import unittest

from desktop.buses import AccessibilityBus, SessionBus
from desktop.deadline import NotYet
from desktop.piece import Session
from desktop.suite import arguments, run_suite
from desktop.window_manager import Openbox
from desktop.x_server import XServer

from accessible_program import (ROLE_LABEL, ROLE_LIST, ROLE_PUSH_BUTTON, ROLE_TEXT, AccessibleProgram,
                                closed_on_failure, find, missing, pyatspi, wait_for)
from operator_scenarios import CAPTION, TITLE
from x_program import frame, shown_window

PATHS = arguments(__doc__, "program")
SCREEN = (0, 0, 1280, 800)
CONTROLS = [ROLE_LABEL, ROLE_TEXT, ROLE_LIST, ROLE_PUSH_BUTTON]


def on_screen(rectangle):
    x, y, width, height = rectangle
    return x >= SCREEN[0] and y >= SCREEN[1] and x + width <= SCREEN[2] and y + height <= SCREEN[3]


class Program(AccessibleProgram):
    """One run of the program at a scale factor, and what it shows."""

    def __init__(self, scale):
        self.launch(PATHS.program, dict(QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale)))
        with closed_on_failure(self):
            self.window = shown_window(self.process, CAPTION, "the draw window")
            self.attach()

    def framed(self):
        """The frame, once the window manager has framed the window where it stays; not yet before."""
        before = frame(self.window)
        if before[2] > 0 and frame(self.window) == before:
            return before
        raise NotYet("the window not yet framed where it stays: %s" % (before,))

    def controls(self):
        """The framed window's size in screen pixels, and each control's size and place from the
        count box in Qt's device-independent pixels, as AT-SPI has them."""
        _, _, width, height = self.framed()
        places = {"window": (width, height)}
        boxes = {role: find(self.frame, role).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                 for role in CONTROLS}
        for role, box in boxes.items():
            places[role] = (box.x - boxes[ROLE_TEXT].x, box.y - boxes[ROLE_TEXT].y, box.width, box.height)
        return places


class Scaled(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        plain = Program(1)
        try:
            cls.plain = wait_for(plain.controls, "the controls at scale 1")
        finally:
            plain.close()

    def setUp(self):
        self.program = Program(2)

    def tearDown(self):
        self.program.close()

    def test_window_on_screen(self):
        """Moved onto the screen, not resized: twice the designed 537 x 364, the frame's rounding aside."""
        rectangle = wait_for(lambda: on_screen(frame(self.program.window)) and self.program.framed(),
                             "the window on the screen")
        for designed, shown in zip((537, 364), rectangle[2:]):
            self.assertLessEqual(abs(shown - 2 * designed), 2, rectangle)

    def test_every_control_scaled(self):
        """Twice the screen pixels for the window (the frame's rounding aside), each control
        where it was in Qt's pixels."""
        scaled = wait_for(self.program.controls, "the controls at scale 2")
        for plain, doubled in zip(self.plain["window"], scaled["window"]):
            self.assertLessEqual(abs(doubled - 2 * plain), 2, (self.plain["window"], scaled["window"]))
        for role in CONTROLS:
            with self.subTest(role):
                self.assertEqual(scaled[role], self.plain[role])

    def test_report_fits(self):
        p = self.program
        alert = p.report_for("x")
        self.assertEqual(find(alert, ROLE_TEXT).name, "'x' ist kein gültiger Integerwert.")
        report = shown_window(p.process, TITLE, "the report's window")
        rectangle = wait_for(lambda: frame(report)[2] > 0 and frame(report), "the framed report")
        self.assertTrue(on_screen(rectangle), rectangle)


def main():
    run_suite("e2e_scaled", ["Xvfb", "openbox", "xdotool", "xprop", "xwininfo"],
              Session(SessionBus(), XServer(), AccessibilityBus(), Openbox()), missing=missing())


if __name__ == "__main__":
    main()
