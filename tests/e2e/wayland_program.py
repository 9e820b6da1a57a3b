"""What the suites read of the program on a Wayland compositor: its run with Qt's client side of
the protocol logged (WAYLAND_DEBUG=client), and how its windows relate there.

API (stable): Program(program), SET_TITLE and the other patterns of the protocol's log.
"""
import re
import subprocess
import tempfile

from accessible_program import AccessibleProgram

# An object and its number: "xdg_toplevel@12", or "xdg_toplevel#12" from libwayland 1.23 on.
TOPLEVEL = r"xdg_toplevel[@#](\d+)"
SURFACE = r"xdg_surface[@#](\d+)"
# A toplevel's role, then its parent: "xdg_toplevel@12.set_parent(xdg_toplevel@9)".
SET_PARENT = re.compile(TOPLEVEL + r"\.set_parent\((?:" + TOPLEVEL + r"|nil)\)")
SET_TITLE = re.compile(TOPLEVEL + r"\.set_title\(\"(.*)\"\)")
# A surface's toplevel, the toplevel's fixed size, and the surface's window geometry, which
# takes in any decoration Qt draws around the content.
GET_TOPLEVEL = re.compile(SURFACE + r"\.get_toplevel\(new id " + TOPLEVEL + r"\)")
SET_MIN_SIZE = re.compile(TOPLEVEL + r"\.set_min_size\((\d+), (\d+)\)")
SET_WINDOW_GEOMETRY = re.compile(SURFACE + r"\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\)")


class Program(AccessibleProgram):
    """One run of the program on Wayland, and what it shows over AT-SPI."""

    def __init__(self, program):
        self.log = tempfile.TemporaryFile(mode="w+")
        self.launch(program, dict(QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client"),
                    unset=("DISPLAY",), stdout=subprocess.DEVNULL, stderr=self.log)
        self.attach()

    def close(self):
        super().close()
        self.log.close()

    def protocol(self):
        self.log.seek(0)
        return self.log.read()

    def toplevels(self):
        """Each toplevel's title, and the title of the toplevel it is attached to (or None)."""
        protocol = self.protocol()
        titles = {number: title for number, title in SET_TITLE.findall(protocol)}
        parents = {number: parent for number, parent in SET_PARENT.findall(protocol)}
        return {title: titles.get(parents.get(number)) for number, title in titles.items()}

    def decorated(self, title):
        """Whether the toplevel of that title is drawn larger than its content, as Qt's own title
        bar makes it."""
        protocol = self.protocol()
        number = next(n for n, t in SET_TITLE.findall(protocol) if t == title)
        surface = next(s for s, t in GET_TOPLEVEL.findall(protocol) if t == number)
        size = next((int(w), int(h)) for n, w, h in SET_MIN_SIZE.findall(protocol) if n == number)
        geometry = [(int(w), int(h)) for n, _, _, w, h in SET_WINDOW_GEOMETRY.findall(protocol) if n == surface]
        return geometry[-1] != size
