#!/usr/bin/python3
"""End-to-end tests with a real screen reader: the built program under Xvfb with openbox, the
accessibility bus, speech-dispatcher and Orca, driven by the keyboard (xdotool) as a blind
operator would, and heard through what Orca speaks, read from its debug log.

Usage: screen_reader.py PROGRAM SESSION_DIR   (E2E_TESTS="Class.test ..." runs only those)
SESSION_DIR gets the homes of speech-dispatcher and Orca, Orca's log (orca.log) and what
speech-dispatcher was given to say (speech.txt).
"""
import contextlib
import fcntl
import os
import re
import shutil
import signal
import unittest

from desktop import deadline
from desktop.buses import AccessibilityBus, SessionBus
from desktop.deadline import run
from desktop.piece import Session
from desktop.speech import Orca, SpeechDispatcher
from desktop.suite import arguments, run_suite
from desktop.window_manager import Openbox
from desktop.x_server import XServer

from accessible_program import ROLE_LIST, ROLE_TEXT, AccessibleProgram, find, missing, wait_for
from operator_scenarios import CAPTION
from x_program import XProgram, shown_window

PATHS = arguments(__doc__, "program", "session")
TOOLS = ["Xvfb", "openbox", "xdotool", "orca", "speech-dispatcher"]
BUTTON = "Zufallszahl erstellen"
COUNT_BOX = "Gültige Teilnehmerzahl: text."
# Orca 43 logs "Changing locusOfFocus from", Orca 48 "Changing locus of focus from".
FOCUS_CHANGE = re.compile(r"Changing locus ?of ?focus from .*", re.IGNORECASE)
FOCUS_TO_LIST = re.compile(r"Changing locus ?of ?focus from .* to \[list\b", re.IGNORECASE)
SPEECH = SpeechDispatcher(PATHS.session)
# The session with speech, for the whole suite; each test starts an Orca of its own in it.
ACCESSIBILITY_BUS = AccessibilityBus()
SESSION = Session(SessionBus(), XServer(), ACCESSIBILITY_BUS, Openbox(), SPEECH)
ORCA = Orca(PATHS.session, SPEECH)
# Starts of the program under one Orca: without help, Orca 48 missed a window or a button in one
# start of five or so (docs/ORCA-DEAD-OBJECTS.md).
STARTS = 15


def speaks(line, words):
    """Whether an utterance is the line, after a role's name perhaps ("notification" in Orca 43)."""
    return re.search(r"(^| )%s\.?$" % re.escape(line), words) is not None


@contextlib.contextmanager
def paused(process):
    """The process stopped (SIGSTOP) while the block runs."""
    os.kill(process.pid, signal.SIGSTOP)
    try:
        yield
    finally:
        os.kill(process.pid, signal.SIGCONT)


def set_screen_reader_setting(on):
    """The desktop's screen-reader setting, which programs read from the accessibility bus's launcher."""
    for name in ["IsEnabled", "ScreenReaderEnabled"]:
        run("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
            "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:" + name,
            "variant:boolean:" + ("true" if on else "false"))


class Program(XProgram, AccessibleProgram):
    def __init__(self, until_active=contextlib.nullcontext(), whatever_the_setting=False, attached=True):
        """Started, and its window active; `until_active` holds from the start until then. It
        follows the desktop's screen-reader setting, as for users, unless told otherwise; once
        attached, it is on the accessibility bus."""
        with until_active:
            self.launch(PATHS.program, dict(QT_QPA_PLATFORM="xcb"), whatever_the_setting=whatever_the_setting)
            self.window = shown_window(self.process, CAPTION, "the draw window")
            self.activate()
        if attached:
            self.attach()

    def wait_until_active(self):
        wait_for(lambda: run("xdotool", "getactivewindow").strip(), "the draw window to be active",
                 lambda active: active == self.window)

    def lines(self):
        return [item.name for item in find(self.frame, ROLE_LIST)]


class OrcaTest(unittest.TestCase):
    """A test with an Orca of its own, and what it hears."""

    def setUp(self):
        self.program = None
        # Where Orca's log of this program's run begins.
        self.log_start = 0
        self.addCleanup(self.stop)
        # As a user who has a screen reader has it.
        set_screen_reader_setting(True)

    def stop(self):
        if self.program:
            self.program.close()
        if ORCA in SESSION.started:
            SESSION.stop_piece(ORCA)

    def start_program(self, **how):
        if self.program:
            self.program.close()
        self.log_start = len(ORCA.log)
        self.program = Program(**how)

    def wait_presented(self):
        """Until Orca has presented the window: its focus in the list."""
        self.wait_on_orca(lambda: ORCA.log[self.log_start:], "Orca's focus in the list", FOCUS_TO_LIST.search)

    def wait_on_orca(self, read, what, until):
        """read() once `until` accepts it; a failure names the cause that Orca's log gives."""
        try:
            return deadline.wait_for(read, what, until)
        except AssertionError as failure:
            raise AssertionError(ORCA.cause(str(failure), self.log_start)) from None

    def press(self, key):
        """Presses the key and returns the number of utterances before it."""
        before = len(ORCA.said())
        self.program.key(key)
        return before

    def hear(self, what, before, until):
        """Orca's utterances since `before`, once `until` accepts them."""
        return self.wait_on_orca(lambda: ORCA.said(before), what, until)

    def hear_button(self, before):
        """What Orca said since `before`, up to and with its naming the button."""
        return self.hear("Orca naming the button", before,
                         lambda said: any(words.startswith(BUTTON) for words in said))

    def enter_count(self, count):
        """From the list by the button into the count box, the count typed, back to the button."""
        self.hear_button(self.press("Tab"))
        return self.replace_count(count)

    def replace_count(self, count):
        """From the button into the count box, the count typed over its text, back to the button."""
        # Each step once Orca has presented the one before: Orca 43 skips a focus it sees left.
        self.hear("Orca naming the count box", self.press("Tab"),
                  lambda said: any(words.startswith(COUNT_BOX.split(":")[0]) for words in said))
        self.program.type(count)
        wait_for(lambda: find(self.program.frame, ROLE_TEXT).queryText().getText(0, -1), "the typed count",
                 lambda text: text == count)
        return self.hear_button(self.press("shift+Tab"))



