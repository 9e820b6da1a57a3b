"""The D-Bus buses of a session: the session bus and the accessibility (AT-SPI) bus.

API (stable): SessionBus(services=None) (ready, it sets DBUS_SESSION_BUS_ADDRESS),
AccessibilityBus() (ready once its registry answers; its screen-reader setting in memory, off
at the start), ACCESSIBILITY_BUS_LAUNCHER.
"""
import os
import subprocess
import urllib.parse
from xml.sax.saxutils import escape

from .deadline import run, wait_for
from .piece import Piece, read_line

ACCESSIBILITY_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def dbus_send(*arguments):
    return run("dbus-send", "--print-reply=literal", *arguments)


# The distribution's session bus, but for its service folders and the configuration it includes:
# a service of the machine's, such as KWin's kglobalaccel, is never started on the session's bus.
CONFIGURATION = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>%(address)s</listen>
  <auth>EXTERNAL</auth>
  <servicedir>%(services)s</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class SessionBus(Piece):
    """A session bus of the session's own, its socket in the runtime folder, that starts only the
    services of the folder given (none without one); what it starts runs in its process session
    and ends with it."""

    def __init__(self, services=None):
        super().__init__()
        self.services = services

    def start(self, session):
        self.session = session
        # A path in a D-Bus address escapes every byte but these.
        path = urllib.parse.quote(os.path.join(session.runtime_folder, "bus"), safe="-_/.*")
        configuration = os.path.join(session.folder("session-bus"), "session.conf")
        with open(configuration, "w", encoding="utf-8") as file:
            file.write(CONFIGURATION % {"address": escape("unix:path=" + path),
                                        "services": escape(self.services or session.folder("session-bus/services"))})
        self.announcement, write = os.pipe()
        self.spawn(["dbus-daemon", "--config-file=" + configuration, "--nofork", "--print-address=%d" % write],
                   pass_fds=[write])
        os.close(write)

    def wait_ready(self):
        # The bus writes its address once it takes connections.
        self.session.setenv("DBUS_SESSION_BUS_ADDRESS", read_line(self.announcement, "the session bus's address"))


class AccessibilityBus(Piece):
    """at-spi-bus-launcher beside the session bus, with the bus it launches and the registry that
    bus starts."""

    def start(self, session):
        # The launcher keeps the screen-reader setting (org.a11y.Status) in GSettings. In memory,
        # it is the session's own, off at the start, whatever the user's dconf holds; dconf would
        # also lose every change, having no service on the session's bus.
        self.spawn([ACCESSIBILITY_BUS_LAUNCHER, "--launch-immediately"], env=dict(os.environ, GSETTINGS_BACKEND="memory"))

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
