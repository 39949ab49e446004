#!/usr/bin/python3
"""The real program on a real X server: "СТАРТ" clicked with a real input
event, the exercise window's title read back from the server until the
timer has written the running time into it, and "ВЫХОД" ends the program
with status 0 while the exercise is still open. Run by smoke.sh inside Xvfb.
    smoke.py SONORIX"""

import os
import subprocess
import sys

from e2e_common import MENU_START, click, end_with_exit, fail, wait_drawn, wait_for, x_window

MENU_BACKGROUND = (5, 60)
WINDOW_COLOUR = 0xF0CAA6
RUNNING = "Упражнение 1. Время выполнения "


def title(window):
    result = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True)
    return result.stdout.rstrip("\n") if result.returncode == 0 else None


def main(exe):
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    program = subprocess.Popen([exe], env=env)
    try:
        menu = wait_for("the main menu", lambda: x_window("^sonorix$", "--classname"))
        wait_drawn("the main menu", menu, MENU_BACKGROUND, WINDOW_COLOUR)
        click(menu, MENU_START)  # the first exercise is selected
        exercise = wait_for("an exercise window after СТАРТ", lambda: x_window("^Упражнение 1"))
        first = title(exercise)
        if first != "Упражнение 1" and not first.startswith(RUNNING):
            fail("unexpected exercise title: %r" % first)
        running = wait_for("the running time in the title",
                           lambda: (lambda t: t if t and t.startswith(RUNNING) else None)(title(exercise)))

        # The exercise window lies over the menu, so the menu comes to the front first.
        end_with_exit(program, menu)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    print("smoke: ok (%s)" % running)


if __name__ == "__main__":
    main(sys.argv[1])
