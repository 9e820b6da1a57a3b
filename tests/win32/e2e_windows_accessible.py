#!/usr/bin/python3
"""End-to-end tests of what a screen reader hears from the Windows program: EventProbe.exe, in
the program's Wine prefix, hooks every WinEvent out of context as NVDA, Narrator and JAWS do and
reads each event's MSAA name in its callback. Each draw must raise a live region named with its
new line, and the failure report the events of the system's own message box (ReferenceBox.exe).
The exe runs under Wine in an Xvfb display of this suite's own with openbox.

Usage: e2e_windows_accessible.py PROGRAM PROBE EVENT_PROBE REFERENCE_BOX ARTEFACT_DIR
       (E2E_TESTS="Class.test ..." runs only those)
"""
import json
import os
import subprocess
import sys
import unittest

from desktop.deadline import wait_for
from desktop.suite import arguments, run_suite

from operator_scenarios import CAPTION, TITLE
from windows_program import TOOLS, WindowsDesktop

PATHS = arguments(__doc__, "program", "probe", "event_probe", "reference", "artefacts")
WINDOWS = WindowsDesktop(PATHS, "e2e-windows-accessible-")
MESSAGE = "'abc' ist kein gültiger Integerwert."
EVENT_OBJECT_FOCUS, EVENT_OBJECT_LIVEREGIONCHANGED = 0x8005, 0x8019
EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_LOCATIONCHANGE = 0x800A, 0x800B


def windows_version(version, build, major, minor, service_pack):
    """Registry settings of a Windows version, as `winecfg -v` sets them."""
    return ("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion]\n"
            '"CurrentVersion"="%s"\n"CurrentBuild"="%s"\n"CurrentBuildNumber"="%s"\n'
            '"CurrentMajorVersionNumber"=dword:%08x\n"CurrentMinorVersionNumber"=dword:%08x\n'
            '"CSDVersion"="%s"\n\n[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\Windows]\n'
            '"CSDVersion"=dword:%08x\n') % (version, build, build, major, minor, service_pack and "Service Pack 1",
                                            0x100 if service_pack else 0)


class Listener:
    """EventProbe.exe in a program's prefix, and the events it heard, in the order they arrived;
    its lines are kept in the artefacts."""

    def __init__(self, program, name):
        self.path = os.path.join(WINDOWS.artefacts, "windows-events-%s.jsonl" % name)
        with open(self.path, "w", encoding="utf-8") as out:
            self.process = subprocess.Popen(["wine", PATHS.event_probe], env=program.environment, stdout=out,
                                            stderr=subprocess.DEVNULL)
        self.version = wait_for(lambda: [line["version"] for line in self.lines() if "ready" in line],
                                "the event probe's hook")[0]

    def lines(self):
        with open(self.path, encoding="utf-8") as file:
            return [json.loads(line) for line in file.read().splitlines(keepends=True) if line.endswith("\n")]

    def events(self):
        return sorted((line for line in self.lines() if "seq" in line), key=lambda event: event["seq"])

    def wait_for(self, what, until):
        """The events up to the first that `until` accepts, once every one before it is there."""
        def heard():
            events = self.events()
            found = [index for index, event in enumerate(events) if until(event)]
            return events[:found[0] + 1] if found and events[found[0]]["seq"] == found[0] else None
        return wait_for(heard, what)


def name(event):
    return (event.get("read") or {}).get("name")


def live_lines(events):
    return [event for event in events if event["event"] == EVENT_OBJECT_LIVEREGIONCHANGED]


