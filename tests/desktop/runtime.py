"""The private runtime folder of a session, where every socket of the session lies, and the
signals that end a session as an exception would.

API (stable): RuntimeFolder (make() -> path, remove()), end_on_signals(), EndedBySignal.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile

from .deadline import DEADLINE

# Not TMPDIR: the tests set it to a folder of the build tree, as deep as the clone, and a Unix
# socket's path holds at most 108 bytes. "/tmp/ad-XXXXXXXX" leaves more than 80 of them.
SYSTEM_TEMPORARY_FOLDER = "/tmp"


# Removes the folder once the pipe's writing end is closed: at the session's stop, or when the
# process that holds it is killed outright, as CTest before 3.27 kills a test at its timeout.
JANITOR = "import os, shutil, sys; os.read(0, 1); shutil.rmtree(sys.argv[1], ignore_errors=True)"


class RuntimeFolder:
    """A folder of mode 700 in the system's temporary folder, for one session."""

    def __init__(self):
        self.path = None

    def make(self):
        self.path = tempfile.mkdtemp(prefix="ad-", dir=SYSTEM_TEMPORARY_FOLDER)
        reading, self.held = os.pipe()
        self.janitor = subprocess.Popen([sys.executable, "-c", JANITOR, self.path], stdin=reading,
                                        start_new_session=True)
        os.close(reading)
        return self.path

    def remove(self):
        if self.path is not None:
            shutil.rmtree(self.path)
            os.close(self.held)
            self.janitor.wait(timeout=DEADLINE)
            self.path = None


class EndedBySignal(KeyboardInterrupt):
    """A signal that ends the session, as a KeyboardInterrupt, which unittest passes on, so that
    the session's stop runs as it does after any failure."""

    def __init__(self, number):
        super().__init__(signal.Signals(number).name)
        self.number = number


def raise_ended(number, frame):
    raise EndedBySignal(number)


def end_on_signals():
    """SIGTERM (CTest's timeout) and SIGINT raise EndedBySignal."""
    for number in (signal.SIGTERM, signal.SIGINT):
        signal.signal(number, raise_ended)
