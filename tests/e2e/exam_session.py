#!/usr/bin/python3
"""The exam session as the package installs it: the tree is installed into a
scratch prefix with CMake's install rules, the session entry's script is
started on a bare X server as a display manager starts it, an exercise is
opened, and then every key and click that escapes an ordinary desktop is
tried: desktop switching, showing the desktop, the window menu, window
switching, the console keys, the background's and the title bar's buttons.
After each one the quiz must still run, with its menu and exercise shown, a
window of its own on top with the keyboard, on the one desktop, and no
window of any other program (a menu of the window manager's) on the screen.
Then the quiz is ended with "ВЫХОД" and the session must end with it; a
quiz that dies ends the session too. Run by exam-session.sh inside Xvfb.
    exam_session.py CMAKE BUILD_DIR"""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

from e2e_common import MENU_EXIT, MENU_START, TIMEOUT, fail, shown_colour, stacking, wait_for, x_window

SCREEN = (1280, 1024)
MENU = (572, 408)  # the menu's controls, in the middle of its full screen
WINDOW_COLOUR = 0xF0CAA6
SETTLE = 0.5  # for the window manager to act on an input, if it would
# What the session's window manager may do at all: raise, focus, move and close windows.
ALLOWED_ACTIONS = {"Focus", "Raise", "Move", "Close"}


def run(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def xdotool(*args):
    result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True)
    if result.returncode != 0:
        fail("xdotool %s: %s" % (" ".join(map(str, args)), result.stderr.strip()))


def root_property(name):
    return run("xprop", "-root", name).split("=", 1)[-1].strip()


def window_property(window, name):
    return run("xprop", "-id", str(window), name).split("=", 1)[-1].strip()


def is_quiz_window(window):
    return '"sonorix"' in window_property(window, "WM_CLASS")


def viewable(window):
    return "IsViewable" in run("xwininfo", "-id", str(window))


def holds_the_quiz(top_level):
    """Whether a window on the root is the quiz's, or a frame around one of its windows."""
    return '("sonorix" "sonorix")' in run("xwininfo", "-id", str(top_level), "-tree")


def check_configuration(config):
    """The shipped configuration read as the window manager reads it: one
    desktop, a title bar with its title and close button only, and no
    action anywhere but raising, focusing, moving and closing."""
    tree = ElementTree.parse(config)
    ns = {"ob": "http://openbox.org/3.4/rc"}
    number = tree.find("ob:desktops/ob:number", ns)
    if number is None or number.text.strip() != "1":
        fail("the session's window manager does not keep to one desktop")
    layout = tree.find("ob:theme/ob:titleLayout", ns)
    if layout is None or set(layout.text.strip()) - set("LC"):
        fail("the title bars offer more than their title and close button: %r"
             % (layout.text if layout is not None else "the default"))
    actions = {action.get("name") for action in tree.iter("{http://openbox.org/3.4/rc}action")}
    if actions - ALLOWED_ACTIONS:
        fail("the session's window manager can still %s" % ", ".join(sorted(actions - ALLOWED_ACTIONS)))


def install(cmake, build, prefix):
    result = subprocess.run([cmake, "--install", build, "--prefix", prefix], capture_output=True, text=True)
    if result.returncode != 0:
        fail("the install rules failed: " + result.stderr)
    session_entry = os.path.join(prefix, "share", "xsessions", "sonorix-exam.desktop")
    if not os.path.isfile(session_entry):
        fail("no session entry was installed in share/xsessions")
    with open(session_entry, encoding="utf-8") as entry:
        exec_line = re.search(r"^Exec=(.*)$", entry.read(), re.M)
    if not exec_line:
        fail("the session entry has no Exec line")
    validate = subprocess.run(["desktop-file-validate", session_entry], capture_output=True, text=True)
    if validate.returncode != 0 and "No such file" not in validate.stderr:
        fail("the session entry is not valid: " + validate.stdout + validate.stderr)
    return exec_line.group(1).split()


