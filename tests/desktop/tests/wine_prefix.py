#!/usr/bin/python3
"""The desktop package's Wine prefix: ready, its wineserver takes connections; its stop leaves
no process of the prefix running and removes the server's folder; the command line runs a
Windows program in a prefix, one session at a time, and passes its exit code on.

Usage: wine_prefix.py
"""
import glob
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest

from desktop.deadline import DEADLINE, wait_for
from desktop.piece import Session
from desktop.wine import WinePrefix, processes_of


def alive(pid):
    """Whether the process runs, not ended and not a zombie."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def server_folders(prefix):
    """The folders where Debian's Wine keeps the servers of that prefix, by the name its file
    "wineserver" gives."""
    with open(os.path.join(prefix, "wineserver"), encoding="ascii") as file:
        return glob.glob(os.path.join("/tmp", file.read().strip(), "server-*"))


class WinePrefixPiece(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="wine prefix ü ")
        cls.prefix = os.path.join(cls.folder, "prefix")
        # Made once, in a session of its own.
        with Session(WinePrefix(cls.prefix)):
            pass

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def test_ready_server_takes_connections(self):
        with Session(WinePrefix(self.prefix)):
            folders = server_folders(self.prefix)
            self.assertEqual(len(folders), 1, folders)
            with socket.socket(socket.AF_UNIX) as client:
                client.connect(os.path.join(folders[0], "socket"))

    def test_stop_ends_every_process_of_the_prefix(self):
        piece = WinePrefix(self.prefix)
        with Session(piece):
            # A console that waits for its input, and Wine's services, which it starts.
            console = subprocess.Popen(["wine", "cmd"], env=piece.environment, stdin=subprocess.PIPE,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            running = wait_for(lambda: processes_of(self.prefix), "the console and Wine's services",
                               lambda pids: any(name(pid) == "services.exe" for pid in pids)
                               and any(name(pid) == "cmd.exe" for pid in pids))
            self.assertIn(piece.server.pid, running)
            folders = server_folders(self.prefix)
        self.assertEqual([pid for pid in running if alive(pid)], [], "no process of the prefix may be left")
        self.assertIsNotNone(console.poll(), "the console must have ended")
        self.assertEqual([folder for folder in folders if os.path.exists(folder)], [])
        console.stdin.close()

    def test_command_line_one_session_at_a_time(self):
        # Two at once, as two tests of a build tree share its prefix.
        commands = [subprocess.Popen([sys.executable, "-m", "desktop", "run", "--wine", self.prefix, "--", "wine",
                                      "cmd", "/c", "exit %d" % code], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL) for code in (3, 4)]
        self.assertEqual([command.wait(timeout=2 * DEADLINE) for command in commands], [3, 4])
        self.assertEqual(processes_of(self.prefix), [])


def name(pid):
    try:
        with open("/proc/%d/comm" % pid) as comm:
            return comm.read().strip()
    except FileNotFoundError:
        return None


if __name__ == "__main__":
    unittest.main(argv=[__file__, "-v"])
