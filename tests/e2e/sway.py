#!/usr/bin/python3
"""End-to-end tests under a compositor that decorates windows itself (xdg-decoration): the
built program under headless sway, driven and read back over AT-SPI, with Qt's client side of
the protocol (WAYLAND_DEBUG=client) and sway's own tree (swaymsg); a screenshot by grim.

sway refuses to run headless as root: run as root, the suite copies the program, itself and
its drivers into a folder of the system's temporary folder, runs there as the user nobody and
removes it.

Usage: sway.py PROGRAM ARTEFACT_DIR
"""
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import desktop
from desktop import compositor
from desktop.buses import AccessibilityBus, SessionBus
from desktop.deadline import run
from desktop.piece import Session
from desktop.suite import arguments, run_suite

from accessible_program import ROLE_PUSH_BUTTON, ROLE_TEXT, find, find_all, missing, wait_for
from operator_scenarios import CAPTION, TITLE
from wayland_program import SET_TITLE, Program

PATHS = arguments(__doc__, "program", "artefacts")
TOOLS = ["sway", "swaymsg", "grim", "setpriv"]
# The compositor's answer to a toplevel's decoration: 2 is server_side.
SERVER_SIDE = 2


def shown(title):
    """sway's node of the window of that title."""
    def nodes(node):
        yield node
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            yield from nodes(child)
    tree = json.loads(run("swaymsg", "--raw", "--type", "get_tree"))
    return next((node for node in nodes(tree) if node.get("name") == title and node.get("pid")), None)


def decoration_modes(protocol, title):
    """The modes the compositor configured for the decoration of the toplevel of that title."""
    number = next(n for n, t in SET_TITLE.findall(protocol) if t == title)
    decoration = re.search(r"get_toplevel_decoration\(new id zxdg_toplevel_decoration_v1[@#](\d+), "
                                   r"xdg_toplevel[@#]" + number + r"\)", protocol)
    if decoration is None:
        return []
    return [int(mode) for mode in re.findall(
        r"zxdg_toplevel_decoration_v1[@#]" + decoration.group(1) + r"\.configure\((\d+)\)", protocol)]


class Sway(unittest.TestCase):
    def setUp(self):
        self.program = Program(PATHS.program)

    def tearDown(self):
        self.program.close()

    def test_report_framed_by_the_compositor(self):
        p = self.program
        alert = p.report_for("x")
        self.assertEqual(find(alert, ROLE_TEXT).name, "'x' ist kein gültiger Integerwert.")
        self.assertEqual(wait_for(lambda: decoration_modes(p.protocol(), TITLE), "the report's decoration mode"),
                         [SERVER_SIDE])
        # No title bar of its own, and none of Qt's: the compositor's alone.
        self.assertEqual([button.name for button in find_all(alert, ROLE_PUSH_BUTTON)], ["OK"])
        self.assertFalse(p.decorated(TITLE))
        report = wait_for(lambda: shown(TITLE), "the report in sway's tree")
        self.assertEqual((report["type"], report["border"]), ("floating_con", "normal"), report)
        self.assertGreater(report["deco_rect"]["height"], 0, report)
        # Modal as Wayland has it: attached to the window it blocks, and focused.
        self.assertEqual(p.toplevels(), {CAPTION: None, TITLE: CAPTION})
        self.assertTrue(wait_for(lambda: shown(TITLE)["focused"], "the report focused"))
        run("grim", os.path.join(PATHS.artefacts, "sway-failure-report.png"))


def as_ordinary_user(program, artefacts):
    """Runs the suite as nobody from a copy in a folder of the system's, which nobody can read
    wherever the clone is; the screenshots come back to the artefacts."""
    folder = tempfile.mkdtemp(prefix="auslosung-sway-", dir="/tmp")
    try:
        os.chmod(folder, 0o755)
        shutil.copytree(os.path.dirname(desktop.__file__), os.path.join(folder, "desktop"),
                        ignore=shutil.ignore_patterns("__pycache__"))
        # The suite with the drivers beside it, and those the Windows suites share.
        suites = os.path.dirname(os.path.abspath(__file__))
        for name in glob.glob(os.path.join(suites, "*.py")) + glob.glob(os.path.join(suites, "..", "*.py")):
            shutil.copy(name, folder)
        shutil.copy(program, folder)
        home = os.path.join(folder, "home")
        os.makedirs(os.path.join(home, "tmp"))
        shutil.chown(home, "nobody", "nogroup")
        shutil.chown(os.path.join(home, "tmp"), "nobody", "nogroup")
        settings = {key: value for key, value in os.environ.items()
                    if key in ("PATH", "LANG", "LC_ALL", "AUSLOSUNG_TEST_TIME_SCALE", "E2E_TESTS")}
        settings.update(HOME=home, TMPDIR=os.path.join(home, "tmp"), PYTHONPATH=folder, PYTHONDONTWRITEBYTECODE="1")
        code = subprocess.call(
            ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "env", "-i"]
            + ["%s=%s" % item for item in settings.items()]
            + [sys.executable, "-W", "ignore::DeprecationWarning", os.path.join(folder, os.path.basename(__file__)),
               os.path.join(folder, os.path.basename(program)), home])
        for name in os.listdir(home):
            if name.endswith(".png"):
                shutil.copy(os.path.join(home, name), artefacts)
        return code
    finally:
        shutil.rmtree(folder)


def main():
    os.makedirs(PATHS.artefacts, exist_ok=True)
    if os.geteuid() == 0:
        sys.exit(as_ordinary_user(PATHS.program, PATHS.artefacts))
    run_suite("e2e_sway", TOOLS, Session(SessionBus(), AccessibilityBus(), compositor.Sway()), PATHS.artefacts,
              missing())


if __name__ == "__main__":
    main()
