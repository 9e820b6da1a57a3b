"""The one deadline of every wait and every command of the tests, and the polling under it.

API (stable): DEADLINE, NotYet, run, wait_for, equals, has_length, brief.
"""
import os
import subprocess
import time

# 60 s, scaled for very slow machines.
TIME_SCALE = float(os.environ.get("AUSLOSUNG_TEST_TIME_SCALE", "1"))
DEADLINE = 60.0 * TIME_SCALE


class NotYet(Exception):
    """What a read looks for is not there yet, or the program is too busy to show it."""


def run(*command, timeout=DEADLINE, check=True, **settings):
    """The command's standard output, once it has ended."""
    return subprocess.run(command, check=check, capture_output=True, text=True, timeout=timeout,
                          **settings).stdout


def equals(expected):
    return lambda seen: seen == expected


def has_length(length):
    return lambda seen: len(seen) == length


def brief(value, limit=600):
    text = repr(value)
    return text if len(text) <= limit else "%s... (%d characters)" % (text[:limit], len(text))


def wait_for(read, what, until=bool, passing=()):
    """The first value of read() that `until` accepts, polled up to the deadline; NotYet and
    exceptions of the kinds `passing` count as not yet."""
    deadline = time.monotonic() + DEADLINE
    while True:
        try:
            seen = read()
            if until(seen):
                return seen
        except (NotYet, *passing) as error:
            seen = error
        if time.monotonic() > deadline:
            raise AssertionError("waited %g s for %s; last seen: %s" % (DEADLINE, what, brief(seen)))
        time.sleep(0.05)
