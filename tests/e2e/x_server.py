#!/usr/bin/python3
"""An X server (Xvfb) that is the caller's alone. The server picks a free
display itself and names it on a pipe (-displayfd): it takes a number only
by binding that number's sockets, so two runs started together, or a server
another /tmp holds through its abstract socket, can never end up sharing
one, as they could when a free number was guessed from lock files first.
It admits only holders of a cookie made for it. As a command,
    x_server.py [XVFB OPTION...] -- COMMAND [ARGUMENT...]
runs the command on its own server with DISPLAY and XAUTHORITY set, and when
the command ends, or this process is told to end, it ends whatever the
command left running, then the server, and exits with the command's status.
If the server does not start, the first line it prints says so and why."""

import ctypes
import os
import secrets
import select
import signal
import struct
import subprocess
import sys
import tempfile
import time

START_TIMEOUT = 30.0  # generous: a loaded machine starts Xvfb in well under a second
GRACE = 3.0  # for processes told to end before they are killed

PR_SET_CHILD_SUBREAPER = 36
FAMILY_WILD = 0xFFFF


def did_not_start(why, log=""):
    print("e2e: the X server did not start: " + why, file=sys.stderr, flush=True)
    for line in log.splitlines()[:10]:
        print("e2e:   Xvfb: " + line, file=sys.stderr)
    sys.exit(1)


def write_cookie(path, cookie):
    """An authority file whose one entry matches any display: the server
    reads the cookie from it before it has chosen its number, and clients
    find it there for the number it chose."""
    def field(data):
        return struct.pack(">H", len(data)) + data
    with open(path, "wb") as auth:
        auth.write(struct.pack(">H", FAMILY_WILD) + field(b"") + field(b"") + field(b"MIT-MAGIC-COOKIE-1")
                   + field(cookie))


def why_it_ended(log):
    """The line of the server's log that says why it gave up."""
    lines = [line.replace("(EE)", "").strip() for line in log.splitlines()]
    lines = [line for line in lines if line]
    for i, line in enumerate(lines):
        if line.startswith("Fatal server error") and i + 1 < len(lines):
            return lines[i + 1]
    return lines[0] if lines else "it printed nothing"


class XServer:
    """Xvfb with the given options on a display it picks: `display` (":N") and
    `auth` (the authority file holding its cookie) once started."""

    def __init__(self, options=()):
        self.options = list(options)
        self.process = None
        self.display = None
        self.auth = None
        self._scratch = None

    def __enter__(self):
        self._scratch = tempfile.TemporaryDirectory(prefix="sonorix-x-")
        self.auth = os.path.join(self._scratch.name, "authority")
        write_cookie(self.auth, secrets.token_bytes(16))
        log_path = os.path.join(self._scratch.name, "xvfb.log")
        read_end, write_end = os.pipe()
        try:
            with open(log_path, "w") as log:
                self.process = subprocess.Popen(
                    ["Xvfb", "-displayfd", str(write_end), "-auth", self.auth, "-nolisten", "tcp", *self.options],
                    stdin=subprocess.DEVNULL, stdout=log, stderr=log, pass_fds=[write_end])
        except OSError as error:
            self._end()
            did_not_start("Xvfb could not be run: %s" % error.strerror)
        finally:
            os.close(write_end)
        try:
            number = self._read_number(read_end)
        except BaseException:
            # Told to end while waiting: the server must not outlive this process.
            self._end()
            raise
        finally:
            os.close(read_end)
        if number is None:
            try:
                # The pipe closes as the server ends, a moment before its status can be had.
                code = self.process.wait(timeout=GRACE)
            except subprocess.TimeoutExpired:
                code = None
            with open(log_path) as log:
                text = log.read()
            self._end()
            if code is None:
                did_not_start("Xvfb named no display within %d s" % START_TIMEOUT, text)
            did_not_start("Xvfb ended with status %d: %s" % (code, why_it_ended(text)), text)
        self.display = ":" + number
        return self

    @staticmethod
    def _read_number(pipe):
        """What the server writes once it listens: its number and a newline. None
        when it ends first (the pipe closes) or takes too long."""
        deadline = time.monotonic() + START_TIMEOUT
        written = b""
        while not written.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([pipe], [], [], left)[0]:
                return None
            chunk = os.read(pipe, 32)
            if not chunk:
                return None
            written += chunk
        number = written.decode().strip()
        return number if number.isdigit() else None

    def __exit__(self, *_):
        self._end()

    def _end(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=GRACE)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self._scratch is not None:
            self._scratch.cleanup()
            self._scratch = None


class Told(Exception):
    """This process was told to end by a signal."""

    def __init__(self, number):
        super().__init__(number)
        self.number = number


def children(keep):
    """This process's living and dead children but `keep`, read from /proc."""
    me, found = os.getpid(), []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == keep:
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                # The parent follows the name, which may hold spaces and brackets.
                parent = int(stat.read().rsplit(")", 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            continue
        if parent == me:
            found.append(int(entry))
    return found


def reap(pid):
    try:
        return os.waitpid(pid, os.WNOHANG)[0] == pid
    except ChildProcessError:
        return True


def end_leftovers(keep):
    """Ends everything the command left running: as a subreaper this process
    inherits every orphan below it, and each one ended passes its own on."""
    while True:
        left = [pid for pid in children(keep) if not reap(pid)]
        if not left:
            return
        for pid in left:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + GRACE
        while left and time.monotonic() < deadline:
            time.sleep(0.05)
            left = [pid for pid in left if not reap(pid)]
        for pid in left:
            try:
                os.kill(pid, signal.SIGKILL)
                os.waitpid(pid, 0)
            except (ProcessLookupError, ChildProcessError):
                pass


def run(options, command):
    endings = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)

    def told(number, _frame):
        # Once: what follows is the clearing up, which a second signal must not cut short.
        for ending in endings:
            signal.signal(ending, signal.SIG_IGN)
        raise Told(number)
    for number in endings:
        signal.signal(number, told)
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    try:
        with XServer(options) as server:
            print("e2e: X server on display %s" % server.display, file=sys.stderr, flush=True)
            try:
                env = dict(os.environ, DISPLAY=server.display, XAUTHORITY=server.auth)
                code = subprocess.Popen(command, env=env).wait()
            finally:
                end_leftovers(server.process.pid)
    except Told as signalled:
        return 128 + signalled.number
    return 128 - code if code < 0 else code


def main(arguments):
    if "--" not in arguments or arguments.index("--") == len(arguments) - 1:
        print("usage: x_server.py [XVFB OPTION...] -- COMMAND [ARGUMENT...]", file=sys.stderr)
        return 2
    split = arguments.index("--")
    return run(arguments[:split], arguments[split + 1:])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
