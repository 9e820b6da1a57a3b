#!/usr/bin/python3
"""End-to-end tests under KWin and the other window managers on X11: the built program under Xvfb
with the accessibility bus and the window manager each test names, read back over AT-SPI, xprop
and xwininfo as the window manager sets them. The failure report is compared with Qt's stock
message box over a window of the same kind, which the reference program opens. The screen is one
pixel taller than the window designed at a scale factor of 2: KWin maximises a window whose first
frame is as large as the screen, and the frame is unknown until KWin has framed it.

Usage: kwin.py PROGRAM REFERENCE ARTEFACT_DIR
"""
import contextlib
import os
import subprocess
import unittest

from desktop import window_manager
from desktop.buses import AccessibilityBus, SessionBus
from desktop.deadline import DEADLINE, NotYet, run
from desktop.output import kept
from desktop.piece import Session
from desktop.suite import arguments, run_suite
from desktop.x_server import XServer

from accessible_program import AccessibleProgram, closed_on_failure, missing, wait_for
from operator_scenarios import CAPTION, TITLE
from x_program import frame, screen_image, shown_window, window_property

PATHS = arguments(__doc__, "program", "reference", "artefacts")
# The window's designed outer size, 537 x 364, at a scale factor of 2.
SCALE = 2
DESIGNED = (537 * SCALE, 364 * SCALE)
SCREEN = (1280, DESIGNED[1] + 1)
MAXIMISING = {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}
MESSAGE = "'x' ist kein gültiger Integerwert."
# Each by the name its screenshots go by.
WINDOW_MANAGERS = {"kwin-x11": window_manager.KWin, "openbox": window_manager.Openbox,
                   "mutter-x11": window_manager.Mutter}
# The window manager is each test's own; the accessibility bus, which the suite's AT-SPI client
# holds on to, the suite's.
SESSION = Session(SessionBus(), XServer("%dx%dx24" % SCREEN), AccessibilityBus())


@contextlib.contextmanager
def managed_by(manager):
    """The session's windows managed by that window manager (a piece) while the block runs."""
    SESSION.start_piece(manager)
    try:
        yield
    finally:
        SESSION.stop_piece(manager)


def atoms(window, name):
    """The atoms of a window's property, as the window manager set them (empty without it)."""
    value = window_property(window, name)
    return set(atom.strip() for atom in value.split(",")) if value else set()


def named_window(*property_of):
    """The window a property names, as xprop prints it for xprop's arguments (such as "-root",
    "_NET_ACTIVE_WINDOW"), by its number as xdotool gives it; None without the property."""
    _, sign, number = run("xprop", *property_of).partition("# ")
    return str(int(number.split(",")[0], 16)) if sign else None


def framed(window):
    """The frame, once the window manager has framed the window where it stays; not yet before."""
    before = frame(window)
    if before[2] > 0 and frame(window) == before and atoms(window, "_NET_WM_ALLOWED_ACTIONS"):
        return before
    raise NotYet("the window not yet framed where it stays: %s" % (before,))


def focused(window):
    """The window's frame once it is framed and has the keyboard, as far as the window manager
    says so: by its state too where it sets _NET_WM_STATE_FOCUSED (KWin and mutter do)."""
    rectangle = framed(window)
    if named_window("-root", "_NET_ACTIVE_WINDOW") != window:
        raise NotYet("another window active")
    supported = run("xprop", "-root", "_NET_SUPPORTED")
    if "_NET_WM_STATE_FOCUSED" in supported and "_NET_WM_STATE_FOCUSED" not in atoms(window, "_NET_WM_STATE"):
        raise NotYet("not yet focused in its state")
    return rectangle


def described(box, owner):
    """What the window manager and Qt say of a message box over the owner's window."""
    return {"type": window_property(box, "_NET_WM_WINDOW_TYPE"),
            "transient for its window": named_window("-id", box, "WM_TRANSIENT_FOR") == owner,
            "state": atoms(box, "_NET_WM_STATE"),
            "allowed actions": atoms(box, "_NET_WM_ALLOWED_ACTIONS"),
            "Motif hints": window_property(box, "_MOTIF_WM_HINTS")}


