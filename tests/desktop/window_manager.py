"""The window managers of an X session: openbox, KWin and mutter.

API (stable): Openbox(), KWin(), Mutter(); ready once they frame a window mapped then, also
where another ran on the server before.
"""
from Xlib import X, display

from .deadline import equals, run, wait_for
from .piece import Piece


def wait_until_managing():
    """Until the window manager frames a window mapped now. openbox names itself on the root
    (_NET_SUPPORTING_WM_CHECK) and lists its clients (_NET_CLIENT_LIST) before its event loop
    runs; a window mapped until then waits unframed for the next event that reaches openbox,
    for good if none comes. So each look maps one more throwaway window, whose request is that
    event, until one is framed; then all go, and openbox lets them go once it handles events."""
    connection = display.Display()
    root = connection.screen().root
    probes = []

    def framed():
        probes.append(root.create_window(0, 0, 1, 1, 0, X.CopyFromParent))
        probes[-1].map()
        return any(probe.get_attributes().map_state == X.IsViewable and probe.query_tree().parent != root
                   for probe in probes)

    def clients():
        listed = root.get_full_property(connection.intern_atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
        return list(listed.value) if listed else None

    try:
        wait_for(framed, "the window manager to frame a window")
        for probe in probes:
            probe.destroy()
        wait_for(clients, "the window manager to let the throwaway windows go", equals([]))
    finally:
        connection.close()


class WindowManager(Piece):
    """A window manager on the session's X server."""

    COMMAND = ()

    def start(self, session):
        self.spawn(self.COMMAND)

    def wait_ready(self):
        # From then on a window mapped asks the window manager; before, it would show unframed. One
        # that ran before on the server left its name on the root: the framed window tells.
        wait_for(lambda: run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"), "the window manager",
                 lambda seen: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in seen)
        wait_until_managing()


class Openbox(WindowManager):
    COMMAND = ("openbox",)


class KWin(WindowManager):
    COMMAND = ("kwin_x11",)


class Mutter(WindowManager):
    COMMAND = ("mutter", "--x11")
