"""What both end-to-end suites need: commands, polling, and an X desktop of Xvfb with openbox."""
import os
import subprocess
import time


def run(*command, timeout=20, check=True, **settings):
    return subprocess.run(command, check=check, capture_output=True, text=True, timeout=timeout,
                          **settings).stdout


def wait_for(condition, what, timeout=15.0, passing=()):
    """The condition's first true value; exceptions of the kinds `passing` count as not yet."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except passing:
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


class XDesktop:
    """Xvfb at 1280 x 800 with openbox, and whatever else the suite spawns on it."""

    def __init__(self):
        self.processes = []

    def start(self, *before_window_manager):
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten",
                                 "tcp", "-noreset"], pass_fds=[write], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number
        for command in before_window_manager:
            self.spawn(*command)
        self.spawn("openbox")
        # Without a window manager running, a window mapped now would stay undecorated.
        wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                 "the window manager")

    def spawn(self, *command):
        self.processes.append(subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
