"""The screen reader of a session: Orca speaking through speech-dispatcher.

API (stable): SpeechDispatcher(folder), Orca(folder, speech); orca.log is the debug log of the
Orca running or last run, orca.said(since) its utterances, orca.cause(failure, since) the
failure with the cause that log names from that position on. The folder (the suite's) gets
each one's home, every Orca's log one after another (orca.log) and what speech-dispatcher was
given to say (speech.txt).
"""
import codecs
import os
import re
import signal
import threading
import tty

from .deadline import DEADLINE, wait_for
from .piece import Piece

# Orca 48 records objects of a program that has exited as dead and drops the events of any object
# it holds for one of them, a new program's too.
RECORDED_DEAD = "Adding to known dead objects"
DEFUNCT = re.compile(r"Ignoring defunct object.*")
# A program joining the desktop, and a window's activation, as Orca 43 ("[application | name]")
# and Orca 48 ("[application: 'name']") log them.
JOINED = re.compile(r"children-changed:add for \[desktop frame\b[^\]]*\] in .*?\[application(?: \| |: ')([^'\]]*)'?\]\)")
ACTIVATED = "EVENT MANAGER: window:activate for"
# An utterance in Orca's debug log, to the quote that ends its line but for a voice and the speech
# settings; a long one goes on in indented lines.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'[^\S\n]*(?:voice=\S*[^\S\n]*)?(?:\{[^\n]*)?(?:\n|$)", re.DOTALL)
# The output module's command; sd_generic puts the text for $DATA, the shell the file's path.
SPEAK_TO_FILE = r"""GenericExecuteSynth "printf '%s\\n' \'$DATA\' >> \"$SPEECH_FILE\""
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "default"
"""


def home(session, folder, name):
    """The environment of one program of the screen reader: a home of its own in the folder, and
    a runtime folder of its own in the session's."""
    place = os.path.join(folder, name)
    os.makedirs(place, exist_ok=True)
    return dict(os.environ, HOME=place, XDG_CONFIG_HOME=os.path.join(place, ".config"),
                XDG_DATA_HOME=os.path.join(place, ".local", "share"), XDG_CACHE_HOME=os.path.join(place, ".cache"),
                XDG_STATE_HOME=os.path.join(place, ".local", "state"), XDG_RUNTIME_DIR=session.folder(name),
                GSETTINGS_BACKEND="memory", LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="en")


class SpeechDispatcher(Piece):
    """speech-dispatcher with one output module, which appends each utterance to speech.txt in
    the folder, and sound to libao's null device, since there is no sound card."""

    def __init__(self, folder):
        super().__init__()
        self.folder = folder

    def settings(self, home_folder):
        settings = os.path.join(home_folder, "settings")
        os.makedirs(os.path.join(settings, "modules"), exist_ok=True)
        with open(os.path.join(settings, "speechd.conf"), "w") as conf:
            conf.write('AddModule "file" "sd_generic" "file.conf"\nDefaultModule file\nAudioOutputMethod "libao"\n')
        with open(os.path.join(settings, "modules", "file.conf"), "w") as conf:
            conf.write(SPEAK_TO_FILE)
        with open(os.path.join(home_folder, ".libao"), "w") as conf:
            conf.write("default_driver=null\n")
        return settings

    def start(self, session):
        self.socket = os.path.join(session.runtime_folder, "speechd.sock")
        environment = home(session, self.folder, "speech-dispatcher")
        environment["SPEECH_FILE"] = os.path.join(self.folder, "speech.txt")
        self.spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
                    "--socket-path", self.socket, "--config-dir", self.settings(environment["HOME"])],
                   env=environment)

    def wait_ready(self):
        wait_for(lambda: os.path.exists(self.socket), "speech-dispatcher's socket")


class Orca(Piece):
    """Orca over speech-dispatcher, its debug log written to a terminal so that it is line-buffered
    (a killed Orca loses no tail) and appended to orca.log in the folder."""

    # An idle Orca answers a terminating signal only seconds later.
    STOP_SIGNAL = signal.SIGKILL

    def __init__(self, folder, speech):
        super().__init__()
        self.folder = folder
        self.speech = speech
        self.log = ""

    def start(self, session):
        self.log = ""
        terminal, self.log_side = os.openpty()
        tty.setraw(self.log_side)
        environment = dict(home(session, self.folder, "orca"), SPEECHD_ADDRESS="unix_socket:" + self.speech.socket)
        # Not with --replace, which kills every process of this user named orca.
        self.orca = self.spawn(["orca", "--debug-file", os.ttyname(self.log_side)], env=environment)
        # The terminal's other side stays open here too: with none open, reading it fails at once.
        self.copy = threading.Thread(target=self.copy_log, args=(terminal,), daemon=True)
        self.copy.start()

    def wait_ready(self):
        # Listening from here on: Orca 43 says "Starting registry", Orca 48 "Starting Atspi main event loop".
        wait_for(lambda: re.search(r"ORCA: Starting (registry|Atspi main event loop)", self.log)
                 or self.orca.poll() is not None, "Orca's start")
        # Orca will not start beside another Orca of the same user.
        if self.orca.poll() is not None:
            raise RuntimeError("Orca ended at its start, with %s; is another Orca of this user running?"
                               % self.orca.poll())

    def copy_log(self, terminal):
        # A character may straddle two reads.
        decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        with open(os.path.join(self.folder, "orca.log"), "a") as copy, open(terminal, "rb", buffering=0) as source:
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

    def stop(self):
        super().stop()
        # With no side left open, the copy reads to the end of the log and stops.
        os.close(self.log_side)
        self.copy.join(DEADLINE)
        if self.copy.is_alive():
            raise RuntimeError("the copy of Orca's log goes on: the terminal is open elsewhere")

    def cause(self, failure, since=0):
        """The failure, with what Orca's log from `since` on names as its cause where it gives one."""
        log = self.log[since:]
        dropped = DEFUNCT.findall(log)
        if dropped and RECORDED_DEAD in self.log:
            return ("%s; Orca took objects of the program for dead ones and dropped their events (%d times: %r),"
                    " see docs/ORCA-DEAD-OBJECTS.md" % (failure, len(dropped), dropped[0]))
        joined = [found for found in JOINED.finditer(log) if found.group(1) != "orca"]
        if joined and ACTIVATED not in log[joined[-1].end():]:
            return ("%s; the program joined the desktop (application %r) but no window of it was activated"
                    " for Orca" % (failure, joined[-1].group(1)))
        return failure

    def said(self, since=0):
        """Every utterance after the first `since` ones, in order."""
        return [" ".join(words.split()) for words in UTTERANCE.findall(self.log)][since:]