class ScreenReader(OrcaTest):
    def setUp(self):
        # A user's Orca runs before the program starts.
        super().setUp()
        SESSION.start_piece(ORCA)
        self.start_program()
        # Keys before Orca's focus is in the list would race its first presentation.
        self.wait_presented()

    def test_count_box_named_on_focus(self):
        self.hear_button(self.press("Tab"))
        self.hear(repr(COUNT_BOX), self.press("Tab"), lambda said: COUNT_BOX in said)

    def test_each_draw_spoken_once_with_the_focus_kept(self):
        self.enter_count("50")
        for draw in range(1, 4):
            self.check_draw_spoken_once(draw)

    def check_draw_spoken_once(self, draw):
        """Space on the button: the draw's line spoken once, and Orca's focus kept on the button."""
        log_before = len(ORCA.log)
        before = self.press("space")
        line = wait_for(self.program.lines, "draw %d" % draw, lambda lines: len(lines) == draw)[-1]
        self.hear(repr(line), before, lambda said: any(speaks(line, words) for words in said))
        # Then a key that does nothing here: once Orca has echoed it, all the draw made Orca
        # say or do is in its log.
        self.hear("the shift key's echo", self.press("Shift_L"), bool)
        said = ORCA.said(before)
        self.assertEqual(len([words for words in said if speaks(line, words)]), 1, said)
        self.assertEqual(FOCUS_CHANGE.findall(ORCA.log[log_before:]), [], "Orca's focus left the button")
        self.assertEqual(len(self.program.lines()), draw)

    def check_report_spoken(self, count):
        """Space on the button with a bad count: the report's message, up to its OK button."""
        said = self.hear("the report's OK button", self.press("space"),
                         lambda said: any(words.startswith("OK") for words in said))
        self.assertIn("'%s' ist kein gültiger Integerwert." % count, said)
        # OK, and Orca is back on the button.
        self.hear_button(self.press("Return"))

    def test_report_message_spoken(self):
        self.enter_count("abc")
        self.check_report_spoken("abc")
        # Each further report of the same run is heard whole, and so are the draws after them.
        for count in ["x", "abc"]:
            self.replace_count(count)
            self.check_report_spoken(count)
        self.replace_count("50")
        for draw in range(1, 3):
            self.check_draw_spoken_once(draw)


class ProgramStarts(OrcaTest):
    """The program started as users start it, each start heard: the window, then the button after Tab."""

    def check_heard(self):
        self.wait_presented()
        self.hear_button(self.press("Tab"))

    def test_heard_at_each_start_under_one_orca(self):
        # Orca 48 takes the objects of a program that has exited for dead, and the next start's
        # objects may have their addresses (docs/ORCA-DEAD-OBJECTS.md).
        SESSION.start_piece(ORCA)
        for start in range(1, STARTS + 1):
            self.start_program()
            try:
                self.check_heard()
            except AssertionError as failure:
                raise AssertionError("start %d of %d: %s" % (start, STARTS, failure)) from None
            # Closed as users close it, and gone before the next start. Its exit code is not the
            # point: under AddressSanitizer, Qt 6.4's libQt6Gui leaks 88 bytes at some exits with
            # Orca on the bus, with and without the catch-up.
            self.program.key("alt+F4")
            self.program.exit_code()

    def test_heard_with_the_accessibility_bus_late(self):
        # The launcher answers the program's request for the bus's address only once the window
        # is active, as a busy machine may. (The program is told to be accessible whatever the
        # setting, so it asks the launcher for nothing else: reading the setting would wait.)
        SESSION.start_piece(ORCA)
        self.start_program(until_active=paused(ACCESSIBILITY_BUS.processes[0]), whatever_the_setting=True)
        self.check_heard()

    def check_heard_with_orca_started_after(self, setting_on):
        set_screen_reader_setting(setting_on)
        self.start_program(attached=False)
        set_screen_reader_setting(True)
        # On the accessibility bus once the setting is on; with Qt 6.4 only through the program's
        # follower of the setting (ScreenReaderSettingFollower.h).
        self.program.attach()
        SESSION.start_piece(ORCA)
        self.log_start = 0
        self.check_heard()

    def test_heard_with_orca_started_after_and_the_setting_on(self):
        # Orca started again after it crashed.
        self.check_heard_with_orca_started_after(True)

    def test_heard_with_orca_started_after_and_the_setting_turned_on_then(self):
        # A user who starts the program, then turns the screen reader on.
        self.check_heard_with_orca_started_after(False)


def main():
    # Orca will not start beside another Orca of the same user, so the suites that run it on this
    # machine (the build trees' of the test command, side by side; other clones') take turns, by
    # a lock on Orca's program.
    with open(shutil.which("orca") or __file__) as orca:
        fcntl.flock(orca, fcntl.LOCK_EX)
        # Fresh homes and logs for every run.
        shutil.rmtree(PATHS.session, ignore_errors=True)
        os.makedirs(PATHS.session)
        run_suite("e2e_screen_reader", TOOLS, SESSION, missing=missing())


if __name__ == "__main__":
    main()
