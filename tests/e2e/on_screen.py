#!/usr/bin/python3
"""Every window of the real program on the screen it opens on: started under
Openbox on an X server of a given size, at a desktop scale given as
QT_SCALE_FACTOR, the main menu, each exercise window, the results and About
are opened with real clicks, and each must lie wholly inside the screen,
frame included, centred on it, at its full size at the scale the run is
drawn at. That scale is the desktop's wherever the largest exercise window
fits, and smaller only where it does not. Run by on-screen.sh inside Xvfb.
    on_screen.py SONORIX KEYSCRIPT SCALE"""

import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

from e2e_common import TIMEOUT, fail, wait_for, x_window
from every_exercise import MENU_START, click, read_keyscript, xdotool

MENU = (572, 408)
RESULTS = (259, 496)
ABOUT = (309, 158)
MENU_RESULTS = (351, 376)
MENU_ABOUT = (479, 376)
# Each exercise window's client area at scale 1, as its layout gives it.
EXERCISES = {1: (792, 518), 2: (693, 450), 3: (744, 637), 4: (789, 781), 5: (813, 492), 6: (703, 392),
             7: (902, 573), 8: (662, 393), 9: (795, 290), 10: (816, 355), 11: (1049, 530), 12: (719, 362)}
# Their compact layouts, on a screen too small for them at scale 1.
COMPACT = {4: (789, 726), 11: (1008, 530)}
# What the program reserves for a frame before it has seen one, at scale 1.
FRAME_ALLOWANCE = (8, 40)


def screen_size():
    out = subprocess.run(["xdpyinfo"], capture_output=True, text=True).stdout
    found = re.search(r"dimensions:\s+(\d+)x(\d+) pixels", out)
    if not found:
        fail("no screen size from xdpyinfo")
    return int(found.group(1)), int(found.group(2))


def frame_of(window):
    """(left, top, width, height) of the window with its frame, on the screen."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    value = lambda name: int(re.search(name + r":\s+(-?\d+)", info).group(1))
    x, y = value("Absolute upper-left X"), value("Absolute upper-left Y")
    w, h = value("Width"), value("Height")
    extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], capture_output=True, text=True).stdout
    found = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", extents)
    if not found:
        return None
    left, right, top, bottom = map(int, found.groups())
    return (x - left, y - top, w + left + right, h + top + bottom), (w, h)


def settled_frame(window):
    """The frame once the window manager and the program have stopped moving it."""
    last = None
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        now = frame_of(window)
        if now is not None and now == last:
            return now
        last = now
        time.sleep(0.3)
    fail("the window %s never settled" % window)


def misplaced(what, frame, client, scale, screen):
    """Why the window is not where it belongs, or None."""
    if frame is None:
        return "%s has no frame yet" % what
    (left, top, width, height), size = frame
    sw, sh = screen
    if left < 0 or top < 0 or left + width > sw or top + height > sh:
        return ("%s with its frame is at %d, %d, %d x %d: not inside the %d x %d screen"
                % (what, left, top, width, height, sw, sh))
    # Centred: the frame's margins to the screen's edges differ by no more
    # than the rounding of a position to the run's own pixels, at either end,
    # and the one pixel an odd difference of sizes leaves over.
    slack = 2 * max(1, scale) + 1
    if abs(left - (sw - left - width)) > slack or abs(top - (sh - top - height)) > slack:
        return ("%s with its frame is at %d, %d, %d x %d: not centred on the %d x %d screen"
                % (what, left, top, width, height, sw, sh))
    expected = (round(client[0] * scale), round(client[1] * scale))
    if abs(size[0] - expected[0]) > 2 or abs(size[1] - expected[1]) > 2:
        return "%s is %d x %d, not its whole %d x %d at scale %.3f" % (what, size[0], size[1], *expected, scale)
    return None


def check(what, window, client, scale, screen):
    """Waits for the window manager and the program to settle the window, then
    fails unless it lies whole and centred on the screen."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        frame = frame_of(window)
        why = misplaced(what, frame, client, scale, screen)
        if why is None:
            (left, top, width, height), _ = frame
            print("on screen: %s, %d x %d at %d, %d with its frame" % (what, width, height, left, top))
            return
        if time.monotonic() > deadline:
            fail(why)
        time.sleep(0.2)