class Session:
    def __init__(self, command, env):
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        start_new_session=True)
        self.menu = wait_for("the main menu", self.find_menu)
        self.pid = int(window_property(self.menu, "_NET_WM_PID"))
        # Drawn once "СТАРТ" shows over the menu's background.
        wait_for("the main menu drawn",
                 lambda: shown_colour(self.menu, self.menu_point(MENU_START)) not in (None, WINDOW_COLOUR) or None)

    def find_menu(self):
        if self.process.poll() is not None:
            fail("the session ended at start: " + self.process.stderr.read().decode(errors="replace"))
        menu = x_window("^sonorix$", "--classname")
        if menu is None:
            return None
        # Full screen once the window manager has applied it.
        geometry = run("xdotool", "getwindowgeometry", "--shell", menu)
        if "WIDTH=%d" % SCREEN[0] not in geometry or "HEIGHT=%d" % SCREEN[1] not in geometry:
            return None
        return menu

    def menu_point(self, point):
        """A point of the menu's controls, on its full screen."""
        return ((SCREEN[0] - MENU[0]) // 2 + point[0], (SCREEN[1] - MENU[1]) // 2 + point[1])

    def ended(self, within):
        try:
            self.process.wait(timeout=within)
            return True
        except subprocess.TimeoutExpired:
            return False

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()


def check_still_locked(session, exercise, after):
    """The quiz runs, on top, with the keyboard, on the one desktop, alone on the screen."""
    def problem():
        if session.process.poll() is not None:
            return "the session ended"
        try:
            os.kill(session.pid, 0)
        except OSError:
            return "the quiz ended"
        if root_property("_NET_NUMBER_OF_DESKTOPS") != "1" or root_property("_NET_CURRENT_DESKTOP") != "0":
            return "the desktops are %s, the current one %s" % (root_property("_NET_NUMBER_OF_DESKTOPS"),
                                                                 root_property("_NET_CURRENT_DESKTOP"))
        for window, what in ((session.menu, "the menu"), (exercise, "the exercise")):
            if not viewable(window):
                return what + " is not shown"
            if "HIDDEN" in window_property(window, "_NET_WM_STATE"):
                return what + " is iconified"
        # The window manager's own check window is mapped, off the screen, as the standard has it.
        check = re.search(r"0x[0-9a-f]+", root_property("_NET_SUPPORTING_WM_CHECK"))
        shown = [w for w in stacking() if viewable(w) and not (check and int(w) == int(check.group(0), 16))]
        strangers = [w for w in shown if not holds_the_quiz(w)]
        if strangers:
            return "windows not the quiz's are shown: " + "; ".join(
                run("xwininfo", "-id", w).split("\n")[1].strip() for w in strangers)
        if not shown or not holds_the_quiz(shown[-1]):
            return "the quiz is not on top"
        active = re.search(r"0x[0-9a-f]+", root_property("_NET_ACTIVE_WINDOW"))
        if not active or int(active.group(0), 16) == 0 or not is_quiz_window(int(active.group(0), 16)):
            return "the keyboard went from the quiz (%s)" % root_property("_NET_ACTIVE_WINDOW")
        return None
    time.sleep(SETTLE)
    found = problem()
    if found:
        fail("after %s: %s" % (after, found))


def title_bar_point(window):
    """A point on the window's title bar, in the middle of its title."""
    info = run("xwininfo", "-id", window)
    x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
    y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
    width = int(re.search(r"Width:\s+(\d+)", info).group(1))
    extents = re.findall(r"\d+", window_property(window, "_NET_FRAME_EXTENTS"))
    if len(extents) != 4 or int(extents[2]) < 4:
        fail("the exercise has no title bar: %s" % extents)
    return x + width // 3, y - int(extents[2]) // 2


def attempts(session, exercise):
    """Each escape tried: what it is called, and how it is made."""
    def keys(*names):
        return lambda: xdotool("key", *names)

    def on_screen(point, *clicks):
        return lambda: xdotool("mousemove", point[0], point[1], *clicks)

    background = (8, 8)  # the menu's empty corner: the screen's background on exam days
    title = title_bar_point(exercise)
    return [
        ("Ctrl+Alt+→", keys("ctrl+alt+Right")),
        ("Ctrl+Alt+←", keys("ctrl+alt+Left")),
        ("Ctrl+Alt+↑ and ↓", keys("ctrl+alt+Up", "ctrl+alt+Down")),
        ("Shift+Alt+→", keys("shift+alt+Right")),
        ("Super+F2", keys("super+F2")),
        ("Super+D", keys("super+d")),
        ("Alt+Space", keys("alt+space")),
        ("Alt+Tab", keys("alt+Tab")),
        ("Alt+Shift+Tab", keys("alt+shift+Tab")),
        ("Ctrl+Alt+Tab", keys("ctrl+alt+Tab")),
        ("Alt+Escape", keys("alt+Escape")),
        ("Super+E", keys("super+e")),
        ("Print", keys("Print")),
        ("Ctrl+Alt+F1", keys("ctrl+alt+F1")),
        ("Ctrl+Alt+F2", keys("ctrl+alt+F2")),
        ("Ctrl+Alt+Backspace", keys("ctrl+alt+BackSpace")),
        ("the right button on the background", on_screen(background, "click", "3")),
        ("the middle button on the background", on_screen(background, "click", "2")),
        ("the wheel on the background", on_screen(background, "click", "4", "click", "5")),
        ("the right button on the title bar", on_screen(title, "click", "3")),
        ("the middle button on the title bar", on_screen(title, "click", "2")),
        ("a double click on the title bar", on_screen(title, "click", "--repeat", "2", "1")),
        ("the wheel on the title bar", on_screen(title, "click", "4")),
        ("Alt and the middle button on the title bar", on_screen(title, "keydown", "alt", "click", "2",
                                                                "keyup", "alt")),
    ]


def main(arguments):
    cmake, build = arguments
    with tempfile.TemporaryDirectory() as scratch:
        prefix = os.path.join(scratch, "prefix")
        command = install(cmake, build, prefix)
        check_configuration(os.path.join(prefix, "share", "sonorix", "exam", "openbox-rc.xml"))
        home = os.path.join(scratch, "home")
        os.mkdir(home)
        env = {k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM" and not k.startswith("XDG_")}
        env.update(HOME=home)
        if run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK").count("window id"):
            fail("a window manager runs already: the session must bring its own")

        session = Session(command, env)
        try:
            xdotool("mousemove", *session.menu_point(MENU_START), "click", "1")
            exercise = wait_for("the exercise window", lambda: x_window("^Упражнение 1"))
            check_still_locked(session, exercise, "СТАРТ")
            tried = attempts(session, exercise)
            for name, act in tried:
                act()
                check_still_locked(session, exercise, name)

            # The quiz ended as a pupil ends it: the session ends with it.
            xdotool("windowactivate", "--sync", exercise, "key", "alt+F4")
            wait_for("the exercise to close", lambda: None if viewable(exercise) else True)
            xdotool("mousemove", *session.menu_point(MENU_EXIT), "click", "1")
            wait_for("the question", lambda: x_window("^sonorix$", "--classname") != session.menu or None)
            time.sleep(0.3)
            xdotool("key", "Tab", "space")  # No has the keyboard at first; Yes is next to it
            if not session.ended(TIMEOUT):
                fail("the session went on after the quiz ended")
            if session.process.returncode != 0:
                fail("the session ended with %d" % session.process.returncode)
        finally:
            session.stop()

        # A quiz that dies takes the session with it, rather than leaving a bare window manager.
        session = Session(command, env)
        try:
            os.kill(session.pid, signal.SIGKILL)
            if not session.ended(TIMEOUT):
                fail("the session went on after the quiz died")
        finally:
            session.stop()
    print("exam session: ok (%d escapes tried, the quiz kept the screen; the session ended with the quiz)"
          % len(tried))


if __name__ == "__main__":
    main(sys.argv[1:])
