"""What the end-to-end scripts share: waiting with a deadline, failing with
the script's name, finding X windows, and reading the program through AT-SPI."""

import os
import subprocess
import sys
import time

TIMEOUT = 30.0  # generous: a loaded machine, strace and a sanitizer build are slow


def fail(message):
    print("%s: %s" % (os.path.splitext(os.path.basename(sys.argv[0]))[0], message), file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail("gave up waiting for " + what)


def expect(what, actual, expected):
    if actual != expected:
        fail("%s: expected %r, read %r" % (what, expected, actual))


def expect_soon(what, read, expected):
    """Reads again until the reading is as expected: a window shown is not yet all drawn."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        actual = read()
        if actual == expected or time.monotonic() > deadline:
            expect(what, actual, expected)
            return
        time.sleep(0.1)


def x_window(pattern, by="--name"):
    """The shown X window whose title (or class name) matches, or None."""
    result = subprocess.run(["xdotool", "search", "--onlyvisible", by, pattern], capture_output=True, text=True)
    ids = result.stdout.split()
    return ids[-1] if ids else None


# AT-SPI: only the scripts that read the program import pyatspi.

def showing(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_SHOWING)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application_of(program):
    import pyatspi

    def find():
        if program.poll() is not None:
            fail("the program ended with %d" % program.returncode)
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "sonorix":
                return app
        return None
    return find


def window_of(app, accept):
    def find():
        for window in app:
            if window is not None and accept(window.name) and showing(window):
                return window
        return None
    return find
