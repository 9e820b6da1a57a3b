"""Wine prefixes and their wineserver, as pieces of a session.

API (stable):
- WinePrefix(path, template=None, settings=None, dpi=None, **wine): on its first start it makes
  the prefix (a copy of the template, a prefix made before, or a new one with the tests' fonts)
  with the registry settings (the text of a .reg file) and screen resolution given; then it runs
  a wineserver of its own for the session's Windows programs, ready once it accepts connections.
  Its stop ends every process of the prefix and the server, waits until none is left, and
  removes the server's folder. A second session of the same prefix waits until the first has
  ended. `environment` is what a Windows program of the prefix runs with (Wine's settings, the
  ones given besides). The first Windows program started starts Wine's services, which hold its
  standard output and error open until the stop: give a program whose output is read a file.
- WinePrefixes(name): a suite's folder of prefixes, with a template made on the session's
  display; prefix(name, settings=None, dpi=None, **wine) is a copy of it for one run, started
  and ready as a piece of the session, which end(prefix) stops (or the session's stop, at the
  latest), the session's check included.
- windows_path(path): the path as Windows programs under Wine see it.
"""
import fcntl
import locale
import os
import re
import shutil
import socket
import subprocess
import tempfile

from .deadline import DEADLINE, NotYet, run, wait_for
from .output import kept
from .piece import Piece, running_processes

