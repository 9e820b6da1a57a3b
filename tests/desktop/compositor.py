"""The Wayland compositors of a session: headless weston and headless sway. Neither is an X
session: they share nothing with the X server's pieces.

API (stable): Weston() and Sway(); ready, each sets WAYLAND_DISPLAY (sway also SWAYSOCK).
"""
import os
import subprocess

from .deadline import run, wait_for
from .piece import Piece


class Weston(Piece):
    """Headless weston at 1280 x 800 on a socket of its name in the runtime folder; its
    screenshooter open to every client (--debug)."""

    SOCKET = "auslosung-e2e"

    def start(self, session):
        self.session = session
        self.spawn(["weston", "--backend=headless-backend.so", "--socket=" + self.SOCKET, "--idle-time=0",
                    "--width=1280", "--height=800", "--use-pixman", "--debug"])

    def wait_ready(self):
        # The socket file comes first; a program needs weston answering on it, with its shell.
        wait_for(lambda: "'xdg_wm_base'" in run("wayland-info", env=dict(os.environ, WAYLAND_DISPLAY=self.SOCKET)),
                 "weston to answer with its shell", passing=(subprocess.CalledProcessError,))
        self.session.setenv("WAYLAND_DISPLAY", self.SOCKET)


class Sway(Piece):
    """Headless sway without Xwayland."""

    def start(self, session):
        self.session = session
        self.folder = session.runtime_folder
        config = os.path.join(session.folder("sway"), "config")
        with open(config, "w") as settings:
            settings.write("xwayland disable\n")
        self.spawn(["sway", "--config", config],
                   env=dict(os.environ, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman"))

    def named(self, prefix, but=None):
        return next((name for name in os.listdir(self.folder)
                     if name.startswith(prefix) and not (but and name.endswith(but))), None)

    def wait_ready(self):
        self.session.setenv("WAYLAND_DISPLAY", wait_for(lambda: self.named("wayland-", ".lock"), "sway's socket"))
        self.session.setenv("SWAYSOCK", os.path.join(self.folder, wait_for(lambda: self.named("sway-ipc."),
                                                                           "sway's IPC")))
        wait_for(lambda: run("swaymsg", "--type", "get_version", check=False), "sway answering on its IPC")
