#!/usr/bin/env python3
"""Start-up benchmark of the four programs against two Qt windows.

Under a private X server (Xvfb), each program is started again and again, in
alternation with two windows written directly on Qt Widgets: the floor
(bench_minimalwindow, the least a Qt Widgets program shows: seven widgets in
Qt's default font, no menu bar, no picture) and the hand-written main window
(bench_plainwindow, of the same shape as the game's: menu bar, photograph, the
same controls). Each start is timed from its launch to the mapping of its
first top-level window titled "FABRO" and to that window's first frame (the
first drawing in it, as the X server's DAMAGE extension reports it); the
window is then closed through its close box and the program's peak memory
(its largest resident set, as the kernel reports it at its exit) is read.
Prints the medians and each program's ratios to the floor and to the
hand-written window.

    run_startup.py [--build DIR] [--runs N] [--use-display] [--desktop] [--against DIR]

--build        the build tree (default: build, next to this repository's top)
--runs         rounds (default 15); a round starts every program and both
               Qt windows once, in an order that turns from round to round
--use-display  use $DISPLAY instead of starting Xvfb
--against      also start each program of another build tree, in the same
               turns, and print what this build's programs take more or less
               (what a change of compiler or linker flags costs)
--desktop      as on a classroom's GNOME desktop: in a session bus of its own
               with the accessibility bus on, and XDG_CURRENT_DESKTOP=GNOME
               (with qt6-gtk-platformtheme installed, Qt then loads its GTK
               platform theme)

Needs python3, Xvfb, libX11 and libXdamage; --desktop also dbus-run-session,
dbus-send and at-spi-bus-launcher. Exit status 0 when every
program ran; the targets are printed, never enforced.
"""

import argparse
import ctypes
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

FLOOR = "minimal Qt window"
PLAIN = "hand-written window"
TITLE = b"FABRO"
# The floor times this is the goal for every program.
GOAL = 1.05

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
CREATE_NOTIFY = 16
MAP_NOTIFY = 19
DAMAGE_REPORT_NON_EMPTY = 3

# The smoke test's Xlib helper: titles and the close box's message.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "tools"))
import xclose  # noqa: E402


class XCreateWindowEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
        ("parent", xclose.Window), ("window", xclose.Window),
        ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("override_redirect", ctypes.c_int),
    ]


class XDamageNotifyEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
        ("drawable", xclose.Window), ("damage", ctypes.c_ulong),
    ]


class X(xclose.Display):
    """The smoke test's display, also told of every top-level window made,
    mapped and drawn in."""

    def __init__(self, display):
        super().__init__(display)
        x, p = self.x, ctypes.c_void_p
        x.XSelectInput.argtypes = [p, xclose.Window, ctypes.c_long]
        x.XConnectionNumber.argtypes = [p]
        x.XPending.argtypes = [p]
        x.XNextEvent.argtypes = [p, ctypes.POINTER(xclose.XEvent)]
        self.damage = ctypes.CDLL("libXdamage.so.1")
        d = self.damage
        d.XDamageQueryExtension.argtypes = [p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        d.XDamageCreate.argtypes = [p, xclose.Window, ctypes.c_int]
        d.XDamageCreate.restype = ctypes.c_ulong
        d.XDamageDestroy.argtypes = [p, ctypes.c_ulong]
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not d.XDamageQueryExtension(self.dpy, ctypes.byref(event_base), ctypes.byref(error_base)):
            raise SystemExit("run_startup: the X server has no DAMAGE extension")
        self.damage_notify = event_base.value
        x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        x.XSync(self.dpy, 0)
        self.fd = x.XConnectionNumber(self.dpy)
        self.watched = {}

    def forget(self):
        for handle in self.watched.values():
            self.damage.XDamageDestroy(self.dpy, handle)
        self.watched = {}
        self.x.XSync(self.dpy, 0)
        event = xclose.XEvent()
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(event))

    def wait_for_window(self, deadline):
        """(seconds at the mapping of a top-level window with our title,
        seconds at its first frame, the window), or None. Every top-level
        window is watched for drawing from its making on, before Qt can draw
        in it."""
        event = xclose.XEvent()
        mapped = window = None
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                if event.type == CREATE_NOTIFY:
                    made = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XCreateWindowEvent)).contents
                    if not made.override_redirect:
                        self.watched[made.window] = self.damage.XDamageCreate(self.dpy, made.window,
                                                                              DAMAGE_REPORT_NON_EMPTY)
                elif event.type == MAP_NOTIFY and window is None and not event.xmap.override_redirect:
                    if self.title(event.xmap.window) == TITLE:
                        mapped, window = time.perf_counter(), event.xmap.window
                elif event.type == self.damage_notify and window is not None:
                    drawn = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XDamageNotifyEvent)).contents
                    if drawn.drawable == window:
                        return mapped, time.perf_counter(), window
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.fd], [], [], left)

    def close(self, window):
        problem = super().close(window)
        if problem:
            raise SystemExit("run_startup: " + problem)


AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def dbus(*args):
    return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus"]
                          + list(args), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def start_accessibility_bus():
    """The accessibility bus on, as a desktop with assistive technologies
    allowed has it: the launcher running and telling every program that
    accessibility is enabled."""
    launcher = subprocess.Popen([AT_SPI_BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while dbus("org.freedesktop.DBus.Properties.Get", "string:org.a11y.Status", "string:IsEnabled").returncode:
        if time.monotonic() > deadline:
            launcher.kill()
            raise SystemExit("run_startup: the accessibility bus did not start")
        time.sleep(0.1)
    dbus("org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true")
    if "true" not in dbus("org.freedesktop.DBus.Properties.Get", "string:org.a11y.Status",
                          "string:IsEnabled").stdout:
        launcher.kill()
        raise SystemExit("run_startup: the accessibility bus is not enabled")
    return launcher


def run_once(x, program, env):
    """Seconds from launch to the window being mapped and to its first frame,
    and peak memory in KiB."""
    x.forget()
    started = time.perf_counter()
    child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seen = x.wait_for_window(time.monotonic() + 30)
    if seen is None:
        child.kill()
        child.wait()
        raise SystemExit("run_startup: %s showed no window titled FABRO" % program)
    mapped, drawn, window = seen
    x.close(window)
    deadline = time.monotonic() + 10
    while True:
        pid, status, usage = os.wait4(child.pid, os.WNOHANG)
        if pid:
            child.returncode = os.waitstatus_to_exitcode(status)
            break
        if time.monotonic() > deadline:
            child.kill()
            _, status, usage = os.wait4(child.pid, 0)
            child.returncode = -9
            break
        time.sleep(0.005)
    if child.returncode != 0:
        raise SystemExit("run_startup: %s ended with status %d" % (program, child.returncode))
    return mapped - started, drawn - started, usage.ru_maxrss


def read_programs(build):
    """The build's list of programs, in order: {name: executable}."""
    listing = os.path.join(build, "programs.txt")
    try:
        with open(listing, encoding="utf-8") as f:
            return dict(line.rstrip("\n").split("\t", 1) for line in f if line.strip())
    except OSError as e:
        raise SystemExit("run_startup: no list of programs in the build (%s)" % e)


def main():
    top = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(top, "build"))
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--use-display", action="store_true")
    parser.add_argument("--desktop", action="store_true")
    parser.add_argument("--against", metavar="DIR")
    args = parser.parse_args()
    if args.desktop and "FABRO_STARTUP_BUS" not in os.environ:
        # Again, in a session bus of its own.
        os.environ["FABRO_STARTUP_BUS"] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)

    programs = read_programs(args.build)
    paths = {FLOOR: os.path.join(args.build, "bench", "startup", "bench_minimalwindow"),
             PLAIN: os.path.join(args.build, "bench", "startup", "bench_plainwindow"), **programs}
    against = {}
    if args.against:
        for name, path in read_programs(args.against).items():
            if name in programs:
                against[name] = name + " (against)"
                paths[against[name]] = path
        missing = [name for name in programs if name not in against]
        if missing:
            raise SystemExit("run_startup: %s has no %s" % (args.against, ", ".join(missing)))
    for name, path in paths.items():
        if not os.access(path, os.X_OK):
            raise SystemExit("run_startup: %s is not built (%s)" % (name, path))
    everyone = list(paths)

    with tempfile.TemporaryDirectory(prefix="fabro-startup.") as work:
        xvfb = None
        if args.use_display:
            display = os.environ.get("DISPLAY", "")
        else:
            xvfb, display = xclose.start_xvfb()
        launcher = start_accessibility_bus() if args.desktop else None
        try:
            env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
            if args.desktop:
                env["XDG_CURRENT_DESKTOP"] = "GNOME"
            env.setdefault("XDG_RUNTIME_DIR", work)
            env.pop("WAYLAND_DISPLAY", None)
            x = X(display)
            mapped = {name: [] for name in paths}
            drawn = {name: [] for name in paths}
            memory = {name: [] for name in paths}
            # One round unmeasured: the first start reads fonts and libraries
            # from disk for everyone after it.
            for name in everyone:
                run_once(x, paths[name], env)
            for run in range(args.runs):
                # The order turns each round, so that none always follows the
                # same one.
                turn = run % len(everyone)
                for name in everyone[turn:] + everyone[:turn]:
                    to_map, to_frame, peak = run_once(x, paths[name], env)
                    mapped[name].append(to_map * 1000)
                    drawn[name].append(to_frame * 1000)
                    memory[name].append(peak / 1024)
        finally:
            if launcher:
                launcher.terminate()
                launcher.wait()
            if xvfb:
                xvfb.terminate()
                xvfb.wait()

    median = {name: (statistics.median(mapped[name]), statistics.median(drawn[name]),
                     statistics.median(memory[name])) for name in everyone}
    floor, plain = median[FLOOR], median[PLAIN]
    print("Start-up to the first window mapped and to its first frame, and peak memory: medians of %d runs "
          "each, all in one run, in turn%s" % (args.runs, "; as on a GNOME desktop, accessibility bus on"
                                              if args.desktop else ""))
    print("%-20s %9s %6s %6s %11s %6s %6s %10s %8s" % ("program", "mapped", "floor", "hand", "first frame",
                                                      "floor", "hand", "memory", "hand"))
    for name in everyone:
        m, d, mem = median[name]
        print("%-20s %6.1f ms %5.2fx %5.2fx %8.1f ms %5.2fx %5.2fx %7.1f MB %+5.1f MB" % (
            name, m, m / floor[0], m / plain[0], d, d / floor[1], d / plain[1], mem, mem - plain[2]))
    print("goal: each program within %.2fx of the floor, at both marks; memory at or under the hand-written "
          "window's" % GOAL)
    for name in programs:
        m, d, mem = median[name]
        worst = max(m / floor[0], d / floor[1])
        print("%-20s %s; memory %s" % (name, "met (%.2fx)" % worst if worst <= GOAL else "NOT MET (%.2fx)" % worst,
                                       "met" if mem <= plain[2] else "NOT MET (%+.1f MB)" % (mem - plain[2])))
    if args.against:
        print("against %s, first frame: this build's less the other's" % args.against)
        for name in programs:
            d, other = median[name][1], median[against[name]][1]
            print("%-20s %+7.1f ms (%+.1f%%)" % (name, d - other, (d - other) / other * 100))
    return 0


if __name__ == "__main__":
    sys.exit(main())
