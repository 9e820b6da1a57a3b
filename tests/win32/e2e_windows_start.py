#!/usr/bin/python3
"""A start that fails, as a Windows user meets it: Startfehler.exe, a program over the Win32
backend whose main form cannot be made, under Wine in Xvfb with openbox. Probe.exe reads its
failure report back, the report is answered from the keyboard, and Wine passes on the exit code.

Usage: e2e_windows_start.py STARTFEHLER PROBE ARTEFACT_DIR
"""
import os
import unittest

from desktop.deadline import NotYet, run, wait_for
from desktop.suite import arguments, run_suite

from windows_program import SS_ICON, SS_TYPEMASK, TOOLS, WindowsDesktop, box_text
from x_program import screen_image

WINDOWS = WindowsDesktop(arguments(__doc__, "program", "probe", "artefacts"), "e2e-windows-start-")

TITLE = "Startfehler"


class StartFailure(unittest.TestCase):

    def report(self, program):
        """The failure report as the probe reads it; not yet while none shows."""
        state = program.probe_once("--report", TITLE)
        if state["busy"] or not state["window"]:
            raise NotYet("no failure report")
        return state["window"]

    # A GUI program has no standard error to speak of: the message box says why, and the
    # program ends once it is answered.
    def test_failure_report_then_exit_code_1(self):
        program = WINDOWS.run(self.id().rsplit(".", 1)[-1], activate=False, opens_shown=False)
        try:
            box = wait_for(lambda: self.report(program), "the failure report")
            self.assertEqual(box["caption"], TITLE)
            self.assertEqual(box_text(box), "Form1: Eigenschaft 'Color' fehlt in der Fensterdefinition.")
            controls = box["controls"]
            self.assertEqual([c["text"] for c in controls if c["class"].lower() == "button"], ["OK"])
            icons = [c for c in controls if c["class"].lower() == "static" and c["style"] & SS_TYPEMASK == SS_ICON]
            self.assertEqual([icon.get("stopIcon") for icon in icons], [True])
            screen_image(box["rect"], os.path.join(WINDOWS.artefacts, "windows-start-failure.png"))
            window = wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE,
                                          check=False).split(), "the report's X window")[0]
            run("xdotool", "windowactivate", "--sync", window, check=False)
            run("xdotool", "key", "Return")
            self.assertEqual(program.exit_code(), 1)
        finally:
            program.close()


def main():
    run_suite("e2e_windows_start", TOOLS, WINDOWS.session(), WINDOWS.artefacts)


if __name__ == "__main__":
    main()
