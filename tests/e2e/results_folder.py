#!/usr/bin/python3
"""The results folder end to end, with the real program on real X servers.

Thirty runs write into one folder at once, each on an X server of its own:
exercise 7 is accepted, the pupil's name typed, exercise 5 answered with its
key and accepted. A third of the runs are killed with SIGKILL at random
moments. Then the folder, read as the class table reads it, holds a whole
file for every run, with every acceptance whose report a run had shown and
the name of every run that ended normally; no file is partial, and no
temporary file is left. Then a full disk and a read-only folder (tmpfs
mounts in a mount namespace of the test's own): the menu says so in its
sentence, read through the accessibility bus, and exercise 7 is still
accepted with its report.
    results_folder.py SONORIX KEYSCRIPT SHEETBYTES
Run by results-folder.sh inside a session bus."""

import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

from e2e_common import TIMEOUT, fail, wait_for

RUNS = 30
KILLED = 10
MENU_ITEM = {5: (54, 174), 7: (54, 218)}
MENU_START = (95, 376)
MENU_EXIT = (223, 376)
MENU_RESULTS = (351, 376)
ACCEPT_7 = (799, 549)
NAME_FIELD = (130, 409)  # the results window's name line
XDOTOOL_KEYS = {"PgUp": "Prior", "PgDown": "Next", "Esc": "Escape", "Enter": "KP_Enter",
                "Ins": "Insert", "Del": "Delete", "Backspace": "BackSpace"}


