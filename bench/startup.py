#!/usr/bin/python3
"""Whole-process measure: cold start of a program to its first drawn frame under Xvfb, and its
peak resident memory, beside the same for a bare Qt reference, in alternation.

Usage: startup.py [--wine] [--earlier EARLIER]... PROGRAM REFERENCE [RUNS]

Each --earlier program (say the same program built before a change) runs in every round too,
and is compared with both: before and after on the same cores in the same minutes.

Single runs under Wine scatter by a quarter or more, mostly in Wine's own start before the first
window. So each ratio comes with a 95 % interval, from the rounds drawn again at random; only a
bound outside the interval is met or missed for sure.

With --wine both are Windows programs, run under Wine in a new prefix whose wineserver is kept
running, so that the figures are the programs' own and not Wine's first start.

The first frame is the first damage the X server reports inside the program's window after it
is mapped (the DAMAGE extension, watched from a separate client). Peak memory is VmHWM from
/proc, read once the frame is drawn and the program has idled for half a second.
"""
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay
from Xlib.ext import damage


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"],
                              pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    return server, ":" + number


def measure(command, display_name, environment):
    """Seconds from the start of the process to its first drawn frame, and peak memory in KiB."""
    connection = xdisplay.Display(display_name)
    root = connection.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    connection.damage_query_version()
    root.damage_create(damage.DamageReportRawRectangles)
    connection.sync()

    started = time.monotonic()
    process = subprocess.Popen(command, env=dict(environment, DISPLAY=display_name, QT_QPA_PLATFORM="xcb"),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = None
    first_frame = None
    deadline = started + 30
    while first_frame is None:
        if time.monotonic() > deadline:
            process.kill()
            raise RuntimeError("no frame from " + " ".join(command))
        if not connection.pending_events():
            time.sleep(0.0005)
            continue
        event = connection.next_event()
        if event.type == X.MapNotify and not event.override and window is None:
            window = event.window.get_geometry()
            window = (window.x, window.y, window.width, window.height)
        elif window and event.type == connection.extension_event.DamageNotify:
            x, y, width, height = window
            area = event.area
            if area.x < x + width and area.x + area.width > x and area.y < y + height and area.y + area.height > y:
                first_frame = time.monotonic() - started
    time.sleep(0.5)
    with open("/proc/%d/status" % process.pid) as status:
        peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    process.terminate()
    process.wait(timeout=10)
    connection.close()
    return first_frame, peak


def remove_wine_server_folder(prefix):
    """Debian's Wine keeps a prefix's server in a folder wine-XXXXXX of /tmp, which the prefix's
    file "wineserver" names, and leaves it there when the server ends."""
    try:
        with open(os.path.join(prefix, "wineserver"), encoding="ascii") as file:
            name = file.read().strip()
    except FileNotFoundError:
        return
    if re.fullmatch(r"wine-[A-Za-z0-9]{6}", name):
        shutil.rmtree(os.path.join("/tmp", name), ignore_errors=True)


def wine_environment(display_name, prefix):
    environment = dict(os.environ, DISPLAY=display_name, WINEPREFIX=prefix, WINEARCH="win32", WINEDEBUG="-all",
                       WINEDLLOVERRIDES="mscoree,mshtml=")
    subprocess.run(["wineboot", "-i"], env=environment, check=True, capture_output=True, timeout=120)
    subprocess.run(["wineserver", "-w"], env=environment, check=True, timeout=120)
    subprocess.Popen(["wineserver", "-p"], env=environment).wait(timeout=30)
    return environment


def main():
    arguments = sys.argv[1:]
    wine = arguments[:1] == ["--wine"]
    arguments = arguments[1:] if wine else arguments
    earlier = []
    while arguments[:1] == ["--earlier"] and len(arguments) > 1:
        earlier.append(os.path.abspath(arguments[1]))
        arguments = arguments[2:]
    if len(arguments) not in (2, 3):
        sys.exit(__doc__)
    program, reference = os.path.abspath(arguments[0]), os.path.abspath(arguments[1])
    runs = int(arguments[2]) if len(arguments) == 3 else 15
    programs = [program, reference] + earlier
    server, display_name = start_xvfb()
    prefix = tempfile.mkdtemp(prefix="startup-wine-") if wine else None
    try:
        time.sleep(0.5)
        environment = wine_environment(display_name, prefix) if wine else dict(os.environ)
        launcher = ["wine"] if wine else []
        results = {name: [] for name in programs}
        for round_number in range(runs):
            # Each takes every place in turn, so that none gains from its place in the round.
            shift = round_number % len(programs)
            for name in programs[shift:] + programs[:shift]:
                results[name].append(measure(launcher + [name], display_name, environment))
    finally:
        if wine:
            subprocess.run(["wineserver", "-k"], env=dict(os.environ, WINEPREFIX=prefix), timeout=30)
            remove_wine_server_folder(prefix)
            shutil.rmtree(prefix, ignore_errors=True)
        server.terminate()
        server.wait(timeout=10)

    print("runs: %d each, alternating" % runs)
    report("", results[program], results[reference], "reference")
    for name in earlier:
        print(name + ":")
        report("  ", results[name], results[reference], "reference")
        report("  program against it: ", results[program], results[name], "it")


def report(what, runs, reference_runs, reference_name):
    frame, reference_frame, low, high = compare(runs, reference_runs, 0)
    print("%sstart-up to first frame: ratio %.3f  (95 %% interval %.3f-%.3f; %.1f ms; %s %.1f ms)"
          % (what, frame / reference_frame, low, high, frame * 1e3, reference_name, reference_frame * 1e3))
    memory, reference_memory, low, high = compare(runs, reference_runs, 1)
    print("%speak resident memory:    ratio %.3f  (95 %% interval %.3f-%.3f; %.1f MiB; %s %.1f MiB)"
          % (what, memory / reference_memory, low, high, memory / 1024, reference_name, reference_memory / 1024))


def compare(runs, reference_runs, field):
    """Both medians of one figure, and the 95 % interval of their ratio over 2000 resamplings of
    the rounds."""
    def ratio(rounds):
        return (statistics.median(runs[i][field] for i in rounds)
                / statistics.median(reference_runs[i][field] for i in rounds))

    generator = random.Random(1)
    count = len(runs)
    ratios = sorted(ratio([generator.randrange(count) for _ in range(count)]) for _ in range(2000))
    return (statistics.median(r[field] for r in runs), statistics.median(r[field] for r in reference_runs),
            ratios[50], ratios[1949])


if __name__ == "__main__":
    main()
