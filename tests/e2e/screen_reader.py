#!/usr/bin/python3
"""End-to-end tests with a real screen reader: the built program under Xvfb with openbox, the
accessibility bus, speech-dispatcher and Orca, driven by the keyboard (xdotool) as a blind
operator would, and heard through what Orca speaks, read from its debug log.

Usage: screen_reader.py PROGRAM SESSION_DIR   (run inside its own D-Bus session: dbus-run-session;
                                               E2E_TESTS="Class.test ..." runs only those)
SESSION_DIR gets the homes of speech-dispatcher and Orca, Orca's log (orca.log) and what
speech-dispatcher was given to say (speech.txt).
"""
import codecs
import fcntl
import os
import re
import shutil
import subprocess
import sys
import threading
import tty
import unittest

import xdesktop
from accessible import ROLE_LIST, ROLE_TEXT, AccessibleProgram, AccessibleXDesktop, find, missing, wait_for
from scenarios import CAPTION
from xdesktop import DEADLINE, XProgram, run, windows

PROGRAM = ""
SESSION = ""
TOOLS = ["Xvfb", "openbox", "xdotool", "orca", "speech-dispatcher"]
BUTTON = "Zufallszahl erstellen"
COUNT_BOX = "Gültige Teilnehmerzahl: text."
# Orca 43 logs "Changing locusOfFocus from", Orca 48 "Changing locus of focus from".
FOCUS_CHANGE = re.compile(r"Changing locus ?of ?focus from .*", re.IGNORECASE)
FOCUS_TO_LIST = re.compile(r"Changing locus ?of ?focus from .* to \[list\b", re.IGNORECASE)
# Orca 48 records objects of a program that has exited as dead and drops the events of any object
# it holds for one of them, a new program's too.
RECORDED_DEAD = "Adding to known dead objects"
DEFUNCT = re.compile(r"Ignoring defunct object.*")
# An utterance in Orca's debug log, to the quote that ends its line but for a voice and the speech
# settings; a long one goes on in indented lines.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'[^\S\n]*(?:voice=\S*[^\S\n]*)?(?:\{[^\n]*)?(?:\n|$)", re.DOTALL)


