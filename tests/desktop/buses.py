"""The D-Bus buses of a session: the session bus and the accessibility (AT-SPI) bus.

API (stable): SessionBus() (ready, it sets DBUS_SESSION_BUS_ADDRESS), AccessibilityBus() (ready
once its registry answers), ACCESSIBILITY_BUS_LAUNCHER.
"""
import os
import subprocess
import urllib.parse

from .deadline import run, wait_for
from .piece import Piece, read_line

ACCESSIBILITY_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def dbus_send(*arguments):
    return run("dbus-send", "--print-reply=literal", *arguments)


class SessionBus(Piece):
    """A session bus of the session's own, its socket in the runtime folder; the services it
    activates run in its process session and end with it."""

    def start(self, session):
        self.session = session
        self.announcement, write = os.pipe()
        # A path in a D-Bus address escapes every byte but these.
        path = urllib.parse.quote(os.path.join(session.runtime_folder, "bus"), safe="-_/.*")
        self.spawn(["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + path,
                    "--print-address=%d" % write], pass_fds=[write])
        os.close(write)

    def wait_ready(self):
        # The bus writes its address once it takes connections.
        self.session.setenv("DBUS_SESSION_BUS_ADDRESS", read_line(self.announcement, "the session bus's address"))


class AccessibilityBus(Piece):
    """at-spi-bus-launcher beside the session bus, with the bus it launches and the registry that
    bus starts."""

    def start(self, session):
        self.spawn([ACCESSIBILITY_BUS_LAUNCHER, "--launch-immediately"])

    def wait_ready(self):
        # Until the launcher owns its name, a request for the bus would have the session bus
        # start a second launcher.
        wait_for(lambda: dbus_send("--session", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                   "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus").split(),
                 "the accessibility bus's launcher", lambda reply: reply[-1:] == ["true"])
        address = dbus_send("--session", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress").strip()
        # The registry, which the bus starts on the first call, answering.
        wait_for(lambda: dbus_send("--bus=" + address, "--dest=org.a11y.atspi.Registry",
                                   "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Peer.Ping") is not None,
                 "the accessibility bus's registry", passing=(subprocess.CalledProcessError,))
