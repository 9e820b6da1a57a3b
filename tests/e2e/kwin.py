#!/usr/bin/python3
"""End-to-end tests under KWin on X11: the built program under Xvfb with kwin_x11 and the
accessibility bus, read back over AT-SPI, xprop and xwininfo as KWin sets them. The screen is one
pixel taller than the window designed at a scale factor of 2: KWin maximises a window whose first
frame is as large as the screen, and the frame is unknown until KWin has framed it.

Usage: kwin.py PROGRAM ARTEFACT_DIR
"""
import os
import subprocess
import unittest

from desktop import window_manager
from desktop.accessible import AccessibleProgram, missing, wait_for
from desktop.buses import AccessibilityBus, SessionBus
from desktop.deadline import NotYet, run
from desktop.piece import Session
from desktop.scenarios import CAPTION, TITLE
from desktop.suite import arguments, run_suite
from desktop.x_server import XServer
from desktop.xdesktop import frame, window_property, windows

PATHS = arguments(__doc__, "program", "artefacts")
# The window's designed outer size, 537 x 364, at a scale factor of 2.
SCALE = 2
DESIGNED = (537 * SCALE, 364 * SCALE)
SCREEN = (1280, DESIGNED[1] + 1)
OFFERED_TO_A_REPORT = {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}


def atoms(window, name):
    """The atoms of a window's property, as the window manager set them (empty without it)."""
    value = window_property(window, name)
    return set(atom.strip() for atom in value.split(",")) if value else set()


class Program(AccessibleProgram):
    def __init__(self, **settings):
        self.launch(PATHS.program, dict(QT_QPA_PLATFORM="xcb", **settings), stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
        self.window = wait_for(lambda: windows(self.process, CAPTION), "the draw window")[0]
        self.attach()

    def framed(self, window):
        """The frame, once KWin has framed the window where it stays; not yet before."""
        before = frame(window)
        if before[2] > 0 and frame(window) == before and atoms(window, "_NET_WM_ALLOWED_ACTIONS"):
            return before
        raise NotYet("the window not yet framed where it stays: %s" % (before,))


class KWin(unittest.TestCase):
    def tearDown(self):
        self.program.close()

    def test_first_frame_not_maximised(self):
        """Framed as designed, the frame's rounding aside, and not maximised, though the designed
        size with KWin's title bar is taller than the screen."""
        self.program = p = Program(QT_SCALE_FACTOR=str(SCALE))

        def settled():
            rectangle = p.framed(p.window)
            maximised = atoms(p.window, "_NET_WM_STATE") & {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
            if maximised or all(designed - 2 <= shown <= designed for designed, shown in zip(DESIGNED, rectangle[2:])):
                return rectangle, maximised
            raise NotYet("the window neither framed as designed nor maximised: %s" % (rectangle,))
        rectangle, maximised = wait_for(settled, "the window framed as designed, or maximised")
        self.assertEqual(maximised, set(), rectangle)

    def test_report_offers_only_closing(self):
        self.program = p = Program()
        p.report_for("x")
        report = wait_for(lambda: windows(p.process, TITLE), "the report's window")[0]
        rectangle = wait_for(lambda: p.framed(report), "the framed report")
        actions = atoms(report, "_NET_WM_ALLOWED_ACTIONS")
        self.assertIn("_NET_WM_ACTION_CLOSE", actions)
        self.assertEqual(actions & OFFERED_TO_A_REPORT, set())
        self.assertIn("_NET_WM_STATE_MODAL", atoms(report, "_NET_WM_STATE"))
        # A utility window too takes the keyboard, as the report must.
        wait_for(lambda: atoms(report, "_NET_WM_STATE"), "the report focused",
                 lambda state: "_NET_WM_STATE_FOCUSED" in state)
        self.assertEqual(window_property(report, "_NET_WM_NAME"), '"%s"' % TITLE)
        # KWin's title bar over it.
        self.assertGreater(int(window_property(report, "_NET_FRAME_EXTENTS").split(",")[2]), 0)
        run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (rectangle[2], rectangle[3], rectangle[0], rectangle[1]),
            "+repage", os.path.join(PATHS.artefacts, "kwin-x11-failure-report.png"))


def main():
    # KWin has the session bus start kglobalaccel, which ends with the bus.
    session = Session(SessionBus(), XServer("%dx%dx24" % SCREEN), AccessibilityBus(), window_manager.KWin())
    run_suite("e2e_kwin", ["Xvfb", "kwin_x11", "xprop", "xwininfo", "xdotool", "import"], session, PATHS.artefacts,
              missing())


if __name__ == "__main__":
    main()
