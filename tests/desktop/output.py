"""What the programs of a session write, kept for the message of a test that fails while they
run: each program's standard output and error go to a file of its name, and a failing test's
message ends with what each wrote since that test began.

API (stable): kept(name) (the file, for a program's stdout and stderr), mark(), since(mark).
"""
import os
import tempfile

# Of each program, the end of what it wrote: where it says why it failed.
TAIL = 4000

# One unnamed file a program's name, for the suite's whole run: the runs of a program share it.
FILES = {}


def kept(name):
    """The file for the output of the programs of that name."""
    if name not in FILES:
        FILES[name] = tempfile.TemporaryFile()
    return FILES[name]


def mark():
    """Where each output ends now."""
    return {name: os.fstat(file.fileno()).st_size for name, file in FILES.items()}


def since(mark):
    """What each program wrote after the mark, the end of it where it is long, as text to append
    to a failure; empty where none wrote."""
    written = []
    for name, file in FILES.items():
        start = mark.get(name, 0)
        end = os.fstat(file.fileno()).st_size
        if end <= start:
            continue
        # Read where it stands, leaving the writers' shared offset alone.
        start = max(start, end - TAIL)
        text = os.pread(file.fileno(), end - start, start).decode(errors="replace")
        written.append("--- %s wrote%s:\n%s" % (name, " (its end)" if start > mark.get(name, 0) else "",
                                                text.rstrip("\n")))
    return "\n".join(written)
