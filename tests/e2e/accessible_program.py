"""What the suites that read the program over AT-SPI share: the program run with its
accessibility on, and finding things in its tree.

API (stable): missing, wait_for, closed_on_failure, application, find, find_all, localized_role_name,
accessibility_bus, AccessibleProgram, pyatspi and the ROLE_* it uses.
"""
import contextlib
import functools
import os
import subprocess

from desktop import deadline
from desktop.buses import ACCESSIBILITY_BUS_LAUNCHER
from desktop.deadline import DEADLINE
from desktop.output import kept

from operator_scenarios import CAPTION

try:
    import pyatspi
    from gi.repository import Gio, GLib
    from pyatspi import (ROLE_ALERT, ROLE_FRAME, ROLE_LABEL, ROLE_LIST, ROLE_MENU_ITEM, ROLE_POPUP_MENU,
                         ROLE_PUSH_BUTTON, ROLE_TEXT)
except ImportError:
    # Stand-ins, so that a suite still starts and names what is missing.
    pyatspi = None
    ROLE_ALERT = ROLE_FRAME = ROLE_LABEL = ROLE_LIST = ROLE_MENU_ITEM = ROLE_POPUP_MENU = ROLE_PUSH_BUTTON = None
    ROLE_TEXT = None


def missing():
    """What a suite over AT-SPI needs and this machine lacks."""
    lacking = []
    if pyatspi is None:
        lacking.append("python3-pyatspi")
    if not os.access(ACCESSIBILITY_BUS_LAUNCHER, os.X_OK):
        lacking.append("at-spi2-core")
    return lacking


def wait_for(read, what, until=bool):
    # The accessibility tree may be mid-update.
    return deadline.wait_for(read, what, until, passing=(Exception,))


@contextlib.contextmanager
def closed_on_failure(program):
    """The program closed where the block fails as it starts, so that one whose window never
    showed leaves nothing on the server for the next test."""
    try:
        yield program
    except BaseException:
        program.close()
        raise


def application(process):
    """The process's application on the accessibility bus, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == process.pid:
            return app
    return None


def find(root, role, name=None):
    """The first accessible below root with the role (a pyatspi ROLE_*; not by the role's name,
    which libatspi changes between releases) and name, depth first, or None."""
    matches = find_all(root, role, name)
    return matches[0] if matches else None


def find_all(root, role, name=None):
    """Every accessible below root with the role (and name), depth first."""
    found = []
    for child in root:
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            found.append(child)
        found.extend(find_all(child, role, name))
    return found


def localized_role_name(accessible):
    """The role's name in the program's language, as the program gives it on the bus: a newer
    libatspi (2.56 on Debian 13) answers getLocalizedRoleName() itself, in the reader's language."""
    reply = accessibility_bus().call_sync(
        accessible.app.bus_name, accessible.path, "org.a11y.atspi.Accessible", "GetLocalizedRoleName", None,
        GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, int(DEADLINE * 1000), None)
    return reply.unpack()[0]


@functools.cache
def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    # Not started by D-Bus: that would be a second launcher beside the suite's own.
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, int(DEADLINE * 1000),
                                None)
    return Gio.DBusConnection.new_for_address_sync(
        address.unpack()[0],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


class AccessibleProgram:
    """One run of the program with its accessibility on: its process, and once attached its
    application (self.app) and draw window (self.frame) on the bus."""

    def launch(self, program, settings, unset=(), whatever_the_setting=True, **streams):
        """Started with those settings, without those variables; its output kept unless the
        streams say otherwise. Accessible whatever the desktop's screen-reader setting, unless
        told to follow it as it does for users."""
        environment = {key: value for key, value in os.environ.items()
                       if key not in unset and key != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}
        if whatever_the_setting:
            environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        environment.update(settings)
        streams.setdefault("stdout", kept(os.path.basename(program)))
        streams.setdefault("stderr", streams["stdout"])
        self.process = subprocess.Popen([program], env=environment, **streams)

    def attach(self):
        self.app = wait_for(lambda: application(self.process), "the program on the accessibility bus")
        self.frame = wait_for(lambda: find(self.app, ROLE_FRAME, CAPTION), "the accessible frame")

    def report_for(self, count):
        """The failure report on the bus, once that count is drawn with (through AT-SPI)."""
        find(self.frame, ROLE_TEXT).queryEditableText().setTextContents(count)
        find(self.frame, ROLE_PUSH_BUTTON).queryAction().doAction(0)
        return wait_for(lambda: find(self.app, ROLE_ALERT), "the failure report")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.communicate(timeout=DEADLINE)
