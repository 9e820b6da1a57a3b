"""Pieces of a desktop session and the session that composes them.

API (stable):
- Piece: start(session) starts its processes (spawn, their output kept), wait_ready() waits for
  the state itself that makes it usable, stop() ends all it started: each process it spawned runs
  in a process session of its own, and everything in that process session ends with it, such as
  what a bus activated. sessions() names those process sessions.
- Session(*pieces): a context manager that makes the private runtime folder (XDG_RUNTIME_DIR),
  starts the pieces in order, each once the one before is ready, and stops them in reverse; at
  its stop it checks that nothing its pieces started is left, and removes the folder. A piece
  for a part of the session only: session.start_piece(piece), session.stop_piece(piece). Pieces
  hand on what the programs of the session need by session.setenv(), which lasts until the stop;
  session.runtime_folder is the folder, session.folder(name) a private folder inside it.
"""
import ctypes
import os
import select
import signal
import subprocess
import time

from .deadline import DEADLINE, wait_for
from .output import kept
from .runtime import RuntimeFolder, end_on_signals

PR_SET_PDEATHSIG = 1
LIBC = ctypes.CDLL(None, use_errno=True)


def end_with_the_tests():
    # Where the tests are killed outright (CTest before 3.27 at a timeout), their pieces end too.
    LIBC.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def running_processes():
    """Every running process (not a zombie) by its id, with its name and its process session."""
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            with open("/proc/%s/comm" % entry) as comm:
                name = comm.read().strip()
        except OSError:
            continue
        # After the name: state, parent, process group, session.
        if fields[0] != "Z":
            found[int(entry)] = (name, int(fields[3]))
    return found


def in_sessions(sessions):
    """The running processes of those process sessions, each with its name."""
    return {pid: name for pid, (name, session) in running_processes().items() if session in sessions}


def read_line(descriptor, what):
    """The first line a program writes to the pipe, once it has written it."""
    deadline = time.monotonic() + DEADLINE
    written = b""
    with os.fdopen(descriptor, "rb", buffering=0) as pipe:
        while not written.endswith(b"\n"):
            if not select.select([pipe], [], [], max(0, deadline - time.monotonic()))[0]:
                raise AssertionError("waited %g s for %s" % (DEADLINE, what))
            chunk = pipe.read(4096)
            if not chunk:
                raise EOFError("%s: the program ended first" % what)
            written += chunk
    return written.decode().strip()


class Piece:
    """One part of a desktop session; see the module's description. STOP_SIGNAL ends its
    processes."""

    STOP_SIGNAL = signal.SIGTERM

    def __init__(self):
        self.processes = []

    def start(self, session):
        raise NotImplementedError

    def wait_ready(self):
        """Until the piece is usable; by default it is once started."""

    def spawn(self, command, **settings):
        # Its output for a failing test's message.
        settings.setdefault("stdout", kept(os.path.basename(command[0])))
        settings.setdefault("stderr", settings["stdout"])
        process = subprocess.Popen(command, start_new_session=True, preexec_fn=end_with_the_tests, **settings)
        self.processes.append(process)
        return process

    def sessions(self):
        return {process.pid for process in self.processes}

    def stop(self):
        for process in reversed(self.processes):
            end(process, self.STOP_SIGNAL)
        self.processes = []


def end(process, number):
    """Ends the process by that signal, then what it left in its process session."""
    process.send_signal(number)
    try:
        process.wait(timeout=DEADLINE)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    for pid in in_sessions({process.pid}):
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    wait_for(lambda: in_sessions({process.pid}), "what %s started to end" % process.args[0], lambda left: not left)


class Session:
    """Pieces started in order and stopped in reverse; see the module's description."""

    def __init__(self, *pieces):
        self.pieces = pieces
        self.started = []
        self.saved = {}
        self.runtime = RuntimeFolder()
        self.runtime_folder = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exception):
        self.stop()

    def setenv(self, name, value):
        self.saved.setdefault(name, os.environ.get(name))
        os.environ[name] = value

    def folder(self, name):
        path = os.path.join(self.runtime_folder, name)
        os.makedirs(path, mode=0o700, exist_ok=True)
        return path

    def start(self):
        end_on_signals()
        self.runtime_folder = self.runtime.make()
        self.setenv("XDG_RUNTIME_DIR", self.runtime_folder)
        try:
            for piece in self.pieces:
                self.start_piece(piece)
        except BaseException:
            self.stop()
            raise

    def start_piece(self, piece):
        self.started.append(piece)
        piece.start(self)
        piece.wait_ready()

    def stop_piece(self, piece):
        self.started.remove(piece)
        self.stop_pieces([piece])

    def stop(self):
        try:
            self.stop_pieces(reversed(self.started))
        finally:
            self.started = []
            self.runtime.remove()
            for name, value in self.saved.items():
                if value is None:
                    os.environ.pop(name, None)
                else:
                    os.environ[name] = value
            self.saved = {}

    @staticmethod
    def stop_pieces(pieces):
        """Stops the pieces in that order; fails, once all are stopped, where anything they
        started is left."""
        pieces = list(pieces)
        sessions = set().union(*(piece.sessions() for piece in pieces))
        try:
            for piece in pieces:
                piece.stop()
        finally:
            left = in_sessions(sessions)
            for pid in left:
                os.kill(pid, signal.SIGKILL)
        if left:
            raise RuntimeError("the session's stop left %s running" % ", ".join(
                "%s (%d)" % (name, pid) for pid, name in sorted(left.items())))
