#!/usr/bin/python3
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
--wine         the build is a Windows build (./fabro.sh windows): every
               program starts under Wine through the build's wine-run, with
               its Wine server kept running between starts
--desktop      as on a classroom's GNOME desktop: in a session bus of its own
               with the accessibility bus on, and XDG_CURRENT_DESKTOP=GNOME
               (with qt6-gtk-platformtheme installed, Qt then loads its GTK
               platform theme)

Needs Debian's python3 with python3-xlib, and Xvfb; --desktop also dbus-run-session,
dbus-send and at-spi-bus-launcher. Exit status 0 when every
program ran; the targets are printed, never enforced.
"""

import argparse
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

# The smoke test's X helper (titles and the close box's message) and the
# scripts' one way to start Xvfb.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "tools", "x11"))
import xclose  # noqa: E402
import xvfb  # noqa: E402

from Xlib import X  # noqa: E402
from Xlib.ext import damage  # noqa: E402


class Watcher(xclose.Display):
    """The smoke test's display, also told of every top-level window made,
    mapped and drawn in."""

    def __init__(self, display):
        super().__init__(display)
        if not self.d.has_extension(damage.extname):
            raise SystemExit("run_startup: the X server has no DAMAGE extension")
        # The server takes no DAMAGE request before the client has said
        # which version it speaks.
        self.d.damage_query_version()
        # The event's code as this server numbers it (its class is a copy
        # made per display, so isinstance() does not tell).
        self.damage_notify = self.d.extension_event.DamageNotify
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.sync()
        self.watched = {}

    def forget(self):
        for handle in self.watched.values():
            self.d.damage_destroy(handle)
        self.watched = {}
        self.d.sync()
        # A window gone before its drawing was watched, or with it, is no fault.
        del self.errors[:]
        while self.d.pending_events():
            self.d.next_event()

    def wait_for_window(self, deadline):
        """(seconds at the mapping of a top-level window with our title,
        seconds at its first frame, the window), or None. Every top-level
        window is watched for drawing from its making on, before Qt can draw
        in it."""
        mapped = window = None
        while True:
            while self.d.pending_events():
                event = self.d.next_event()
                if event.type == X.CreateNotify:
                    if not event.override:
                        self.watched[event.window.id] = event.window.damage_create(damage.DamageReportNonEmpty)
                elif event.type == X.MapNotify and window is None and not event.override:
                    if self.title(event.window.id) == TITLE:
                        mapped, window = time.perf_counter(), event.window.id
                elif event.type == self.damage_notify and window is not None:
                    if getattr(event.drawable, "id", event.drawable) == window:
                        return mapped, time.perf_counter(), window
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.d], [], [], left)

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


def run_once(x, program, env, runner=()):
    """Seconds from launch to the window being mapped and to its first frame,
    and peak memory in KiB."""
    x.forget()
    started = time.perf_counter()
    child = subprocess.Popen([*runner, program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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
    parser.add_argument("--wine", action="store_true")
    args = parser.parse_args()
    if args.desktop and "FABRO_STARTUP_BUS" not in os.environ:
        # Again, in a session bus of its own.
        os.environ["FABRO_STARTUP_BUS"] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)

    programs = read_programs(args.build)
    exe = ".exe" if args.wine else ""
    runner = (os.path.join(args.build, "wine-run"),) if args.wine else ()
    # A Windows build puts its executables at the top of the build folder.
    bench = args.build if args.wine else os.path.join(args.build, "bench", "startup")
    paths = {FLOOR: os.path.join(bench, "bench_minimalwindow" + exe),
             PLAIN: os.path.join(bench, "bench_plainwindow" + exe), **programs}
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
        server = None
        if args.use_display:
            display = os.environ.get("DISPLAY", "")
        else:
            server, display = xvfb.start()
        launcher = start_accessibility_bus() if args.desktop else None
        try:
            env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
            if args.wine:
                # Qt picks its Windows platform itself; one Wine server for
                # every start, as on a machine where Windows is running.
                del env["QT_QPA_PLATFORM"]
                wineserver = subprocess.Popen([*runner, "--persistent"], env=env)
            if args.desktop:
                env["XDG_CURRENT_DESKTOP"] = "GNOME"
            env.setdefault("XDG_RUNTIME_DIR", work)
            env.pop("WAYLAND_DISPLAY", None)
            x = Watcher(display)
            mapped = {name: [] for name in paths}
            drawn = {name: [] for name in paths}
            memory = {name: [] for name in paths}
            # One round unmeasured: the first start reads fonts and libraries
            # from disk for everyone after it.
            for name in everyone:
                run_once(x, paths[name], env, runner)
            for run in range(args.runs):
                # The order turns each round, so that none always follows the
                # same one.
                turn = run % len(everyone)
                for name in everyone[turn:] + everyone[:turn]:
                    to_map, to_frame, peak = run_once(x, paths[name], env, runner)
                    mapped[name].append(to_map * 1000)
                    drawn[name].append(to_frame * 1000)
                    memory[name].append(peak / 1024)
        finally:
            if args.wine:
                subprocess.run([*runner, "--stop"], env=env)
                wineserver.wait()
            if launcher:
                launcher.terminate()
                launcher.wait()
            if server:
                server.terminate()
                server.wait()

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
