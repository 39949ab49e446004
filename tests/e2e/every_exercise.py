#!/usr/bin/python3
"""Every exercise answered completely with its key on the real program, with
real input events (xdotool) on a real X server: each is chosen in the main
menu and started with "СТАРТ", the recorded clicks and keys are replayed on
its window, and its report is read through AT-SPI: every item right, none
wrong. At the end "РЕЗУЛЬТАТЫ" is opened and every row of the grid must read
"T из T за …", then "ВЫХОД" ends the program with status 0. Run by
every-exercise.sh inside Xvfb and a session bus of its own.
    every_exercise.py SONORIX KEYSCRIPT"""

import os
import re
import subprocess
import sys
import tempfile
import time


from e2e_common import (MENU_START, TIMEOUT, application_of, descendants, end_with_exit, expect_soon, fail,
                        program_windows, raise_window, showing, wait_for, window_of, x_window)

KEY_DELAY_MS = 10

# How many items each exercise has: a full answer gets all of them right.
ITEM_TOTALS = {1: 7, 2: 13, 3: 12, 4: 7, 5: 5, 6: 19, 7: 12, 8: 8, 9: 7, 10: 5, 11: 16, 12: 24}

MENU_RESULTS = (351, 376)  # "РЕЗУЛЬТАТЫ"

# Qt's key names where xdotool's keysym names differ.
XDOTOOL_KEYS = {"PgUp": "Prior", "PgDown": "Next", "Esc": "Escape", "Enter": "KP_Enter",
                "Ins": "Insert", "Del": "Delete", "Backspace": "BackSpace"}


def xdotool(*args):
    result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True)
    if result.returncode != 0:
        fail("xdotool %s: %s" % (" ".join(map(str, args)), result.stderr.strip()))
    return result.stdout


shown_windows = program_windows


def click(window, point):
    xdotool("mousemove", "--window", window, point[0], point[1], "click", "1")


def keys(names):
    xdotool("key", "--delay", KEY_DELAY_MS, *[XDOTOOL_KEYS.get(n, n) for n in names])


def read_keyscript(keyscript, *options):
    """[(exercise, menu point, [("click", (x, y)) or ("key", name)])] as the key script prints them."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([keyscript, *options], env=env, capture_output=True, text=True, check=True).stdout
    exercises = []
    for line in out.splitlines():
        word, *rest = line.split()
        if word == "exercise":
            exercises.append([int(rest[0]), None, []])
        elif word == "menu":
            exercises[-1][1] = (int(rest[0]), int(rest[1]))
        elif word == "click":
            exercises[-1][2].append(("click", (int(rest[0]), int(rest[1]))))
        elif word == "key":
            exercises[-1][2].append(("key", rest[0]))
        else:
            fail("unreadable key script line: " + line)
    if not exercises:
        fail("the key script answers no exercise")
    return exercises


def grouped(steps):
    """The steps with each run of keys as one step."""
    groups = []
    for kind, what in steps:
        if kind == "key" and groups and groups[-1][0] == "keys":
            groups[-1][1].append(what)
        elif kind == "key":
            groups.append(("keys", [what]))
        else:
            groups.append((kind, what))
    return groups


def replay(window, steps):
    """Clicks relative to the window. Keys follow the click that opened a list:
    they wait for the list to be shown (its own window), and the next click
    waits for it to be gone, or keys would go to the closed box and a click
    would only close the list."""
    groups = grouped(steps)
    before = None
    for i, (kind, what) in enumerate(groups):
        if kind == "keys":
            keys(what)
            continue
        if before is not None:
            wait_for("a list to close", lambda: True if shown_windows() <= before else None)
        opens_list = i + 1 < len(groups) and groups[i + 1][0] == "keys"
        before = shown_windows() if opens_list else None
        click(window, what)
        if opens_list:
            wait_for("a list to open", lambda: True if shown_windows() - before else None)


def labels(window):
    return [n.name for n in descendants(window) if n.getRoleName() == "label" and showing(n)]


def grid_rows(results):
    def read():
        grids = [n for n in descendants(results) if n.getRoleName() == "table"]
        if not grids:
            return None
        table = grids[0].queryTable()
        return [table.getAccessibleAt(r, 1).name for r in range(1, table.nRows)]
    return read


def run_every_exercise(program, app, exercises):
    # At start the main menu is the program's only window (its title is the program's name).
    menu_window = wait_for("the main menu", lambda: x_window("^sonorix$", "--classname"))
    for n, item, steps in exercises:
        raise_window(menu_window, shown_windows())
        click(menu_window, item)
        click(menu_window, MENU_START)
        window = wait_for("the window of exercise %d" % n, lambda: x_window("^Упражнение %d(\\.|$)" % n))
        wait_for("exercise %d on the accessibility bus" % n,
                 lambda: next((w for w in app if w is not None and showing(w)
                               and re.match("^Упражнение %d(\\.|$)" % n, w.name)), None))
        # Windows of earlier exercises and their reports stay open: this one comes to the front.
        raise_window(window, shown_windows())
        replay(window, steps)
        report = wait_for("the report of exercise %d" % n, window_of(app, lambda name: name == "Отчёт по упражнению %d" % n))
        total = ITEM_TOTALS[n]
        expect_soon("the report of exercise %d" % n, lambda: labels(report),
                    ["ВЕРНЫХ ОТВЕТОВ", str(total), "НЕВЕРНЫХ ОТВЕТОВ", "0"])
        print("every exercise: %d answered, %d of %d right" % (n, total, total))

    raise_window(menu_window, shown_windows())
    click(menu_window, MENU_RESULTS)
    results = wait_for("the results", window_of(app, lambda name: name == "Результаты"))
    answered = {n for n, _, _ in exercises}

    def well_formed(rows):
        if rows is None or len(rows) != len(ITEM_TOTALS):
            return False
        for n, row in enumerate(rows, start=1):
            if n in answered:
                t = ITEM_TOTALS[n]
                if not re.fullmatch("%d из %d за .+" % (t, t), row):
                    return False
            elif row != "-":
                return False
        return True

    read = grid_rows(results)
    deadline = time.monotonic() + TIMEOUT
    while not well_formed(read()):
        if time.monotonic() > deadline:
            fail("the results grid reads %r" % read())
        time.sleep(0.1)

    end_with_exit(program, menu_window)


def main(exe, keyscript):
    exercises = read_keyscript(keyscript)
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_RUNTIME_DIR=runtime)
        env.pop("QT_QPA_PLATFORM", None)
        program = subprocess.Popen([exe], env=env)
        try:
            app = wait_for("the program on the accessibility bus", application_of(program))
            run_every_exercise(program, app, exercises)
        finally:
            if program.poll() is None:
                program.kill()
    print("every exercise: ok (%d exercises answered with real input, reports and results read)"
          % len(exercises))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