class Program(AccessibleProgram):
    def __init__(self, **settings):
        self.launch(PATHS.program, dict(QT_QPA_PLATFORM="xcb", **settings))
        with closed_on_failure(self):
            self.window = shown_window(self.process, CAPTION, "the draw window")
            self.attach()

    def open_box(self):
        """The failure report's window."""
        self.report_for("x")
        return shown_window(self.process, TITLE, "the report's window")


class Reference:
    """The reference program's window, and its stock message box once opened."""

    def __init__(self):
        output = kept(os.path.basename(PATHS.reference))
        # Started as the program is, accessible whatever the desktop's setting. Otherwise Qt asks
        # the accessibility bus's launcher for that setting, twice, synchronously, before the
        # window shows, and a launcher that answers late holds the window back by up to 25 s a
        # question (50 s with the launcher paused, against 0.13 s with this variable).
        settings = dict(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([PATHS.reference, CAPTION, TITLE, MESSAGE], env=dict(os.environ, **settings),
                                        stdin=subprocess.PIPE, stdout=output, stderr=output)
        with closed_on_failure(self):
            self.window = shown_window(self.process, CAPTION, "the reference's window")

    def open_box(self):
        wait_for(lambda: framed(self.window), "the reference's window framed")
        # A line on its input opens the box.
        self.process.stdin.write(b"\n")
        self.process.stdin.flush()
        return shown_window(self.process, TITLE, "the stock message box")

    def close(self):
        self.process.kill()
        self.process.communicate(timeout=DEADLINE)


class KWin(unittest.TestCase):
    # The whole difference between the report and the stock box, where they differ.
    maxDiff = None

    def test_first_frame_not_maximised(self):
        """Framed as designed, the frame's rounding aside, and not maximised, though the designed
        size with KWin's title bar is taller than the screen."""
        self.enterContext(managed_by(window_manager.KWin()))
        p = Program(QT_SCALE_FACTOR=str(SCALE))
        self.addCleanup(p.close)

        def settled():
            rectangle = framed(p.window)
            maximised = atoms(p.window, "_NET_WM_STATE") & {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
            if maximised or all(designed - 2 <= shown <= designed for designed, shown in zip(DESIGNED, rectangle[2:])):
                return rectangle, maximised
            raise NotYet("the window neither framed as designed nor maximised: %s" % (rectangle,))
        rectangle, maximised = wait_for(settled, "the window framed as designed, or maximised")
        self.assertEqual(maximised, set(), rectangle)

    def test_report_as_the_stock_box(self):
        """Under each window manager the report is what Qt's stock message box over the same kind
        of window is: a modal dialog for its window, offered the same actions (by KWin, Minimise
        too)."""
        for name, manager in WINDOW_MANAGERS.items():
            with self.subTest(window_manager=name), managed_by(manager()):
                stock = self.box_described(Reference(), name + "-stock-message-box.png")
                report = self.box_described(Program(), name + "-failure-report.png")
                self.assertEqual(report, stock)
                self.assertEqual(report["type"].split(",")[0], "_NET_WM_WINDOW_TYPE_DIALOG")
                self.assertTrue(report["transient for its window"])
                self.assertIn("_NET_WM_STATE_MODAL", report["state"])
                self.assertIn("_NET_WM_ACTION_CLOSE", report["allowed actions"])
                self.assertEqual(report["allowed actions"] & MAXIMISING, set())

    def box_described(self, program, screenshot):
        """The box the program opens, described once framed and focused, with the window manager's
        title bar over it; the program closed after."""
        try:
            box = program.open_box()
            rectangle = wait_for(lambda: focused(box), "the box framed and focused")
            self.assertEqual(window_property(box, "_NET_WM_NAME"), '"%s"' % TITLE)
            self.assertGreater(int(window_property(box, "_NET_FRAME_EXTENTS").split(",")[2]), 0)
            screen_image((rectangle[0], rectangle[1], rectangle[0] + rectangle[2], rectangle[1] + rectangle[3]),
                         os.path.join(PATHS.artefacts, screenshot))
            return described(box, program.window)
        finally:
            program.close()


def main():
    run_suite("e2e_kwin", ["Xvfb", "kwin_x11", "openbox", "mutter", "xprop", "xwininfo", "xdotool", "import"],
              SESSION, PATHS.artefacts, missing())


if __name__ == "__main__":
    main()
