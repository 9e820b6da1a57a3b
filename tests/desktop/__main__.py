"""The command line: a command run in a session of the pieces asked for, or the deadline.

    python3 -m desktop run [--bus] [--x [SCREEN]] [--a11y-bus] [--wm] [--wine PREFIX] -- COMMAND...
    python3 -m desktop deadline

`run` starts the pieces in that order, whatever order they are given in, and exits with the
command's exit code; every run has a private runtime folder (XDG_RUNTIME_DIR), also without
pieces; ended by SIGTERM or SIGINT, it ends the command and the session and exits with 128 and
the signal's number. With --wine, the command runs with the prefix's environment (made on first
use), such as `wine PROGRAM.exe`. `deadline` prints the one deadline in whole seconds.
"""
import argparse
import subprocess
import sys

from .buses import AccessibilityBus, SessionBus
from .deadline import DEADLINE
from .piece import Session, end_with_the_tests
from .runtime import EndedBySignal
from .window_manager import Openbox
from .wine import WinePrefix
from .x_server import XServer


def arguments():
    parser = argparse.ArgumentParser(prog="python3 -m desktop", description=__doc__.split("\n")[0])
    commands = parser.add_subparsers(dest="verb", required=True)
    commands.add_parser("deadline", help="print the deadline in seconds")
    run = commands.add_parser("run", help="run a command in a session")
    run.add_argument("--bus", action="store_true", help="a session bus")
    run.add_argument("--x", nargs="?", const="1280x800x24", metavar="SCREEN", help="an X server (Xvfb)")
    run.add_argument("--a11y-bus", action="store_true", help="the accessibility bus (needs --bus)")
    run.add_argument("--wm", action="store_true", help="openbox (needs --x)")
    run.add_argument("--wine", metavar="PREFIX", help="a Wine prefix, made if need be, and its wineserver")
    run.add_argument("command", nargs="+")
    return parser.parse_args()


def pieces(asked):
    wanted = [(asked.bus, SessionBus), (asked.x, lambda: XServer(asked.x)), (asked.a11y_bus, AccessibilityBus),
              (asked.wm, Openbox), (asked.wine, lambda: WinePrefix(asked.wine))]
    return [make() for wanted, make in wanted if wanted]


def main():
    asked = arguments()
    if asked.verb == "deadline":
        print(int(DEADLINE))
        return 0
    try:
        with Session(*pieces(asked)) as session:
            environment = session.pieces[-1].environment if asked.wine else None
            command = subprocess.Popen(asked.command, env=environment, preexec_fn=end_with_the_tests)
            try:
                return command.wait()
            finally:
                if command.poll() is None:
                    command.terminate()
                    command.wait()
    except EndedBySignal as ended:
        return 128 + ended.number


if __name__ == "__main__":
    sys.exit(main())
