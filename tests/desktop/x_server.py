"""The X server of a session: Xvfb.

API (stable): XServer(screen="1280x800x24"); ready, it sets DISPLAY.
"""
import itertools
import os
import time

from .deadline import DEADLINE
from .piece import Piece, read_line

CLAIMS = ("/tmp/.X%d-lock", "/tmp/.X11-unix/X%d")


def free_displays():
    """The display numbers that neither a server's lock file nor a socket file claims: a client
    that takes a socket file before the abstract socket, as python-xlib does, would take a stale
    one for the server's."""
    for number in itertools.count(1):
        if not any(os.path.exists(claim % number) for claim in CLAIMS):
            yield number


class XServer(Piece):
    """Xvfb at the screen given (WIDTHxHEIGHTxDEPTH), on a free display."""

    def __init__(self, screen="1280x800x24"):
        super().__init__()
        self.screen = screen

    def start(self, session):
        self.session = session
        self.displays = free_displays()
        self.start_on(next(self.displays))

    def start_on(self, number):
        self.announcement, write = os.pipe()
        # Clients reach it by its abstract socket only: a socket file would need /tmp/.X11-unix.
        self.spawn(["Xvfb", ":%d" % number, "-displayfd", str(write), "-screen", "0", self.screen, "-nolisten",
                    "tcp", "-nolisten", "unix", "-noreset"], pass_fds=[write])
        os.close(write)

    def wait_ready(self):
        # Xvfb writes its display's number once it takes clients, and ends at once where another
        # server took that number first.
        deadline = time.monotonic() + DEADLINE
        while True:
            try:
                number = read_line(self.announcement, "Xvfb's display")
                break
            except EOFError:
                self.processes.pop().wait()
                if time.monotonic() > deadline:
                    raise
                self.start_on(next(self.displays))
        self.session.setenv("DISPLAY", ":" + number)
