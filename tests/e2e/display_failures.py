#!/usr/bin/python3
"""Every way the display cannot be opened, tried on the real program: no
display named, a display with no server, a name that is no display, a
server that refuses the program, a Wayland display that cannot be reached,
and a platform that is not there. Each time the program must say so itself
in one line that names what it tried, and end with status 1, never abort
with the toolkit's plugin message.
    display_failures.py SONORIX"""

import os
import subprocess
import sys
import tempfile

from e2e_common import TIMEOUT, fail, wait_for
from x_server import XServer

ADVICE = "start it from a desktop session, or on a machine without one run: xvfb-run -a sonorix"


def free_display():
    """A display number no X server on this machine uses or has locked, far
    above those servers pick for themselves. A server in another /tmp shows
    only by its abstract socket."""
    with open("/proc/net/unix") as sockets:
        abstract = set(line.split()[-1] for line in sockets if line.split()[-1].startswith("@"))
    for number in range(7300, 7400):
        if not any(os.path.exists(p % number) for p in ("/tmp/.X11-unix/X%d", "/tmp/.X%d-lock")) and \
                "@/tmp/.X11-unix/X%d" % number not in abstract:
            return number
    fail("no free display number")


def without_display(env):
    return {k: v for k, v in env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}


def refusing_server(server):
    """The server's display, and whether it admits a client with a given authority
    file: it admits only holders of its cookie, which the program is not given."""
    display, cookie = server.display, server.auth

    def admits(auth):
        env = dict(os.environ, DISPLAY=display, XAUTHORITY=auth)
        return subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode == 0

    # It must be up and admit the cookie's holder, or the refusal below proves nothing.
    wait_for("the X server", lambda: True if admits(cookie) else None)
    return display, admits


def run(exe, env, *arguments):
    try:
        done = subprocess.run([exe, *arguments], env=env, capture_output=True, text=True, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the program did not end")
    return done.returncode, done.stdout, done.stderr


def main(exe):
    base = without_display(os.environ)
    with tempfile.TemporaryDirectory() as scratch:
        empty_auth = os.path.join(scratch, "no-cookie")
        open(empty_auth, "w").close()
        with XServer() as server:
            refusing, admits = refusing_server(server)
            if admits(empty_auth):
                fail("the X server admits a program without its cookie")
            unused = ":%d" % free_display()
            # What the environment says, and the words the message must hold.
            cases = [
                ("no display named", {}, "no graphical display found"),
                ("a display with no server", {"DISPLAY": unused}, 'display "%s"' % unused),
                ("a name that is no display", {"DISPLAY": "not-a-display"}, 'display "not-a-display"'),
                ("a server that refuses the program", {"DISPLAY": refusing, "XAUTHORITY": empty_auth},
                 'display "%s"' % refusing),
                ("a Wayland display that cannot be reached", {"WAYLAND_DISPLAY": "sonorix-no-such-wayland"},
                 'Wayland display "sonorix-no-such-wayland"'),
                ("a platform that is not there", {"QT_QPA_PLATFORM": "no-such-platform"},
                 'platform "no-such-platform"'),
            ]
            for name, change, words in cases:
                code, out, err = run(exe, dict(base, **change))
                lines = [line for line in err.splitlines() if line]
                if code != 1:
                    fail("%s: the program ended with %d instead of 1: %r" % (name, code, err))
                # The X library may first say why the server refused; the toolkit's own words are held back.
                if out or not lines or any("qt." in line or "plugin" in line for line in lines):
                    fail("%s: the program printed more than its word: %r %r" % (name, out, err))
                line = lines[-1]
                if not line.startswith("sonorix: ") or words not in line or ADVICE not in line:
                    fail("%s: the message does not say it: %r" % (name, line))
                print("display failures: %s: %s" % (name, line))
    # What a terminal asks of it needs no display at all.
    for asked, words in (("--help", "--no-sound"), ("--version", "Sonorix ")):
        code, out, err = run(exe, base, asked)
        if code != 0 or words not in out or err:
            fail("%s without a display: status %d, %r %r" % (asked, code, out, err))
        print("display failures: %s without a display: status 0" % asked)
    print("display failures: ok (%d ways, each its own clear line and status 1; help and version without one)"
          % len(cases))


if __name__ == "__main__":
    main(sys.argv[1])