def home(name):
    """A home and runtime folder of its own for one process of the session."""
    folder = os.path.join(SESSION, name)
    runtime = os.path.join(folder, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    return dict(os.environ, HOME=folder, XDG_CONFIG_HOME=os.path.join(folder, ".config"),
                XDG_DATA_HOME=os.path.join(folder, ".local", "share"), XDG_CACHE_HOME=os.path.join(folder, ".cache"),
                XDG_STATE_HOME=os.path.join(folder, ".local", "state"), XDG_RUNTIME_DIR=runtime,
                GSETTINGS_BACKEND="memory", LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="en")


def speech_settings(folder):
    """speech-dispatcher's settings: one output module, which appends each utterance to
    SESSION/speech.txt, and sound to libao's null device, since there is no sound card."""
    settings = os.path.join(folder, "settings")
    os.makedirs(os.path.join(settings, "modules"), exist_ok=True)
    with open(os.path.join(settings, "speechd.conf"), "w") as conf:
        conf.write('AddModule "file" "sd_generic" "file.conf"\nDefaultModule file\nAudioOutputMethod "libao"\n')
    with open(os.path.join(settings, "modules", "file.conf"), "w") as conf:
        conf.write(r"""GenericExecuteSynth "printf '%%s\\n' \'$DATA\' >> %s"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "default"
""" % os.path.join(SESSION, "speech.txt"))
    with open(os.path.join(folder, ".libao"), "w") as conf:
        conf.write("default_driver=null\n")
    return settings


def start_speech(desktop):
    """speech-dispatcher, for the whole suite; returns its socket."""
    socket = os.path.join(SESSION, "speechd.sock")
    environment = home("speech-dispatcher")
    desktop.processes.append(subprocess.Popen(
        ["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
         "--socket-path", socket, "--config-dir", speech_settings(environment["HOME"])], env=environment,
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    wait_for(lambda: os.path.exists(socket), "speech-dispatcher's socket")
    return socket


class Orca:
    """Orca over speech-dispatcher, its debug log written to a terminal so that it is line-buffered
    (a killed Orca loses no tail) and appended to SESSION/orca.log."""

    def __init__(self):
        self.log = ""
        self.process = None

    def start(self, socket):
        self.log = ""
        terminal, self.log_side = os.openpty()
        tty.setraw(self.log_side)
        environment = dict(home("orca"), SPEECHD_ADDRESS="unix_socket:" + socket)
        # Not with --replace, which kills every process of this user named orca.
        self.process = subprocess.Popen(["orca", "--debug-file", os.ttyname(self.log_side)], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The terminal's other side stays open here too: with none open, reading it fails at once.
        self.copier = threading.Thread(target=self.copy_log, args=(terminal,), daemon=True)
        self.copier.start()
        # Listening from here on: Orca 43 says "Starting registry", Orca 48 "Starting Atspi main event loop".
        wait_for(lambda: re.search(r"ORCA: Starting (registry|Atspi main event loop)", self.log)
                 or self.process.poll() is not None, "Orca's start")
        # Orca will not start beside another Orca of the same user.
        if self.process.poll() is not None:
            raise RuntimeError("Orca ended at its start, with %s; is another Orca of this user running?"
                               % self.process.poll())

    def stop(self):
        if self.process is None:
            return
        # Killed: an idle Orca answers a terminating signal only seconds later.
        self.process.kill()
        self.process.wait(timeout=DEADLINE)
        self.process = None
        # With no side left open, the copy reads to the end of the log and stops.
        os.close(self.log_side)
        self.copier.join(DEADLINE)

    def cause(self, failure):
        """The failure, with what Orca's log names as its cause where it gives one."""
        dropped = DEFUNCT.findall(self.log)
        if dropped and RECORDED_DEAD in self.log:
            return ("%s; Orca took objects of the program for dead ones and dropped their events (%d times: %r),"
                    " see docs/ORCA-DEAD-OBJECTS.md" % (failure, len(dropped), dropped[0]))
        return failure

    def copy_log(self, terminal):
        # A character may straddle two reads.
        decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        with open(os.path.join(SESSION, "orca.log"), "a") as copy, open(terminal, "rb", buffering=0) as source:
            while True:
                try:
                    chunk = source.read(65536)
                except OSError:
                    return
                if not chunk:
                    return
                text = decoder.decode(chunk)
                copy.write(text)
                copy.flush()
                # One rebinding, which the readers see whole.
                self.log += text

    def said(self, since=0):
        """Every utterance after the first `since` ones, in order."""
        return [" ".join(words.split()) for words in UTTERANCE.findall(self.log)][since:]


def speaks(line, words):
    """Whether an utterance is the line, after a role's name perhaps ("notification" in Orca 43)."""
    return re.search(r"(^| )%s\.?$" % re.escape(line), words) is not None


class ScreenReaderDesktop(AccessibleXDesktop):
    """The desktop with speech, for the whole suite."""

    def start(self):
        super().start()
        self.speech = start_speech(self)


ORCA = Orca()
DESKTOP = ScreenReaderDesktop()


class Program(XProgram, AccessibleProgram):
    def __init__(self):
        self.launch(PROGRAM, dict(QT_QPA_PLATFORM="xcb"), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = wait_for(lambda: windows(self.process, CAPTION), "the draw window")[0]
        self.activate()
        self.attach()

    def wait_until_active(self):
        wait_for(lambda: run("xdotool", "getactivewindow").strip(), "the draw window to be active",
                 lambda active: active == self.window)

    def lines(self):
        return [item.name for item in find(self.frame, ROLE_LIST)]


class ScreenReader(unittest.TestCase):
    def setUp(self):
        # A user's Orca runs before the program starts. Each test has an Orca of its own: a program
        # started again under the same Orca 48 may go unheard for a minute, which no program can
        # avoid (docs/ORCA-DEAD-OBJECTS.md).
        self.program = None
        self.addCleanup(self.stop)
        ORCA.start(DESKTOP.speech)
        self.program = Program()
        # Keys before Orca's focus is in the list would race its first presentation.
        self.wait_on_orca(lambda: ORCA.log, "Orca's focus in the list", FOCUS_TO_LIST.search)

    def stop(self):
        if self.program:
            self.program.close()
        ORCA.stop()

    def wait_on_orca(self, read, what, until):
        """read() once `until` accepts it; a failure names the cause that Orca's log gives."""
        try:
            return xdesktop.wait_for(read, what, until)
        except AssertionError as failure:
            raise AssertionError(ORCA.cause(str(failure))) from None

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


def main():
    global PROGRAM, SESSION
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    PROGRAM, SESSION = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    # Orca will not start beside another Orca of the same user, so the suites of the build trees
    # that the test command runs side by side take turns, by a lock on this file.
    with open(__file__) as this_file:
        fcntl.flock(this_file, fcntl.LOCK_EX)
        # Fresh homes and logs for every run.
        shutil.rmtree(SESSION, ignore_errors=True)
        os.makedirs(SESSION)
        xdesktop.run_suite("e2e_screen_reader", TOOLS, DESKTOP, missing=missing())


if __name__ == "__main__":
    main()