def close(window, title, key):
    """A click on the window's empty corner gives it the keyboard, then the
    key closes it (Openbox closes a window on Alt+F4); again while a loaded
    machine has not passed the click on in time."""
    for _ in range(10):
        click(window, (2, 2))
        time.sleep(0.3)
        xdotool("key", key)
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            if not x_window(title):
                return
            time.sleep(0.1)
    fail("the window %s did not close on %s" % (title, key))


def at(point, scale):
    return (round(point[0] * scale), round(point[1] * scale))


def main(exe, keyscript, desktop):
    desktop = float(desktop)
    exercises = read_keyscript(keyscript)
    screen = screen_size()
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    if desktop != 1:
        env["QT_SCALE_FACTOR"] = str(desktop)
    # Openbox names itself on the root window before it has taken over the
    # screen: a window mapped in that moment is never managed. It runs its
    # --startup command once it has.
    scratch = tempfile.mkdtemp()
    ready = os.path.join(scratch, "ready")
    wm = subprocess.Popen(["openbox", "--sm-disable", "--startup", "touch " + shlex.quote(ready)],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program = None
    try:
        wait_for("the window manager", lambda: True if os.path.exists(ready) else None)
        program = subprocess.Popen([exe, "--no-sound"], env=env)
        menu = wait_for("the main menu", lambda: x_window("^sonorix$", "--classname"))
        (_, _, _, _), (width, _) = settled_frame(menu)
        scale = width / MENU[0]
        # The desktop's scale unless the largest window would not fit at it.
        fits = lambda s: (max(c[0] for c in EXERCISES.values()) * s + FRAME_ALLOWANCE[0] * desktop <= screen[0] and
                          max(c[1] for c in EXERCISES.values()) * s + FRAME_ALLOWANCE[1] * desktop <= screen[1])
        compact = not fits(min(1, desktop))
        if fits(desktop):
            if abs(scale - desktop) > 0.01:
                fail("drawn at %.3f where the desktop's %.2f fits" % (scale, desktop))
        elif compact:
            # Never below 1, where the toolkit does not draw its controls whole: the compact layouts instead.
            if abs(scale - min(1, desktop)) > 0.01:
                fail("drawn at %.3f on the %d x %d screen at %.2f, not at 1 with the compact layouts"
                     % (scale, screen[0], screen[1], desktop))
        elif scale >= desktop or not fits(scale) or fits(scale + 0.02):
            fail("drawn at %.3f on the %d x %d screen at %.2f: not the largest scale that fits"
                 % (scale, screen[0], screen[1], desktop))
        print("on screen: %d x %d at %.2f, drawn at %.3f%s" % (*screen, desktop, scale, " compact" if compact else ""))
        check("the main menu", menu, MENU, scale, screen)

        for n, item, _ in exercises:
            click(menu, at(item, scale))
            click(menu, at(MENU_START, scale))
            window = wait_for("the window of exercise %d" % n, lambda: x_window("^Упражнение %d(\\.|$)" % n))
            check("exercise %d" % n, window, COMPACT.get(n, EXERCISES[n]) if compact else EXERCISES[n], scale, screen)
            close(window, "^Упражнение %d(\\.|$)" % n, "alt+F4")

        click(menu, at(MENU_RESULTS, scale))
        results = wait_for("the results", lambda: x_window("^Результаты$"))
        check("the results", results, RESULTS, scale, screen)
        close(results, "^Результаты$", "Escape")
        click(menu, at(MENU_ABOUT, scale))
        about = wait_for("About", lambda: x_window("^О программе"))
        check("About", about, ABOUT, scale, screen)
    finally:
        if program is not None and program.poll() is None:
            program.kill()
        wm.kill()
        shutil.rmtree(scratch)
    print("on screen: ok (%d x %d at %.2f: every window inside, centred, whole)" % (*screen, desktop))


if __name__ == "__main__":
    main(*sys.argv[1:4])
