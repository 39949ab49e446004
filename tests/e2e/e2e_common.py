"""What the end-to-end scripts share: waiting with a deadline, failing with
the script's name, finding X windows, and reading the program through AT-SPI."""

import os
import subprocess
import sys
import time

TIMEOUT = 30.0  # generous: a loaded machine, strace and a sanitizer build are slow

# The main menu's buttons, in its client area: "СТАРТ" at (35, 355) and
# "ВЫХОД" at (163, 355), 120 × 42 each.
MENU_START = (95, 376)
MENU_EXIT = (223, 376)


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


# The X server asked directly (libX11 through ctypes): which window is on top
# and what a window shows, so a script waits for that rather than for a while.

_x = None


def _xlib():
    global _x
    if _x is None:
        import ctypes
        lib = ctypes.CDLL("libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        lib.XFree.argtypes = [ctypes.c_void_p]
        lib.XGetImage.restype = ctypes.c_void_p
        lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        lib.XGetPixel.restype = ctypes.c_ulong
        lib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        lib.XDestroyImage.argtypes = [ctypes.c_void_p]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        # A failed request (a window gone) is an answer, not the end of the script.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        lib.XSetErrorHandler.argtypes = [handler_type]
        _x_ignore = handler_type(lambda display, event: 0)
        lib.XSetErrorHandler(_x_ignore)
        display = lib.XOpenDisplay(None)
        if not display:
            fail("cannot open the display")
        _x = (ctypes, lib, display, _x_ignore)
    return _x


def stacking():
    """The top-level windows from the bottom to the top."""
    ctypes, lib, display, _ = _xlib()
    root, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    lib.XSync(display, 0)
    if not lib.XQueryTree(display, lib.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(parent),
                          ctypes.byref(children), ctypes.byref(count)):
        return []
    order = [str(children[i]) for i in range(count.value)]
    if children:
        lib.XFree(children)
    return order


def shown_colour(window, point):
    """The colour (0xRRGGBB) that the window shows at a client point, or None."""
    ctypes, lib, display, _ = _xlib()
    image = lib.XGetImage(display, int(window), point[0], point[1], 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
    if not image:
        return None
    pixel = lib.XGetPixel(image, 0, 0) & 0xFFFFFF
    lib.XDestroyImage(image)
    return pixel


def wait_drawn(what, window, point, colour):
    """Waits until the window shows `colour` at `point`: the program has drawn it."""
    wait_for(what + " drawn", lambda: True if shown_colour(window, point) == colour else None)


def raise_window(window, shown):
    """Raises the window and waits until it lies above every window in `shown`."""
    subprocess.run(["xdotool", "windowraise", window], check=True)

    def on_top():
        order = [w for w in stacking() if w == window or w in shown]
        return True if order and order[-1] == window else None
    wait_for("window %s on top" % window, on_top)


def click(window, point):
    subprocess.run(["xdotool", "mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1"],
                   check=True)


def confirm_end(ended, before):
    """Answers "Да" to "Завершить работу?", which ending a run with answers or
    results in it asks, once the question is up; a run with nothing to lose
    ends without asking, and then there is nothing to answer."""
    def asked_or_ended():
        if ended():
            return "ended"
        return next(iter(program_windows() - before), None)
    question = wait_for("the program to end or ask first", asked_or_ended)
    if question == "ended":
        return
    subprocess.run(["xdotool", "windowfocus", "--sync", question], capture_output=True)
    time.sleep(0.3)
    # "Нет" has the keyboard at first; Tab moves to "Да", Space presses it.
    subprocess.run(["xdotool", "key", "Tab", "space"], check=True)


def end_with_exit(program, menu):
    """Brings the menu over the program's other windows, presses "ВЫХОД",
    confirms the end where the program asks, and waits for it to end well."""
    raise_window(menu, program_windows())
    before = program_windows()
    click(menu, MENU_EXIT)
    confirm_end(lambda: program.poll() is not None, before)
    try:
        code = program.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the program did not end on ВЫХОД")
    if code != 0:
        fail("the program ended with %d" % code)


def program_windows():
    """The shown windows of the program (its class name is its own)."""
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "^sonorix$"],
                            capture_output=True, text=True)
    return set(result.stdout.split())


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
