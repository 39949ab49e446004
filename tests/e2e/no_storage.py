#!/usr/bin/python3
"""The real program stores nothing and talks to no network. Run under strace
with a fresh HOME and XDG_RUNTIME_DIR: exercise 7 is started and accepted, the
results are opened, a name is typed into them, they are copied (and read
back from the clipboard) and printed to the print dialog's PDF file, and the
main menu is closed as a window manager closes it, with the exercise, its
report and the results still open. Every file it opens for writing (or
creates, renames, removes) must lie in the toolkit's caches, the runtime
directory or a device like /dev/null, but for the one PDF file printed; it
creates no internet socket and connects to nothing but the X server (and,
with --bus, the session and accessibility buses) and, to print, the
machine's own print system. The program's own process must end promptly,
and leave no process of its own behind. The same steps run once
more without strace: the program must end with status 0, promptly, printing
nothing. Without --bus the program is given a session bus address where no
bus listens, as on a machine whose bus is gone: with none at all, the D-Bus
library would launch a bus of its own where dbus-x11 is installed, and that
bus outlives the program. Run by no-storage.sh inside Xvfb (and a session
bus for --bus).
    no_storage.py [--bus] SONORIX"""

import ctypes
import glob
import os
import re
import subprocess
import sys
import tempfile
import time

from e2e_common import TIMEOUT, confirm_end, fail, program_windows, raise_window, wait_drawn, wait_for, x_window

# The program ends well within a second of its menu closing; the bound only
# tells an exit from a hang, with room for a loaded machine and a sanitizer
# build's leak check at exit.
EXIT_BOUND = 5.0

MENU_ITEM_7 = (54, 218)
MENU_START = (95, 376)
MENU_RESULTS = (351, 376)
ACCEPT_7 = (799, 549)  # exercise 7 is always complete: "ПРИНЯТЬ" goes straight to the report

# A point of each window's own background, and its colour: once shown there, the window is drawn.
WINDOW_COLOUR = 0xF0CAA6
CAPTION_COLOUR = 0xBFCDDB
MENU_BACKGROUND = (5, 60)
EXERCISE_7_BACKGROUND = (5, 560)
RESULTS_BACKGROUND = (5, 5)
RESULTS_NAME = (131, 409)  # the middle of the name line, under the grid and the total
# In the letters of the keyboard's own layout: xdotool types others by mapping
# them in for each key, which a program slowed by strace can read too late.
PUPIL_NAME = "Ivanova Maria"

TRACED = ("open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,"
          "link,linkat,symlink,symlinkat,truncate,socket,connect")
WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND")
DEVICES = ("/dev/null", "/dev/zero", "/dev/tty", "/dev/urandom", "/dev/random")
DEVICE_DIRS = ("/dev/shm/", "/dev/dri/")
# The print system's own socket, which the print dialog may ask for printers,
# and its port on the loopback, where its library asks when the socket is not
# there; the system's name cache, which that library asks who the user is, and
# the system bus, where it looks for printers on the network.
PRINT_SYSTEM = {"/run/cups/cups.sock", "/var/run/cups/cups.sock", "/run/nscd/socket", "/var/run/nscd/socket",
                "/run/dbus/system_bus_socket", "/var/run/dbus/system_bus_socket"}
PRINT_SYSTEM_PORT = re.compile(r'htons\(631\), .*(inet_addr\("127\.0\.0\.1"\)|"::1")')


def click(window, point):
    raise_window(window, program_windows())
    subprocess.run(["xdotool", "mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1"],
                   check=True)


