"""The private runtime folder of a session, where every socket of the session lies, and the
signals that end a session as an exception would.

API (stable): RuntimeFolder (make() -> path, remove()), end_on_signals(), EndedBySignal.
"""
import shutil
import signal
import tempfile

# Not TMPDIR: the tests set it to a folder of the build tree, as deep as the clone, and a Unix
# socket's path holds at most 108 bytes. "/tmp/ad-XXXXXXXX" leaves more than 80 of them.
SYSTEM_TEMPORARY_FOLDER = "/tmp"


class RuntimeFolder:
    """A folder of mode 700 in the system's temporary folder, for one session."""

    def __init__(self):
        self.path = None

    def make(self):
        self.path = tempfile.mkdtemp(prefix="ad-", dir=SYSTEM_TEMPORARY_FOLDER)
        return self.path

    def remove(self):
        if self.path is not None:
            shutil.rmtree(self.path)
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
