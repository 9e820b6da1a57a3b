#!/usr/bin/python3
"""The desktop package's sessions: each ends all its pieces started, the services its buses
activated too, and removes its private runtime folder, also when its command line is ended by a
signal as CTest's timeout ends a test.

Usage: desktop_session.py
"""
import os
import signal
import stat
import subprocess
import sys
import unittest

from desktop.buses import AccessibilityBus, SessionBus
from desktop.compositor import Weston
from desktop.deadline import DEADLINE, run, wait_for
from desktop.piece import Session, in_sessions
from desktop.window_manager import Openbox
from desktop.x_server import XServer

# The longest name of a socket the pieces make in the runtime folder, sway's
# "sway-ipc.UID.PID.sock" at the highest user and process numbers, and the 108 bytes of a
# socket's path with its terminating null.
LONGEST_SOCKET = len("/sway-ipc.4294967294.4194304.sock")
SOCKET_PATH = 108 - 1


def of_the_session(folder):
    """The running processes whose environment names that runtime folder."""
    found = []
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/environ" % entry, "rb") as environment:
                if ("XDG_RUNTIME_DIR=%s" % folder).encode() in environment.read().split(b"\0"):
                    found.append(entry)
        except OSError:
            continue
    return found


def socket_files(pids):
    """The paths of the Unix sockets with a file that those processes hold open."""
    inodes = set()
    for pid in pids:
        for descriptor in os.listdir("/proc/%d/fd" % pid):
            try:
                target = os.readlink("/proc/%d/fd/%s" % (pid, descriptor))
            except OSError:
                continue
            if target.startswith("socket:["):
                inodes.add(target[len("socket:["):-1])
    with open("/proc/net/unix") as table:
        rows = [line.split() for line in table.readlines()[1:]]
    # Inode, then the path, which an abstract socket begins with "@".
    return {row[7] for row in rows if len(row) > 7 and row[6] in inodes and not row[7].startswith("@")}


class DesktopSession(unittest.TestCase):
    def test_stop_ends_what_the_pieces_and_buses_started(self):
        display = os.environ.get("DISPLAY")
        with Session(SessionBus(), XServer(), AccessibilityBus(), Openbox()) as session:
            folder = session.runtime_folder
            sessions = set().union(*(piece.sessions() for piece in session.pieces))
            running = in_sessions(sessions)
            # The registry, which the accessibility bus activated, runs in one of them.
            self.assertIn("at-spi2-registr", running.values())
            # The session bus is the session's own, also for a program that looks for it by its
            # address alone.
            self.assertTrue(os.environ["DBUS_SESSION_BUS_ADDRESS"].startswith("unix:path=%s/" % folder))
            bus = run("dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                      "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                      "string:org.freedesktop.DBus").split()[-1]
            self.assertIn(int(bus), running)
            self.assertTrue(socket_files({int(bus)}), "the session bus's socket file")
            self.assertEqual(stat.S_IMODE(os.stat(folder).st_mode), 0o700)
            self.assertLessEqual(len(folder) + LONGEST_SOCKET, SOCKET_PATH, folder)
            sockets = socket_files(running)
            self.assertTrue(sockets)
            for path in sockets:
                self.assertTrue(path.startswith(folder + "/"), path)
        self.assertEqual(in_sessions(sessions), {})
        self.assertFalse(os.path.exists(folder))
        self.assertEqual(os.environ.get("DISPLAY"), display)

    def test_weston_answers_with_its_shell_once_ready(self):
        with Session(Weston()):
            self.assertIn("'xdg_wm_base'", run("wayland-info"))

    def test_command_line_passes_the_exit_code_on(self):
        code = subprocess.call([sys.executable, "-m", "desktop", "run", "--x", "--", "sh", "-c",
                                'xprop -root >/dev/null && [ -d "$XDG_RUNTIME_DIR" ] && exit 3'], timeout=DEADLINE)
        self.assertEqual(code, 3)

    def test_command_line_ended_by_a_signal_leaves_nothing(self):
        # SIGKILL as CTest before 3.27 ends a test at its timeout.
        for number, code in ((signal.SIGTERM, 128 + signal.SIGTERM), (signal.SIGINT, 128 + signal.SIGINT),
                             (signal.SIGKILL, -signal.SIGKILL)):
            with self.subTest(signal.Signals(number).name):
                runner = subprocess.Popen(
                    [sys.executable, "-m", "desktop", "run", "--bus", "--x", "--a11y-bus", "--wm", "--", "sh", "-c",
                     'echo "$XDG_RUNTIME_DIR"; exec sleep %d' % (2 * DEADLINE)], stdout=subprocess.PIPE, text=True)
                folder = runner.stdout.readline().strip()
                self.assertTrue(of_the_session(folder), "the session's processes before the signal")
                runner.send_signal(number)
                runner.communicate(timeout=DEADLINE)
                self.assertEqual(runner.returncode, code)
                wait_for(lambda: of_the_session(folder), "the session's processes to end", lambda left: not left)
                wait_for(lambda: not os.path.exists(folder), "the runtime folder to go")


if __name__ == "__main__":
    unittest.main(argv=[__file__, "-v"])