# 32-bit, quiet, and no offer to install Mono or Gecko.
WINE = {"WINEARCH": "win32", "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}
# Wine reads a program's path in the locale's character set, which for an umlaut must be UTF-8.
if locale.nl_langinfo(locale.CODESET) != "UTF-8":
    WINE["LC_ALL"] = "C.UTF-8"
# One known font for the faces the window ("MS Sans Serif") and its failure report (the message
# font, "MS Shell Dlg") ask for, whatever fonts the machine has: with fonts-liberation2, say,
# Wine would take both from Liberation Sans, 12 pixels high instead of 13, and every place would
# follow.
FONT_SUBSTITUTES = r"HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes"
SUBSTITUTED_FACES = ("MS Sans Serif", "MS Shell Dlg")
TEST_FONT = "DejaVu Sans"
# Wine runs without TMPDIR, since Debian 13's Wine aborts ("free(): invalid pointer") whenever
# it is set; so Debian's Wine keeps a prefix's server in a folder wine-XXXXXX of /tmp, which the
# prefix's file "wineserver" names.
SERVER_FOLDERS = "/tmp"
SERVER_FOLDER_NAME = re.compile(r"^wine-[A-Za-z0-9]{6}$")


def windows_path(path):
    """The path as Wine's drive Z: shows the Linux root."""
    return "Z:" + path.replace("/", "\\")


def processes_of(prefix):
    """The running processes of that prefix, the server and every Wine program, by id, each with
    its name."""
    marker = b"\0WINEPREFIX=" + os.fsencode(prefix) + b"\0"
    found = {}
    for pid, (name, _) in running_processes().items():
        if pid == os.getpid():
            continue
        try:
            with open("/proc/%d/environ" % pid, "rb") as environ:
                if marker in b"\0" + environ.read():
                    found[pid] = name
        except OSError:
            continue
    return found


class WinePrefix(Piece):
    """A Wine prefix and its wineserver; see the module's description."""

    def __init__(self, path, template=None, settings=None, dpi=None, **wine):
        super().__init__()
        self.path = os.path.abspath(path)
        self.template, self.settings, self.dpi, self.wine = template, settings, dpi, wine
        self.lock = None
        self.server = None

    @property
    def environment(self):
        inherited = {name: value for name, value in os.environ.items() if name != "TMPDIR"}
        return dict(inherited, WINEPREFIX=self.path, **dict(WINE, **self.wine))

    def start(self, session):
        self.lock = open(self.path + ".lock", "w", encoding="ascii")
        fcntl.flock(self.lock, fcntl.LOCK_EX)
        if not os.path.exists(os.path.join(self.path, "system.reg")):
            self.make()
        self.server = self.spawn(["wineserver", "--foreground", "--persistent"], env=self.environment)

    def make(self):
        if self.template:
            shutil.copytree(self.template, self.path, symlinks=True)
            # A server folder of its own, which goes at its stop.
            os.unlink(os.path.join(self.path, "wineserver"))
        else:
            self.run_wine("wineboot", "-i")
            for face in SUBSTITUTED_FACES:
                self.run_wine("reg", "add", FONT_SUBSTITUTES, "/v", face, "/t", "REG_SZ", "/d", TEST_FONT, "/f")
        if self.settings is not None:
            path = os.path.join(self.path, "settings.reg")
            with open(path, "w", encoding="ascii") as file:
                file.write(self.settings)
            self.run_wine("regedit", "/S", windows_path(path))
        if self.dpi is not None:
            self.run_wine("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                          "/d", str(self.dpi), "/f")
        # The registry is on disk once the server that Wine started for these has ended.
        self.run_wine_server("--wait")

    def run_wine(self, *command):
        # Into a file, not a pipe, which the services that Wine starts with it would hold open.
        output = kept(command[0])
        subprocess.run(["wine", *command], env=self.environment, stdout=output, stderr=output, check=True,
                       timeout=DEADLINE)

    def run_wine_server(self, *options, check=True):
        run("wineserver", *options, env=self.environment, check=check)

    def wait_ready(self):
        wait_for(self.listening, "the wineserver of %s to take connections" % self.path,
                 passing=(FileNotFoundError, ConnectionRefusedError))

    def listening(self):
        if self.server.poll() is not None:
            raise RuntimeError("the wineserver of %s ended with %d" % (self.path, self.server.returncode))
        # The server works in its folder, where it makes its socket.
        folder = "/proc/%d/cwd" % self.server.pid
        if not os.path.basename(os.readlink(folder)).startswith("server-"):
            raise NotYet("the wineserver is not in its folder yet")
        with socket.socket(socket.AF_UNIX) as client:
            client.connect(os.path.join(folder, "socket"))
        return True

    def stop(self):
        if self.lock is None:
            return
        try:
            if self.server:
                # Ends every process of the prefix, then the server, which saves the registry.
                self.run_wine_server("--kill", check=False)
            super().stop()
            wait_for(lambda: processes_of(self.path), "every process of the Wine prefix %s to end" % self.path,
                     lambda left: not left)
            self.remove_server_folder()
        finally:
            if self.lock:
                self.lock.close()
                self.lock = None

    def remove_server_folder(self):
        try:
            with open(os.path.join(self.path, "wineserver"), encoding="ascii") as file:
                name = file.read().strip()
        except FileNotFoundError:
            return
        folder = os.path.join(SERVER_FOLDERS, name)
        if SERVER_FOLDER_NAME.match(name) and os.path.isdir(folder) and os.stat(folder).st_uid == os.geteuid():
            shutil.rmtree(folder)


class WinePrefixes(Piece):
    """A suite's Wine prefixes; see the module's description."""

    def __init__(self, name):
        super().__init__()
        self.name = name
        self.folder = None
        self.templates = {}

    def start(self, session):
        self.session = session
        self.folder = tempfile.mkdtemp(prefix=self.name)
        # Made with the display at hand: a prefix once used without one shows no windows later.
        self.templates[None] = self.made("template")

    def made(self, name, **settings):
        prefix = WinePrefix(os.path.join(self.folder, name), **settings)
        prefix.make()
        return prefix

    def with_settings(self, settings):
        """The template, or a copy of it with those registry settings loaded, made once, since
        loading them takes seconds."""
        if settings not in self.templates:
            self.templates[settings] = self.made("template-%d" % len(self.templates),
                                                 template=self.templates[None].path, settings=settings)
        return self.templates[settings].path

    def prefix(self, name, settings=None, dpi=None, **wine):
        prefix = WinePrefix(os.path.join(self.folder, name), self.with_settings(settings), dpi=dpi, **wine)
        self.session.start_piece(prefix)
        return prefix

    def end(self, prefix):
        self.session.stop_piece(prefix)

    def stop(self):
        # The session has stopped the prefixes already, each a piece of its own started after this one.
        try:
            for template in self.templates.values():
                template.remove_server_folder()
        finally:
            shutil.rmtree(self.folder, ignore_errors=True)
