#!/usr/bin/python3
"""End-to-end tests under a Wayland compositor: the built program under headless weston, driven
and read back over AT-SPI (weston's headless backend has no input), with Qt's client side of
the protocol (WAYLAND_DEBUG=client) to see how its windows relate; a screenshot by weston's
screenshooter, which --debug lets any client use.

Usage: wayland.py PROGRAM ARTEFACT_DIR   (run inside its own D-Bus session: dbus-run-session)
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

from accessible import (BUS, ROLE_ALERT, ROLE_PUSH_BUTTON, ROLE_TEXT, AccessibleProgram, find, find_all, missing,
                        wait_for, wait_for_registry)
from scenarios import CAPTION, TITLE
from xdesktop import XDesktop, run, run_suite

PROGRAM = ""
ARTEFACTS = ""
SOCKET = "auslosung-e2e"
# An object and its number: "xdg_toplevel@12", or "xdg_toplevel#12" from libwayland 1.23 on.
TOPLEVEL = r"xdg_toplevel[@#](\d+)"
SURFACE = r"xdg_surface[@#](\d+)"
# A toplevel's role, then its parent: "xdg_toplevel@12.set_parent(xdg_toplevel@9)".
SET_PARENT = re.compile(TOPLEVEL + r"\.set_parent\((?:" + TOPLEVEL + r"|nil)\)")
SET_TITLE = re.compile(TOPLEVEL + r"\.set_title\(\"(.*)\"\)")
# A surface's toplevel, the toplevel's fixed size, and the surface's window geometry, which
# takes in any decoration Qt draws around the content.
GET_TOPLEVEL = re.compile(SURFACE + r"\.get_toplevel\(new id " + TOPLEVEL + r"\)")
SET_MIN_SIZE = re.compile(TOPLEVEL + r"\.set_min_size\((\d+), (\d+)\)")
SET_WINDOW_GEOMETRY = re.compile(SURFACE + r"\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\)")


class Compositor(XDesktop):
    """Headless weston on its own socket, with the accessibility bus beside it; no X server."""

    def start(self):
        self.runtime = tempfile.TemporaryDirectory()
        os.chmod(self.runtime.name, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = self.runtime.name
        self.spawn(*BUS)
        self.spawn("weston", "--backend=headless-backend.so", "--socket=" + SOCKET, "--idle-time=0",
                   "--width=1280", "--height=800", "--use-pixman", "--debug")
        # The socket file comes first; the program needs weston answering on it, with its shell.
        wait_for(lambda: "'xdg_wm_base'" in run("wayland-info", env=dict(os.environ, WAYLAND_DISPLAY=SOCKET)),
                 "weston to answer with its shell")
        wait_for_registry()

    def stop(self):
        super().stop()
        self.runtime.cleanup()


class Program(AccessibleProgram):
    """One run of the program on Wayland, and what it shows over AT-SPI."""

    def __init__(self):
        self.log = tempfile.TemporaryFile(mode="w+")
        self.launch(PROGRAM, dict(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=SOCKET, WAYLAND_DEBUG="client"),
                    unset=("DISPLAY",), stdout=subprocess.DEVNULL, stderr=self.log)
        self.attach()

    def close(self):
        super().close()
        self.log.close()

    def protocol(self):
        self.log.seek(0)
        return self.log.read()

    def toplevels(self):
        """Each toplevel's title, and the title of the toplevel it is attached to (or None)."""
        protocol = self.protocol()
        titles = {number: title for number, title in SET_TITLE.findall(protocol)}
        parents = {number: parent for number, parent in SET_PARENT.findall(protocol)}
        return {title: titles.get(parents.get(number)) for number, title in titles.items()}

    def decorated(self, title):
        """Whether the toplevel of that title is drawn larger than its content, as Qt's own title
        bar makes it."""
        protocol = self.protocol()
        number = next(n for n, t in SET_TITLE.findall(protocol) if t == title)
        surface = next(s for s, t in GET_TOPLEVEL.findall(protocol) if t == number)
        size = next((int(w), int(h)) for n, w, h in SET_MIN_SIZE.findall(protocol) if n == number)
        geometry = [(int(w), int(h)) for n, _, _, w, h in SET_WINDOW_GEOMETRY.findall(protocol) if n == surface]
        return geometry[-1] != size


class Wayland(unittest.TestCase):
    def setUp(self):
        self.program = Program()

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
    with tempfile.TemporaryDirectory(dir=ARTEFACTS) as folder:
        run("weston-screenshooter", cwd=folder, env=dict(os.environ, WAYLAND_DISPLAY=SOCKET))
        shot, = os.listdir(folder)
        os.replace(os.path.join(folder, shot), os.path.join(ARTEFACTS, name))


def main():
    global PROGRAM, ARTEFACTS
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    PROGRAM, ARTEFACTS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    run_suite("e2e_wayland", ["weston", "weston-screenshooter", "wayland-info"], Compositor(), ARTEFACTS, missing())


if __name__ == "__main__":
    main()
