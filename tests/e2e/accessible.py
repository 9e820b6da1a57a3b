"""What the suites that read the program over AT-SPI share: the accessibility bus beside the
desktop, the program run with its accessibility on, and finding things in its tree."""
import os
import subprocess

import xdesktop
from scenarios import CAPTION
from xdesktop import DEADLINE, XDesktop

try:
    import pyatspi
except ImportError:
    pyatspi = None

AT_SPI_BUS = "/usr/libexec/at-spi-bus-launcher"
BUS = [AT_SPI_BUS, "--launch-immediately"]


def missing():
    """What a suite over AT-SPI needs and this machine lacks."""
    lacking = []
    if pyatspi is None:
        lacking.append("python3-pyatspi")
    if not os.access(AT_SPI_BUS, os.X_OK):
        lacking.append("at-spi2-core")
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        lacking.append("a D-Bus session (run under dbus-run-session)")
    return lacking


def wait_for(read, what, until=bool):
    # The accessibility tree may be mid-update.
    return xdesktop.wait_for(read, what, until, passing=(Exception,))


def application(process):
    """The process's application on the accessibility bus, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == process.pid:
            return app
    return None


def find(root, role, name=None):
    """The first accessible below root with the role (and name), depth first, or None."""
    matches = find_all(root, role, name)
    return matches[0] if matches else None


def find_all(root, role, name=None):
    """Every accessible below root with the role (and name), depth first."""
    found = []
    for child in root:
        if child is None:
            continue
        if child.getRoleName() == role and (name is None or child.name == name):
            found.append(child)
        found.extend(find_all(child, role, name))
    return found


class AccessibleXDesktop(XDesktop):
    """Xvfb, openbox and the accessibility bus, for the whole suite."""

    def start(self):
        super().start(BUS)


class AccessibleProgram:
    """One run of the program with its accessibility on: its process, and once attached its
    application (self.app) and draw window (self.frame) on the bus."""

    def launch(self, program, settings, unset=(), **streams):
        environment = {key: value for key, value in os.environ.items() if key not in unset}
        environment.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **settings)
        self.process = subprocess.Popen([program], env=environment, **streams)

    def attach(self):
        self.app = wait_for(lambda: application(self.process), "the program on the accessibility bus")
        self.frame = wait_for(lambda: find(self.app, "frame", CAPTION), "the accessible frame")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.communicate(timeout=DEADLINE)
