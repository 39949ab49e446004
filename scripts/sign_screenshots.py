"""The windows of scripts/sign-screenshots.sh: run inside Xvfb, it starts the
real program once for each exercise shot, answers the exercise with the
recorded clicks and keys of an attempt with one wrong answer, accepts it,
presses "Показать ошибки" in its report and shoots the exercise window (and
the first report).
    sign_screenshots.py SONORIX KEYSCRIPT"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from e2e_common import TIMEOUT, fail, wait_for, x_window  # noqa: E402
from every_exercise import MENU_EXIT, MENU_START, SETTLE, click, read_keyscript, replay, xdotool  # noqa: E402

# One exercise of each way of answering, and where its screenshot goes.
SHOTS = {8: "docs/signs-plates.png", 2: "docs/signs-links.png", 12: "docs/signs-lists.png", 7: "docs/signs-boxes.png"}
REPORT_SHOT = "docs/signs-report.png"
SHOW_ERRORS = (142, 173)  # the middle of the report's "Показать ошибки"


def shoot(window, path):
    xwd = subprocess.run(["xwd", "-silent", "-id", window], capture_output=True, check=True).stdout
    # No time stamps in the files, so taking them again gives the same bytes.
    subprocess.run(["/usr/bin/convert", "xwd:-", "-define", "png:exclude-chunks=date,time", "-strip", path],
                   input=xwd, check=True)
    print("sign-screenshots: " + path)


def show_errors(exe, n, item, steps, report_path):
    program = subprocess.Popen([exe])
    try:
        menu = wait_for("the main menu", lambda: x_window("^sonorix$", "--classname"))
        click(menu, item)
        click(menu, MENU_START)
        window = wait_for("exercise %d" % n, lambda: x_window("^Упражнение %d(\\.|$)" % n))
        time.sleep(SETTLE)
        replay(window, steps)
        report = wait_for("the report of exercise %d" % n, lambda: x_window("^Отчёт по упражнению %d$" % n))
        time.sleep(SETTLE)
        click(report, SHOW_ERRORS)
        # Side by side, neither covering the other. Without a window manager
        # a window just shown can stay black until it is exposed again, and
        # moving it does that.
        xdotool("windowmove", window, 20, 20)
        xdotool("windowmove", report, 1400, 20)
        time.sleep(0.7)  # let the last paint settle
        shoot(window, SHOTS[n])
        if report_path:
            shoot(report, report_path)
        xdotool("windowraise", menu)
        time.sleep(SETTLE)
        click(menu, MENU_EXIT)
        program.wait(timeout=TIMEOUT)
    finally:
        if program.poll() is None:
            program.kill()


def main(exe, keyscript):
    exercises = [e for e in read_keyscript(keyscript, "--one-wrong") if e[0] in SHOTS]
    if len(exercises) != len(SHOTS):
        fail("the key script answers only exercises %s" % [e[0] for e in exercises])
    for i, (n, item, steps) in enumerate(exercises):
        show_errors(exe, n, item, steps, REPORT_SHOT if i == 0 else None)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
