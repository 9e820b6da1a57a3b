"""A suite's command-line arguments and its run in a session.

API (stable): arguments(usage, *names), run_suite(name, tools, session, artefacts=None, missing=());
a failing test's message ends with what the programs wrote meanwhile (output).
"""
import os
import shutil
import sys
import types
import unittest

from . import output


class WithOutput(unittest.TextTestResult):
    """A test's failure or error, with what the programs of the session wrote during the test."""

    def startTest(self, test):
        self.mark = output.mark()
        super().startTest(test)

    def with_output(self, entries):
        written = output.since(self.mark)
        if written:
            test, message = entries[-1]
            entries[-1] = (test, message + "\n" + written)

    def addFailure(self, test, error):
        super().addFailure(test, error)
        self.with_output(self.failures)

    def addError(self, test, error):
        super().addError(test, error)
        self.with_output(self.errors)

    def addSubTest(self, test, subtest, error):
        super().addSubTest(test, subtest, error)
        if error is not None:
            self.with_output(self.failures if issubclass(error[0], test.failureException) else self.errors)


class Runner(unittest.TextTestRunner):
    resultclass = WithOutput


def arguments(usage, *names):
    """The suite's command-line arguments as absolute paths, by the names given; the usage, and
    an exit, where they are not that many."""
    if len(sys.argv) != len(names) + 1:
        sys.exit(usage)
    return types.SimpleNamespace(**{name: os.path.abspath(path) for name, path in zip(names, sys.argv[1:])})


def run_suite(name, tools, session, artefacts=None, missing=()):
    """Runs the tests of the suite's script (those E2E_TESTS names, or all) in the session, and
    exits with their result."""
    missing = [tool for tool in tools if shutil.which(tool) is None] + list(missing)
    if missing:
        sys.exit(name + ": missing " + ", ".join(missing))
    if artefacts:
        os.makedirs(artefacts, exist_ok=True)
    with session:
        names = os.environ.get("E2E_TESTS", "").split()
        result = unittest.main(module="__main__", argv=[sys.argv[0], "-v"] + names, testRunner=Runner,
                               exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
