#!/usr/bin/python3
"""End-to-end tests at a scale factor of 2 on a small screen: the built program under Xvfb
(1280 x 800) with openbox and the accessibility bus, read back over AT-SPI, xprop and xwininfo,
beside a run at scale 1.

Usage: scaled.py PROGRAM   (run inside its own D-Bus session: dbus-run-session)
"""
import os
import re
import subprocess
import sys
import unittest

import pyatspi

from accessible import AT_SPI_BUS, application, find, run_suite, wait_for
from xdesktop import XDesktop, run

PROGRAM = ""
CAPTION = "Auslosung Gewinnspiel"
SCREEN = (0, 0, 1280, 800)
CONTROLS = ["label", "text", "list", "push button"]




def frame(window):
    """The window's frame as x, y, width, height, and its client area's top left corner."""
    info = run("xwininfo", "-id", window)
    x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
    y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
    width = int(re.search(r"Width:\s+(\d+)", info).group(1))
    height = int(re.search(r"Height:\s+(\d+)", info).group(1))
    extents = run("xprop", "-id", window, "_NET_FRAME_EXTENTS").split("=", 1)[1]
    left, right, top, bottom = (int(v) for v in extents.split(","))
    return (x - left, y - top, width + left + right, height + top + bottom), (x, y)


def on_screen(rectangle):
    x, y, width, height = rectangle
    return x >= SCREEN[0] and y >= SCREEN[1] and x + width <= SCREEN[2] and y + height <= SCREEN[3]


class Desktop(XDesktop):
    """Xvfb, openbox and the accessibility bus."""

    def start(self):
        super().start([AT_SPI_BUS, "--launch-immediately"])


class Program:
    """One run of the program at a scale factor, and what it shows."""

    def __init__(self, scale):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                           QT_SCALE_FACTOR=str(scale))
        self.process = subprocess.Popen([PROGRAM], env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = wait_for(lambda: self.find_window(CAPTION), "the draw window")
        self.app = wait_for(lambda: application(self.process), "the program on the accessibility bus")
        self.form = wait_for(lambda: find(self.app, "frame", CAPTION), "the accessible frame")

    def close(self):
        self.process.kill()
        self.process.wait(timeout=10)

    def find_window(self, name):
        result = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid),
                                 "--name", "^" + re.escape(name) + "$"], capture_output=True, text=True, timeout=10)
        return result.stdout.split()[0] if result.stdout.strip() else None



    def framed(self):
        """The frame, once the window manager has framed the window where it stays."""
        def settled():
            before = frame(self.window)
            return before[0][2] > 0 and frame(self.window) == before and before
        return wait_for(settled, "the framed window")

    def controls(self):
        """The framed window's size in screen pixels, and each control's size and place from the
        count box in Qt's device-independent pixels, as AT-SPI has them."""
        (_, _, width, height), _ = self.framed()
        places = {"window": (width, height)}
        boxes = {role: find(self.form, role).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                 for role in CONTROLS}
        for role, box in boxes.items():
            places[role] = (box.x - boxes["text"].x, box.y - boxes["text"].y, box.width, box.height)
        return places


class Scaled(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        plain = Program(1)
        try:
            cls.plain = wait_for(lambda: plain.controls(), "the controls at scale 1")
        finally:
            plain.close()

    def setUp(self):
        self.program = Program(2)

    def tearDown(self):
        self.program.close()

    def test_window_on_screen(self):
        """Moved onto the screen, not resized: twice the designed 537 x 364, the frame's rounding aside."""
        rectangle, _ = wait_for(lambda: on_screen(frame(self.program.window)[0]) and self.program.framed(),
                                "the window on the screen")
        for designed, shown in zip((537, 364), rectangle[2:]):
            self.assertLessEqual(abs(shown - 2 * designed), 2, rectangle)

    def test_every_control_scaled(self):
        """Twice the screen pixels for the window (the frame's rounding aside), each control
        where it was in Qt's pixels."""
        scaled = self.program.controls()
        for plain, doubled in zip(self.plain["window"], scaled["window"]):
            self.assertLessEqual(abs(doubled - 2 * plain), 2, (self.plain["window"], scaled["window"]))
        for role in CONTROLS:
            with self.subTest(role):
                self.assertEqual(scaled[role], self.plain[role])

    def test_report_fits(self):
        p = self.program
        find(p.form, "text").queryEditableText().setTextContents("x")
        find(p.form, "push button").queryAction().doAction(0)
        alert = wait_for(lambda: find(p.app, "alert"), "the failure report")
        self.assertEqual(find(alert, "text").name, "'x' ist kein gültiger Integerwert.")
        report = wait_for(lambda: p.find_window("Auslosung"), "the report's window")
        rectangle, _ = wait_for(lambda: frame(report)[0][2] > 0 and frame(report), "the framed report")
        self.assertTrue(on_screen(rectangle), rectangle)


def main():
    global PROGRAM
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    PROGRAM = os.path.abspath(sys.argv[1])
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        sys.exit("scaled: missing a D-Bus session (run under dbus-run-session)")
    run_suite(Desktop())


if __name__ == "__main__":
    main()