def close_window(window):
    """Asks the window to close as a window manager does (WM_DELETE_WINDOW),
    rather than destroying it behind the program's back."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    if not display:
        fail("cannot open the display")
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = int(window)
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, int(window), 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def clipboard_text():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                            capture_output=True, timeout=TIMEOUT)
    return result.stdout.decode(errors="replace") if result.returncode == 0 else ""


def printed_files(folder):
    return set(glob.glob(os.path.join(folder, "*.pdf")))


def name_copy_and_print(results, folder):
    """Types the pupil's name, copies the sheet and prints it with the print
    dialog's choice, a PDF file in `folder` (the program's working folder,
    in HOME); returns the file."""
    click(results, RESULTS_NAME)
    subprocess.run(["xdotool", "type", "--delay", "50", PUPIL_NAME], check=True)
    subprocess.run(["xdotool", "key", "ctrl+c"], check=True)
    wait_for("the sheet on the clipboard",
             lambda: True if "Фамилия, имя\t%s\n" % PUPIL_NAME in clipboard_text() else None)
    before = printed_files(folder)
    subprocess.run(["xdotool", "key", "ctrl+p"], check=True)
    wait_for("the print dialog", lambda: x_window("^Печать$"))
    time.sleep(0.5)  # drawn and given the keyboard
    # Its default button prints; the dialog may have been made afresh meanwhile, so it is looked up again.
    subprocess.run(["xdotool", "windowfocus", "--sync", wait_for("the print dialog", lambda: x_window("^Печать$"))])
    subprocess.run(["xdotool", "key", "Return"], check=True)
    printed = wait_for("the printed file", lambda: (printed_files(folder) - before) or None)
    if len(printed) != 1:
        fail("printing wrote %s" % sorted(printed))
    path = printed.pop()
    wait_for("the printed sheet", lambda: True if PUPIL_NAME in subprocess.run(
        ["pdftotext", path, "-"], capture_output=True, text=True).stdout else None)
    return path


def proc_lines(pid, name):
    try:
        with open("/proc/%d/%s" % (pid, name), encoding="utf-8", errors="replace") as lines:
            return lines.read().splitlines()
    except OSError:
        return []


def traced_by(tracer):
    """The processes that `tracer` traces: the program and whatever it started."""
    pids = []
    for entry in os.listdir("/proc"):
        if entry.isdigit() and "TracerPid:\t%d" % tracer in proc_lines(int(entry), "status"):
            pids.append(int(entry))
    return pids


def command_line(pid):
    lines = proc_lines(pid, "cmdline")
    return lines[0].replace("\0", " ").strip() if lines else "?"


def has_ended(pid):
    """Whether the process is gone or only waits to be reaped."""
    state = [line for line in proc_lines(pid, "status") if line.startswith("State:")]
    return not state or state[0].split()[1] in ("Z", "X")


def work_and_close(command, env, folder, tracer=False):
    """Opens an exercise, its report and the results, names, copies and
    prints them into `folder`, closes the main menu and confirms the end;
    returns the exit status, the seconds from confirming to the end of the
    program's own process, stdout, stderr and the printed file. With
    `tracer`, command is strace's, and the program is its first tracee."""
    # Files, not pipes: a process left behind holding them must not hold up the reading.
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        launched = subprocess.Popen(command, env=env, stdout=out, stderr=err, cwd=folder)
        program = launched.pid
        left = []
        try:
            if tracer:
                program = wait_for("the traced program", lambda: min(traced_by(launched.pid), default=None))
            menu = wait_for("the main menu", lambda: x_window("^sonorix$", "--classname"))
            wait_drawn("the main menu", menu, MENU_BACKGROUND, WINDOW_COLOUR)
            click(menu, MENU_ITEM_7)
            click(menu, MENU_START)
            exercise = wait_for("exercise 7", lambda: x_window("^Упражнение 7(\\.|$)"))
            wait_drawn("exercise 7", exercise, EXERCISE_7_BACKGROUND, WINDOW_COLOUR)
            click(exercise, ACCEPT_7)
            wait_for("the report", lambda: x_window("^Отчёт по упражнению 7$"))
            click(menu, MENU_RESULTS)
            results = wait_for("the results", lambda: x_window("^Результаты$"))
            wait_drawn("the results", results, RESULTS_BACKGROUND, CAPTION_COLOUR)
            printed = name_copy_and_print(results, folder)
            before = program_windows()
            close_window(menu)
            # The run has a result in it: it asks before it ends.
            confirm_end(lambda: has_ended(program), before)
            closed = time.monotonic()
            # The program's own process is judged, not whatever else its tracer still follows.
            wait_for("the program to end when its main menu closed", lambda: True if has_ended(program) else None)
            seconds = time.monotonic() - closed
            try:
                code = launched.wait(timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                left = traced_by(launched.pid)
                fail("the program ended but left processes running: " + "; ".join(
                    "%d %s" % (pid, command_line(pid)) for pid in left))
            out.seek(0)
            err.seek(0)
            return code, seconds, out.read(), err.read(), printed
        finally:
            for pid in left:
                try:
                    os.kill(pid, 9)
                except OSError:
                    pass
            if launched.poll() is None:
                launched.kill()
                launched.wait()


def bus_paths():
    """The socket paths of the session bus and the accessibility bus."""
    addresses = [os.environ.get("DBUS_SESSION_BUS_ADDRESS", "")]
    reply = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.a11y.Bus.GetAddress"], capture_output=True, text=True)
    if reply.returncode != 0:
        fail("the accessibility bus does not answer: " + reply.stderr.strip())
    addresses.append(reply.stdout.strip())
    paths = set()
    for address in addresses:
        for key, value in re.findall(r"(path|abstract)=([^,;]+)", address):
            paths.add(("@" if key == "abstract" else "") + value)
    return paths


def c_unescaped(text):
    """A string as strace writes it, C escapes and octal bytes, read back as UTF-8."""
    if text is None:
        return None
    return text.encode("latin-1", "backslashreplace").decode("unicode_escape").encode("latin-1").decode(
        "utf-8", "replace")


def unquoted(argument):
    match = re.match(r'^(?:(?:AT_FDCWD|\d+)(?:<([^>]*)>)?, )?"((?:[^"\\]|\\.)*)"', argument)
    return tuple(map(c_unescaped, match.groups())) if match else (None, None)


def written_path(call, arguments):
    """The path a call writes to, or None when it writes nothing."""
    if call in ("open", "openat", "openat2", "creat"):
        if call != "creat" and not any(flag in arguments for flag in WRITE_FLAGS):
            return None
    if call in ("open", "creat", "mkdir", "unlink", "truncate", "rename", "link", "symlink"):
        _, path = unquoted(arguments)
        return path
    # The *at calls: a directory descriptor (decoded by -y), then the path.
    directory, path = unquoted(arguments)
    if path is not None and directory and not path.startswith("/"):
        path = os.path.join(directory, path)
    return path


def faults_in_trace(trace_files, home, runtime, peers, printed=None):
    allowed_dirs = (os.path.join(home, ".cache") + "/", runtime + "/") + DEVICE_DIRS
    faults = []
    internet = {}  # the internet sockets made, until one connects to the print system
    line_form = re.compile(r"^(\w+)\((.*)\)\s+= (.*)$")
    for trace_file in trace_files:
        with open(trace_file, encoding="utf-8", errors="replace") as trace:
            for line in trace:
                match = line_form.match(line.strip())
                if not match:
                    continue
                call, arguments, result = match.groups()
                if call == "socket":
                    if arguments.startswith(("AF_INET,", "AF_INET6,")):
                        internet[re.search(r"socket:\[\d+\]|$", result).group(0)] = line.strip()
                elif call == "connect":
                    family = re.search(r"sa_family=(\w+)", arguments)
                    path = re.search(r'sun_path=(@?)"([^"]*)"', arguments)
                    target = path.group(1) + path.group(2) if path else None
                    if family and family.group(1) in ("AF_INET", "AF_INET6") and PRINT_SYSTEM_PORT.search(arguments):
                        # The machine's own print system, asked through its port on the loopback.
                        internet.pop(re.search(r"socket:\[\d+\]|$", arguments).group(0), None)
                    elif not family or family.group(1) != "AF_UNIX" or target not in peers:
                        faults.append("a connection: " + line.strip())
                else:
                    path = written_path(call, arguments)
                    if path is None:
                        continue
                    path = os.path.normpath(path)
                    if path in DEVICES or path == runtime or (path + "/").startswith(allowed_dirs):
                        continue
                    if printed and path == os.path.normpath(printed):
                        continue  # the pupil's own print, where the print dialog said
                    faults.append("a write: " + line.strip())
    faults += ["an internet socket: " + made for made in internet.values()]
    return faults


# Lines as strace -y prints them, and whether each must be taken as a fault:
# the check proves it reads the trace's real form before it trusts a clean run.
CHECKER_CASES = [
    ('openat(AT_FDCWD</w>, "/h/.config/sonorix.conf", O_WRONLY|O_CREAT|O_TRUNC, 0666) = 5</h/.config/s>', True),
    ('openat(7</h/.local/share>, "results", O_RDWR|O_CREAT, 0666) = 5</h/.local/share/results>', True),
    ('openat(AT_FDCWD</w>, "notes.txt", O_WRONLY|O_APPEND) = 5</w/notes.txt>', True),
    ('mkdir("/h/.config/sonorix", 0777) = 0', True),
    ('socket(AF_INET6, SOCK_STREAM|SOCK_CLOEXEC, IPPROTO_IP) = 4<socket:[1]>', True),
    ('connect(3<socket:[2]>, {sa_family=AF_UNIX, sun_path="/run/other"}, 110) = -1 ENOENT', True),
    ('connect(3<socket:[2]>, {sa_family=AF_INET, sin_port=htons(80)}, 16) = 0', True),
    ('openat(AT_FDCWD</w>, "/h/.config/sonorix.conf", O_RDONLY|O_CLOEXEC) = 5</h/.config/s>', False),
    ('openat(AT_FDCWD</w>, "/h/.cache/fontconfig/x", O_RDWR|O_CREAT, 0666) = 5</h/.cache/fontconfig/x>', False),
    ('unlinkat(AT_FDCWD</w>, "/r/runtime/lock", 0) = 0', False),
    ('openat(AT_FDCWD</w>, "/dev/null", O_RDWR) = 12</dev/null>', False),
    ('connect(3<socket:[2]>, {sa_family=AF_UNIX, sun_path=@"/tmp/.X11-unix/X9"}, 21) = 0', False),
    ('connect(12<socket:[3]>, {sa_family=AF_INET, sin_port=htons(631), sin_addr=inet_addr("127.0.0.1")}, 16) = -1 '
     'EINPROGRESS (Operation now in progress)', False),
    ('connect(12<socket:[3]>, {sa_family=AF_INET, sin_port=htons(80), sin_addr=inet_addr("127.0.0.1")}, 16) = 0', True),
    ('connect(12<socket:[3]>, {sa_family=AF_INET, sin_port=htons(631), sin_addr=inet_addr("10.0.0.1")}, 16) = 0', True),
    ('openat(AT_FDCWD</h>, "/h/print.pdf", O_WRONLY|O_CREAT|O_TRUNC, 0666) = 9</h/print.pdf>', False),
    ('unlink("/h/\\320\\233\\320\\270\\321\\201\\321\\202.pdf") = 0', False),  # "/h/Лист.pdf", printed
    ('openat(AT_FDCWD</h>, "/h/print.pdf.bak", O_WRONLY|O_CREAT|O_TRUNC, 0666) = 9</h/print.pdf.bak>', True),
]


def check_the_checker(scratch):
    for line, is_fault in CHECKER_CASES:
        printed = "/h/Лист.pdf" if "\\320" in line else "/h/print.pdf"
        path = os.path.join(scratch, "case")
        with open(path, "w", encoding="utf-8") as case:
            case.write(line + "\n")
        if bool(faults_in_trace([path], "/h", "/r/runtime", {"@/tmp/.X11-unix/X9"}, printed)) != is_fault:
            fail("the trace check %s: %s" % ("misses a fault" if is_fault else "takes as a fault", line))


def main(arguments):
    with_bus = arguments[0] == "--bus"
    exe = arguments[-1]
    display = os.environ["DISPLAY"]
    x_socket = "@/tmp/.X11-unix/X" + display.lstrip(":").split(".")[0]
    with tempfile.TemporaryDirectory() as scratch:
        home = os.path.join(scratch, "home")
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(home)
        os.mkdir(runtime, 0o700)
        check_the_checker(scratch)
        env = {k: v for k, v in os.environ.items()
               if k != "QT_QPA_PLATFORM" and not k.startswith("XDG_") and k != "HOME"}
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime)
        if with_bus:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            buses = bus_paths()
        else:
            # Where no bus listens: trying it is allowed, and it fails.
            no_bus = os.path.join(scratch, "no-session-bus")
            env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + no_bus
            buses = {no_bus}
        # LeakSanitizer cannot stop the world under ptrace: leaks are checked by the untraced run.
        traced_env = dict(env, ASAN_OPTIONS=env.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
        prefix = os.path.join(scratch, "trace")
        code, _, out, err, printed = work_and_close(
            ["strace", "-ff", "-qq", "-y", "-s", "512", "-e", "signal=none", "-e", "trace=" + TRACED,
             "-o", prefix, exe], traced_env, home, tracer=True)
        if code != 0:
            fail("under strace the program ended with %d: %s" % (code, err.decode(errors="replace")))
        # Only the sockets the X server listens on may carry the display's connection.
        x_sockets = {x_socket, x_socket.lstrip("@")}
        traces = glob.glob(prefix + ".*")
        faults = faults_in_trace(traces, home, runtime, buses | x_sockets | PRINT_SYSTEM, printed)
        # The display's own connection must be read as allowed, or the trace was not read at all.
        if not any(x_socket.lstrip("@") in open(t, encoding="utf-8", errors="replace").read() for t in traces):
            fail("the trace shows no connection to the X server: strace traced nothing")
        if faults:
            fail("the program stores or connects where it must not:\n  " + "\n  ".join(faults[:20]))

        os.remove(printed)
        code, seconds, out, err, _ = work_and_close([exe], env, home)
        if code != 0:
            fail("the program ended with %d" % code)
        if seconds > EXIT_BOUND:
            fail("the program took %.1f s to end after its menu closed" % seconds)
        if out or err:
            fail("the program printed: %r %r" % (out.decode(errors="replace"), err.decode(errors="replace")))
    print("no storage: ok (%s; no write outside the caches but the printed file, no network but the print system's; ended in %.2f s, silent)"
          % ("session and accessibility buses on" if with_bus else "no session bus", seconds))


if __name__ == "__main__":
    main(sys.argv[1:])