class LiveRegion(unittest.TestCase):
    """Each draw raises a live region whose name, when the event arrives, is the draw's new line,
    once, on Windows 7 as on Windows 10; the focus stays on the button."""

    ROWS = [("windows_7", windows_version("6.1", "7601", 6, 1, True), "6.1.7601"),
            ("windows_10", windows_version("10.0", "18362", 10, 0, False), "10.0.18362")]

    def test_each_draw_raises_its_line(self):
        for row, settings, version in self.ROWS:
            with self.subTest(row):
                program = WINDOWS.run("live-" + row, settings=settings)
                try:
                    listener = Listener(program, "draws-" + row)
                    self.assertEqual(listener.version, version)
                    self.check_draws(program, listener)
                finally:
                    program.close()

    def check_draws(self, program, listener):
        program.click_count_box()
        program.type("25")
        wait_for(program.count_text, "the typed count", lambda text: text == "25")
        lines = []
        for draw in range(3):
            program.click_button()
            lines = wait_for(program.lines, "draw %d's line" % (draw + 1), lambda shown: len(shown) == draw + 1)
            last = listener.wait_for("the live region of " + lines[-1], lambda event: event["event"] ==
                                     EVENT_OBJECT_LIVEREGIONCHANGED and name(event) == lines[-1])[-1]["seq"]
            self.assertEqual(program.focused(), "button", "the focus stays on the button")
        # Once the focus has left the button, every event of the draws has arrived.
        program.key("Tab")
        events = listener.wait_for("the focus to leave the button", lambda event: event["seq"] > last
                                   and event["event"] == EVENT_OBJECT_FOCUS and event.get("class") != "Button")
        live = live_lines(events)
        self.assertEqual([name(event) for event in live], lines, "each line once, as it was drawn")
        for event in live:
            self.assertEqual((event["class"], event["object"], event["child"]), ("Static", -4, 0))
            self.assertEqual((event["size"], event["visible"]), ([0, 0], True), "shown, yet of no size")
        self.assertEqual(len({event["hwnd"] for event in live}), 1, "one live region")


class FailureReport(unittest.TestCase):
    """The failure report raises the events of the system's own box with the same caption and
    text, opened alike by a press of a button, in the same order; a screen reader reads the same
    names from them."""

    def test_events_as_the_system_box(self):
        reference = WINDOWS.run("events-reference", ["wine", PATHS.reference, "--on-click", CAPTION, TITLE, MESSAGE])
        try:
            expected = self.heard_box(reference, "reference")
        finally:
            reference.close()
        program = WINDOWS.run("events-report")
        try:
            program.click_count_box()
            program.type("abc")
            wait_for(program.count_text, "the typed count", lambda text: text == "abc")
            heard = self.heard_box(program, "report")
        finally:
            program.close()
        print("the system box raised: %s" % json.dumps(expected, ensure_ascii=False), file=sys.stderr)
        self.assertEqual(heard, expected)

    def heard_box(self, program, name):
        """The events of the box, from its first to the focus on OK, as a screen reader reads
        them; then those of its closing, which come as its windows go."""
        listener = Listener(program, name)
        program.click_button()
        box = wait_for(lambda: program.shown() and program.state["boxes"], "the box")[0]
        ok = [control["hwnd"] for control in box["controls"] if control["class"].lower() == "button"]
        windows = {box["hwnd"]} | {control["hwnd"] for control in box["controls"]}
        opened = listener.wait_for("the focus on OK", lambda event: event["event"] == EVENT_OBJECT_FOCUS
                                   and [event["hwnd"]] == ok)
        program.key("Return")
        closed = listener.wait_for("the focus back in the owner", lambda event: event["seq"] > opened[-1]["seq"]
                                   and event["event"] == EVENT_OBJECT_FOCUS and event["hwnd"] not in windows)
        # Screen readers speak neither a change of place nor a push button's pressed state; Wine
        # 10 raises the one as each box places its controls, in an order of its own, and the
        # other as Return presses its own box's OK.
        spoken = lambda event: event["hwnd"] in windows and event["event"] not in (
            EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_LOCATIONCHANGE)
        return ([self.as_read(event) for event in opened if spoken(event)],
                [[event["event"], event["object"], event["child"]] for event in closed[len(opened):]
                 if spoken(event)])

    @staticmethod
    def as_read(event):
        return [event["event"], event["object"], event["child"], event["class"], event["read"], event.get("client")]


def main():
    run_suite("e2e_windows_accessible", TOOLS, WINDOWS.session(), WINDOWS.artefacts)


if __name__ == "__main__":
    main()