def start_display():
    """An X server of its own; its display name once it listens."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                               "-noreset"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        fail("Xvfb did not start")
    return server, ":" + number


def xdotool(display, *args):
    return subprocess.run(["xdotool", *map(str, args)], env=dict(os.environ, DISPLAY=display),
                          capture_output=True, text=True).stdout


def window(display, pattern, program, by="--name"):
    def find():
        if program.poll() is not None:
            raise ProcessLookupError
        found = xdotool(display, "search", "--onlyvisible", by, pattern).split()
        return found[0] if found else None
    return wait_for(pattern, find, timeout=TIMEOUT * 2)


def click(display, win, point):
    xdotool(display, "windowraise", win)
    xdotool(display, "mousemove", "--window", win, point[0], point[1], "click", "1")


def steps_of_exercise_5(keyscript):
    out = subprocess.run([keyscript], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), capture_output=True,
                         text=True, check=True).stdout
    steps, current = [], None
    for line in out.splitlines():
        word, *rest = line.split()
        if word == "exercise":
            current = int(rest[0])
        elif current == 5 and word == "click":
            steps.append(("click", (int(rest[0]), int(rest[1]))))
        elif current == 5 and word == "key":
            steps.append(("key", XDOTOOL_KEYS.get(rest[0], rest[0])))
    if not steps:
        fail("the key script has no steps for exercise 5")
    return steps


class Run:
    """One pupil's run, driven from a thread; `seen` is what it has shown on the screen."""

    def __init__(self, index, program_path, folder, steps, kill_after):
        self.index = index
        self.name = "Pupil " + "".join(chr(ord("A") + int(d)) for d in str(index))  # names hold no digits
        self.seen = set()
        self.named = False
        self.ended = False
        self.killed = False
        self.broken = False
        self.kill_after = kill_after  # (stage, seconds) for a run to be killed
        self.server, self.display = start_display()
        self.program = subprocess.Popen([program_path, "--no-sound", "--results-dir", folder],
                                        env=dict(os.environ, DISPLAY=self.display, LC_ALL="C.UTF-8"),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.steps = steps
        self.thread = threading.Thread(target=self.drive, daemon=True)
        self.thread.start()

    def stage(self, number):
        if self.kill_after and self.kill_after[0] == number:
            threading.Timer(self.kill_after[1], self.kill).start()

    def drive(self):
        d, p = self.display, self.program
        try:
            menu = window(d, "^sonorix$", p, "--classname")
            time.sleep(0.3)
            self.stage(0)
            click(d, menu, MENU_ITEM[7])
            click(d, menu, MENU_START)
            exercise = window(d, "^Упражнение 7", p)
            click(d, exercise, ACCEPT_7)
            window(d, "^Отчёт по упражнению 7$", p)
            self.seen.add(7)
            self.stage(1)
            click(d, menu, MENU_RESULTS)
            results = window(d, "^Результаты$", p)
            click(d, results, NAME_FIELD)
            self.stage(2)
            xdotool(d, "type", "--delay", 5, self.name)
            self.named = True
            click(d, menu, MENU_ITEM[5])
            click(d, menu, MENU_START)
            forms = window(d, "^Упражнение 5", p)
            self.stage(3)
            for kind, what in self.steps:
                if kind == "click":
                    click(d, forms, what)
                else:
                    xdotool(d, "key", what)
            window(d, "^Отчёт по упражнению 5$", p)
            self.seen.add(5)
            self.stage(4)
            shown = set(xdotool(d, "search", "--onlyvisible", "--classname", "^sonorix$").split())
            click(d, menu, MENU_EXIT)
            # The run has results in it: the end asks first; Tab moves from "Нет" to "Да".
            question = wait_for("the question before the end", lambda: next(iter(
                set(xdotool(d, "search", "--onlyvisible", "--classname", "^sonorix$").split()) - shown), None))
            xdotool(d, "windowfocus", "--sync", question)
            time.sleep(0.3)
            xdotool(d, "key", "Tab", "space")
            if p.wait(timeout=TIMEOUT) != 0:
                fail(f"run {self.index} ended with {p.returncode}")
            self.ended = True
        except ProcessLookupError:
            pass  # killed: what it had shown stands
        except SystemExit:  # fail() in this thread: told, and the run counts as broken
            self.broken = not self.killed
        except subprocess.TimeoutExpired:
            print(f"results folder: run {self.index} did not end on ВЫХОД", file=sys.stderr)
            self.broken = True

    def kill(self):
        if self.program.poll() is None:
            self.killed = True
            self.program.send_signal(signal.SIGKILL)

    def close(self):
        self.thread.join(timeout=TIMEOUT * 4)
        if self.program.poll() is None:
            self.program.kill()
        self.program.wait()
        self.server.terminate()
        self.server.wait()


def read_folder(sheetbytes, folder):
    out = subprocess.run([sheetbytes, "--read", folder], capture_output=True, text=True, check=True).stdout
    files = {}
    for line in out.splitlines():
        name, verdict, *rest = line.split("\t")
        if verdict != "ok":
            fail(f"{name} is not a whole results file: {rest}")
        results = dict((int(n), tuple(map(int, figures.split("/")))) for n, figures in
                       (item.split("=") for item in rest[1].split()))
        files[name] = (rest[0], results)
    return files


def thirty_runs(program, keyscript, sheetbytes):
    steps = steps_of_exercise_5(keyscript)
    with tempfile.TemporaryDirectory() as folder:
        victims = set(random.sample(range(RUNS), KILLED))
        # Each at a random moment of a random stage of its run, whatever the machine's speed.
        runs = [Run(i, program, folder, steps,
                    (random.randrange(4), random.uniform(0.0, 0.4)) if i in victims else None)
                for i in range(RUNS)]
        for run in runs:
            run.close()
        broken = [run.index for run in runs if run.broken]
        if broken:
            fail(f"runs {broken} could not be driven to their end")
        files = read_folder(sheetbytes, folder)
        # A run killed while it wrote may leave the temporary file its write
        # had not yet renamed (where the file system has no unnamed ones): never
        # a results file, and only a killed run's. Anything else is a fault.
        killed = {str(run.program.pid) for run in runs if run.killed}
        def left_by_a_killed_write(name):
            found = re.fullmatch(r".+_(\d+)_\d{8}-\d{6}\.csv\.\w{6}", name)
            return found is not None and found.group(1) in killed
        leftovers = [f for f in os.listdir(folder) if not f.endswith(".csv") and not left_by_a_killed_write(f)]
        if leftovers:
            fail(f"files other than results were left in the folder: {leftovers}")
        for run in runs:
            pid = run.program.pid
            own = {name: content for name, content in files.items() if re.search(rf"_{pid}_\d{{8}}-\d{{6}}\.csv$", name)}
            if not run.seen and not own:
                continue  # killed before anything was accepted or typed
            if not own:
                fail(f"run {run.index} (pid {pid}) showed {sorted(run.seen)} but left no file")
            newest = max(own, key=lambda name: os.stat(os.path.join(folder, name)).st_mtime_ns)
            pupil, results = own[newest]
            if not run.seen <= set(results):
                fail(f"run {run.index}: its reports showed {sorted(run.seen)}, its file holds {sorted(results)}")
            if 7 in results and results[7][:2] != (7, 12):  # accepted with no box ticked
                fail(f"run {run.index}: exercise 7 reads {results[7]}")
            if 5 in results and results[5][:2] != (5, 5):
                fail(f"run {run.index}: exercise 5 reads {results[5]}")
            if run.ended and (pupil != run.name or len(own) != 1):
                fail(f"run {run.index} ended with the name {pupil!r} in {sorted(own)}, not {run.name!r}")
            if not run.name.startswith(pupil):
                fail(f"run {run.index}: the name {pupil!r} was never typed")
        ended = sum(r.ended for r in runs)
        killed = sum(r.killed for r in runs)
        print(f"results folder: {RUNS} runs, {killed} killed, {ended} ended; {len(files)} whole files")
        if ended + killed != RUNS:
            fail("a run that was not killed did not end")


def folder_that_cannot_take(program, how):
    """A run whose folder is a tmpfs, full or read-only, in a mount namespace of its own."""
    import pyatspi
    from e2e_common import descendants, showing
    server, display = start_display()
    with tempfile.TemporaryDirectory() as parent:
        folder = os.path.join(parent, "results")
        os.mkdir(folder)
        if how == "full":
            mount = (f"mount -t tmpfs -o size=16k tmpfs '{folder}' && "
                     f"(dd if=/dev/zero of='{folder}/filler' bs=4k count=64 2>/dev/null; true)")
            expected = f"Результаты не сохраняются в папку {folder}: на диске нет места."
        else:
            mount = f"mount -t tmpfs -o ro tmpfs '{folder}'"
            expected = f"Результаты не сохраняются в папку {folder}: в неё нельзя записывать."
        env = dict(os.environ, DISPLAY=display, LC_ALL="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # Root mounts the folder where it is, and takes it away after; others
        # mount it in a namespace of their own, mapped to root there. (A chroot,
        # as on a fresh machine's test run, allows no user namespace, nor a
        # mount namespace that changes the propagation of its root.)
        as_root = os.geteuid() == 0
        if as_root:
            subprocess.run(["sh", "-c", mount], check=True)
            command = [program, "--no-sound", "--results-dir", folder]
        else:
            command = ["unshare", "--user", "--map-root-user", "--mount", "sh", "-c",
                       mount + ' && exec "$0" --no-sound --results-dir "$1"', program, folder]
        program_run = subprocess.Popen(command, env=env, stderr=subprocess.PIPE, text=True)
        try:
            def sentence():
                if program_run.poll() is not None:
                    fail(f"the {how} folder's run ended: {program_run.stderr.read()}")
                for app in pyatspi.Registry.getDesktop(0):
                    if app is None or app.name != "sonorix":
                        continue
                    for node in descendants(app):
                        if node.getRoleName() == "label" and showing(node) and node.name.startswith("Результаты не"):
                            return node.name
                return None
            told = wait_for(f"the {how} folder's sentence", sentence)
            if told != expected:
                fail(f"the {how} folder is told as {told!r}, not {expected!r}")
            menu = window(display, "^sonorix$", program_run, "--classname")
            click(display, menu, MENU_ITEM[7])
            click(display, menu, MENU_START)
            exercise = window(display, "^Упражнение 7", program_run)
            click(display, exercise, ACCEPT_7)
            window(display, "^Отчёт по упражнению 7$", program_run)
            if sentence() != expected:
                fail(f"after an acceptance the {how} folder is told as {sentence()!r}")
            print(f"results folder: a {how} folder: \"{told}\", and the quiz goes on")
        finally:
            program_run.kill()
            program_run.wait()
            server.terminate()
            server.wait()
            if as_root and subprocess.run(["umount", folder]).returncode != 0:
                subprocess.run(["umount", "--lazy", folder])


def main():
    if len(sys.argv) != 4:
        fail("usage: results_folder.py SONORIX KEYSCRIPT SHEETBYTES")
    program, keyscript, sheetbytes = sys.argv[1:]
    random.seed(os.environ.get("RESULTS_FOLDER_SEED", str(time.time())))
    thirty_runs(program, keyscript, sheetbytes)
    for how in ("full", "read-only"):
        folder_that_cannot_take(program, how)
    print("results folder: ok")


if __name__ == "__main__":
    main()
