#!/usr/bin/python3
"""The end-to-end tests' own X server (x_server.py), run for real: servers
started all at once each get a display of their own and answer there with
their own screen; a server that cannot start says so in the first line and
the command never runs; the command's status comes back; whatever the
command left running, and the server, are gone when it ends, also when the
run is told to end.
    x_server_check.py"""

import os
import signal
import subprocess
import sys
import tempfile
import time

from e2e_common import TIMEOUT, expect, fail, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
LAUNCHER = [sys.executable, os.path.join(HERE, "x_server.py")]
TOGETHER = 8


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    # A zombie nobody reaps is gone for this purpose.
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def server_of(run):
    """The process id of the run's Xvfb, its child."""
    for entry in os.listdir("/proc"):
        try:
            with open("/proc/%s/stat" % entry) as stat:
                name, rest = stat.read().split(" (", 1)[1].rsplit(")", 1)
        except (OSError, IndexError, ValueError):
            continue
        if name == "Xvfb" and int(rest.split()[1]) == run.pid:
            return int(entry)
    fail("the run has no Xvfb of its own")


def answers(display, auth):
    env = dict(os.environ, DISPLAY=display, XAUTHORITY=auth)
    return subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode == 0


def servers_started_together(scratch):
    """Each its own screen size; each command reads the size back from its
    display, and holds its server until all have read theirs, so no number
    is free again before the last server has picked one."""
    go = os.path.join(scratch, "all-read")
    report = ('printf "%%s %%s\\n" "$DISPLAY" "$(xdpyinfo | sed -n "s/ *dimensions: *\\([0-9x]*\\) .*/\\1/p")" >"$0.part"; '
              'mv "$0.part" "$0"; until [ -e "%s" ]; do sleep 0.05; done' % go)
    runs = []
    for i in range(TOGETHER):
        size, out = "%dx%d" % (640 + 8 * i, 480), os.path.join(scratch, "together-%d" % i)
        runs.append((size, out, subprocess.Popen(LAUNCHER + ["-screen", "0", size + "x24", "--", "sh", "-c", report, out],
                                                 stderr=subprocess.DEVNULL)))
    try:
        wait_for("every run to read its screen", lambda: True if all(
            os.path.exists(out) or run.poll() is not None for _, out, run in runs) else None)
    finally:
        open(go, "w").close()
    displays = set()
    for size, out, run in runs:
        expect("the status of a run started with %d others" % (TOGETHER - 1), run.wait(timeout=TIMEOUT), 0)
        with open(out) as read:
            display, screen = read.read().split()
        expect("the screen on %s" % display, screen, size)
        displays.add(display)
    expect("the displays of %d servers started together" % TOGETHER, len(displays), TOGETHER)
    print("x server: %d started together, each on its own display: %s"
          % (TOGETHER, " ".join(sorted(displays, key=lambda d: int(d[1:])))))


def server_that_cannot_start(scratch):
    cases = [
        ("an option Xvfb rejects", ["-no-such-option"], None,
         "e2e: the X server did not start: Xvfb ended with status 1: Unrecognized option: -no-such-option"),
        ("no Xvfb to run", [], "/nonexistent",
         "e2e: the X server did not start: Xvfb could not be run: No such file or directory"),
    ]
    ran = os.path.join(scratch, "ran")
    for name, options, path, first in cases:
        env = dict(os.environ, PATH=path) if path else None
        started = time.monotonic()
        done = subprocess.run(LAUNCHER + options + ["--", "/bin/touch", ran], env=env, capture_output=True, text=True)
        took = time.monotonic() - started
        lines = (done.stdout + done.stderr).splitlines()
        expect("%s: the status" % name, done.returncode, 1)
        expect("%s: the first line" % name, lines[0] if lines else "", first)
        if os.path.exists(ran):
            fail("%s: the command ran without a server" % name)
        print("x server: %s: said so at once (%.1f s): %s" % (name, took, first))


def clearing_up(scratch):
    """The command starts a process it leaves running, and once told to go on
    exits with 3; a second run is told to end while its command still runs."""
    pids, auth, go = (os.path.join(scratch, name) for name in ("pids", "cookie", "go"))
    # The cookie is copied first: the run removes its own with the server.
    script = ('cp "$XAUTHORITY" "%s"; echo "$DISPLAY $$" >"%s"; sleep 600 & echo $! >>"%s"; '
              'until [ -e "%s" ]; do sleep 0.05; done; exit 3' % (auth, pids, pids, go))
    for name, told, status in [("a command that ends", False, 3), ("a run told to end", True, 128 + signal.SIGTERM)]:
        for old in (pids, go):
            if os.path.exists(old):
                os.remove(old)
        run = subprocess.Popen(LAUNCHER + ["--", "sh", "-c", script], stderr=subprocess.DEVNULL)
        wait_for("the command to start", lambda: True if os.path.exists(pids) and
                 len(open(pids).read().split()) == 3 else None)
        display, shell, left = open(pids).read().split()
        if not answers(display, auth):
            fail("%s: the server on %s does not answer while the command runs" % (name, display))
        server = server_of(run)
        if told:
            run.send_signal(signal.SIGTERM)
        else:
            open(go, "w").close()
        expect("%s: the status" % name, run.wait(timeout=TIMEOUT), status)
        # By its process: once it is gone another run may take its number at once.
        for what, pid in (("the command", shell), ("what it left running", left), ("the server", server)):
            if alive(int(pid)):
                fail("%s: %s (process %s) is still running" % (name, what, pid))
        print("x server: %s: status %d, its processes and the server on %s gone" % (name, status, display))


def main():
    with tempfile.TemporaryDirectory() as scratch:
        servers_started_together(scratch)
        server_that_cannot_start(scratch)
        clearing_up(scratch)
    print("x server: ok")


if __name__ == "__main__":
    main()
