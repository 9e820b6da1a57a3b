"""The Windows program under Wine as the Windows suites drive it: each run in a Wine prefix of
its own on the suite's X desktop, driven by real X input events (xdotool) and read back by
Probe.exe, a console program of ours run in the same prefix.

API (stable):
- WindowsDesktop(paths, name): a Windows suite's session, Xvfb with openbox and the suite's Wine
  prefixes (WinePrefixes(name)), for the exe, Probe.exe and the artefacts' folder that paths
  names (program, probe, artefacts); session() is that session, run(name, ...) a Program;
- Program: one run, with what it shows as the scenarios read it and what only Windows shows;
- message_control, box_text: a message box's text control and text; TOOLS, what the suites run;
  the window styles SS_*, ES_READONLY, WS_VSCROLL.
"""
import json
import os
import re
import subprocess
import tempfile

from desktop.deadline import DEADLINE, NotYet, run, wait_for
from desktop.piece import Session
from desktop.window_manager import Openbox
from desktop.wine import WinePrefixes, windows_path
from desktop.x_server import XServer

from operator_scenarios import CAPTION
from x_program import XProgram

TOOLS = ["Xvfb", "openbox", "xdotool", "xprop", "import", "wine", "wineboot", "wineserver"]
# The window classes of the controls, by the names the scenarios give them.
CONTROLS = {"listbox": "list", "button": "button", "edit": "count box"}
# Window styles, as the Windows headers define them.
SS_LEFT, SS_ICON, SS_TYPEMASK, SS_NOPREFIX = 0x0, 0x3, 0x1F, 0x80
ES_READONLY, WS_VSCROLL = 0x800, 0x200000


class WindowsDesktop:
    """A Windows suite's session and what its runs need; see the module's description."""

    def __init__(self, paths, name):
        self.program, self.probe, self.artefacts = paths.program, paths.probe, paths.artefacts
        self.prefixes = WinePrefixes(name)

    def session(self):
        return Session(XServer(), Openbox(), self.prefixes)

    def run(self, name, command=None, **options):
        return Program(self, name, command, **options)


class Program(XProgram):
    """One run of the program under Wine, and what it shows, read by the probe."""

    TYPING_DELAY = 30

    def __init__(self, desktop, name, command=None, activate=True, folder=None, dpi=None, settings=None,
                 opens_shown=True, **wine):
        """Started as `wine PROGRAM` from its folder or a copy's, or by the command given; in a
        prefix of its own at the dpi given, with the registry settings and the Wine settings
        given; activated for input unless told; awaited until the draw window shows unless it
        opens hidden."""
        self.desktop = desktop
        folder = folder or os.path.dirname(desktop.program)
        self.prefix = desktop.prefixes.prefix(name, settings, dpi, **wine)
        self.environment = self.prefix.environment
        command = command or ["wine", os.path.join(folder, os.path.basename(desktop.program))]
        self.process = subprocess.Popen(command, cwd=folder, env=self.environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.state = None
        if opens_shown:
            wait_for(self.shown, "the draw window")
        self._window = None
        if activate:
            self.activate()

    wait_for = staticmethod(wait_for)

    def wait_until_active(self):
        wait_for(self.shown, "the draw window to be active", lambda window: window["enabled"] and window["foreground"])

    @property
    def window(self):
        """The X window, for input."""
        if self._window is None:
            ids = wait_for(lambda: run("xdotool", "search", "--all", "--onlyvisible", "--name",
                                       "^" + re.escape(CAPTION) + "$", check=False), "the X window",
                           str.strip)
            self._window = ids.split()[0]
        return self._window

    def close(self):
        """Ends every process of this run's prefix, the program also when a launcher started it."""
        self.prefix.stop()
        self.process.wait(timeout=DEADLINE)

    def put_on_clipboard(self, text):
        """As another Windows program copying text would."""
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as file:
            file.write(text)
        try:
            run("wine", self.desktop.probe, "--clipboard", windows_path(file.name), env=self.environment)
        finally:
            os.unlink(file.name)

    def probe(self):
        """The window's state, or None while there is no window; asked again while the program is
        too busy to answer all of it, so that no read sees half a document."""
        state = wait_for(self.probe_once, "a complete answer of the probe", lambda state: not state["busy"])
        self.state = state if state["window"] else None
        return self.state

    def probe_once(self, *arguments):
        """Exactly one JSON document, of the draw window unless other arguments are given."""
        # Into a file, not a pipe: Wine's services, started by whichever process comes first,
        # would hold a pipe open long after the probe has ended.
        with tempfile.TemporaryFile(mode="w+", encoding="utf-8") as out:
            subprocess.run(["wine", self.desktop.probe, *(arguments or [CAPTION])], env=self.environment, stdout=out,
                           stderr=subprocess.DEVNULL, check=True, timeout=DEADLINE)
            out.seek(0)
            output = out.read().strip()
        documents = [line for line in output.splitlines() if line.strip()]
        if len(documents) != 1:
            raise AssertionError("the probe printed %d documents: %r" % (len(documents), output))
        return json.loads(documents[0])

    def shown(self):
        """The draw window; not yet while there is none."""
        state = self.probe()
        if state is None:
            raise NotYet("no draw window")
        return state["window"]

    def controls(self):
        return self.shown()["controls"]

    def control(self, kind, index=0):
        return [c for c in self.controls() if c["class"].lower() == kind][index]

    def counter(self):
        return self.control("static", 0)["text"]

    def count_label(self):
        return self.control("static", 1)["text"]

    def button_text(self):
        return self.control("button")["text"]

    def count_box(self):
        return self.control("edit")

    def count_text(self):
        return self.count_box()["text"]

    def count_enabled(self):
        return self.count_box()["enabled"]

    def lines(self):
        return self.control("listbox")["items"]

    def focused(self):
        self.shown()
        focus = self.state["focus"]
        return focus and CONTROLS.get(focus["class"].lower())

    def reports(self):
        """With the message box as the probe read it, for what only this platform checks."""
        self.shown()
        return [{"caption": box["caption"], "text": box_text(box), "box": box,
                 "buttons": [c["text"] for c in box["controls"] if c["class"].lower() == "button"]}
                for box in self.state["boxes"]]

    def idle(self):
        self.shown()
        return self.state["idle"]

    # Input through the X server, at positions in the window's client area.
    def click_control(self, kind):
        left, top, right, bottom = self.control(kind)["rect"]
        self.click((left + right) // 2, (top + bottom) // 2)

    def click_button(self):
        self.click_control("button")

    def click_count_box(self):
        self.click_control("edit")

    # Ctrl+A selects nothing in Wine's edit box.
    def replace_count(self, text):
        self.key("End", "shift+Home", "BackSpace")
        self.type(text)

    def screenshot(self, name):
        path = os.path.join(self.desktop.artefacts, name)
        run("import", "-window", "root", "-crop", "560x400+340+205", "+repage", path)
        return path

    screenshot_report = screenshot


def message_control(box):
    """The control that shows a message box's text: a static text beside the icon, or an edit box."""
    texts = [c for c in box["controls"]
             if c["class"].lower() == "edit" or (c["class"].lower() == "static" and "stopIcon" not in c)]
    if len(texts) != 1:
        raise AssertionError("one text control expected: %r" % texts)
    return texts[0]


def box_text(box):
    """A message box's text, without the line breaks Wine puts in to fit it."""
    return message_control(box)["text"].replace("\r\n", "")
