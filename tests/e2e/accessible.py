"""What the Wayland and the scaled suites share: the program as AT-SPI shows it, and a suite's
run on its desktop."""
import sys
import unittest

import pyatspi

import xdesktop

AT_SPI_BUS = "/usr/libexec/at-spi-bus-launcher"


def wait_for(condition, what):
    # The accessibility tree may be mid-update.
    return xdesktop.wait_for(condition, what, passing=Exception)


def application(process):
    """The process's application on the accessibility bus, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == process.pid:
            return app
    return None


def find(root, role, name=None):
    """The first accessible below root with the role (and name), depth first, or None."""
    for child in root:
        if child is None:
            continue
        if child.getRoleName() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found:
            return found
    return None


def run_suite(desktop):
    """Runs this module's tests on the desktop, started for them and stopped after."""
    try:
        desktop.start()
        result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    finally:
        desktop.stop()
    sys.exit(0 if result.wasSuccessful() else 1)


def find_all(root, role):
    """Every accessible below root with the role, depth first."""
    found = []
    for child in root:
        if child is None:
            continue
        if child.getRoleName() == role:
            found.append(child)
        found.extend(find_all(child, role))
    return found
