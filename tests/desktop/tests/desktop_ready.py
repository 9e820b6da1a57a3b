#!/usr/bin/python3
"""The X desktop's start: a window mapped the moment it returns is framed and shown, however
early in the window manager's own start-up that is.

Usage: desktop_ready.py
"""
import unittest

from Xlib import X, display

from desktop.deadline import wait_for
from desktop.piece import Session
from desktop.window_manager import Openbox
from desktop.x_server import XServer

# Each round a new desktop: the span in which openbox loses windows comes once per start.
ROUNDS = 5


def framed(connection, window):
    """Whether the window is shown inside a frame of the window manager."""
    return (window.get_attributes().map_state == X.IsViewable
            and window.query_tree().parent != connection.screen().root)


class DesktopReady(unittest.TestCase):
    def test_window_mapped_at_once_is_framed(self):
        for round in range(ROUNDS):
            with Session(XServer(), Openbox()):
                connection = display.Display()
                try:
                    screen = connection.screen()
                    window = screen.root.create_window(10, 10, 200, 100, 0, screen.root_depth)
                    window.map()
                    connection.flush()
                    wait_for(lambda: framed(connection, window), "the window of round %d framed" % round)
                finally:
                    connection.close()


if __name__ == "__main__":
    unittest.main(argv=[__file__, "-v"])
