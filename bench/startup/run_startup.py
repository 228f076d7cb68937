#!/usr/bin/env python3
"""Start-up benchmark of the four programs against a plain Qt window.

Under a private X server (Xvfb), each program is started again and again,
in alternation with the plain Qt window of the same shape (bench_plainwindow),
and timed from its launch to the mapping of its first top-level window titled
"FABRO"; the window is then closed through its close box and the program's
peak memory (its largest resident set, as the kernel reports it at its exit)
is read. Prints the medians and each program's ratio to the plain window.

    run_startup.py [--build DIR] [--runs N] [--use-display] [--against DIR]

--build        the build tree (default: build, next to this repository's top)
--runs         runs of each program (default 15; the plain window runs once
               before each program, so it gets four times as many)
--use-display  use $DISPLAY instead of starting Xvfb
--against      alternate each program with the same program of another build
               tree instead of the plain window, and print the difference
               (what a change of compiler or linker flags costs)

Needs python3, Xvfb and libX11 only. Exit status 0 when every program ran;
the targets are printed, not enforced.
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

PLAIN = "plain Qt window"
TITLE = b"FABRO"

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19

# The smoke test's Xlib helper: titles and the close box's message.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "tools"))
import xclose  # noqa: E402


class X(xclose.Display):
    """The smoke test's display, also told of every top-level window mapped."""

    def __init__(self, display):
        super().__init__(display)
        x, p = self.x, ctypes.c_void_p
        x.XSelectInput.argtypes = [p, xclose.Window, ctypes.c_long]
        x.XConnectionNumber.argtypes = [p]
        x.XPending.argtypes = [p]
        x.XNextEvent.argtypes = [p, ctypes.POINTER(xclose.XEvent)]
        x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        x.XSync(self.dpy, 0)
        self.fd = x.XConnectionNumber(self.dpy)

    def drain(self):
        event = xclose.XEvent()
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(event))

    def wait_for_map(self, deadline):
        """The next top-level window mapped with our title, or None."""
        event = xclose.XEvent()
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                if event.type == MAP_NOTIFY and not event.xmap.override_redirect:
                    window = event.xmap.window
                    if self.title(window) == TITLE:
                        return window
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.fd], [], [], left)

    def close(self, window):
        problem = super().close(window)
        if problem:
            raise SystemExit("run_startup: " + problem)


def run_once(x, program, env):
    """Seconds from launch to the window being mapped, and peak memory in KiB."""
    x.drain()
    started = time.perf_counter()
    child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = x.wait_for_map(time.monotonic() + 30)
    mapped = time.perf_counter()
    if window is None:
        child.kill()
        child.wait()
        raise SystemExit("run_startup: %s showed no window titled FABRO" % program)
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
    return mapped - started, usage.ru_maxrss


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
    parser.add_argument("--against", metavar="DIR")
    args = parser.parse_args()

    programs = read_programs(args.build)
    names = list(programs)
    paths = dict(programs)
    partner = {}
    if args.against:
        for name, path in read_programs(args.against).items():
            partner[name] = name + " (against)"
            paths[partner[name]] = path
        missing = [name for name in names if name not in partner]
        if missing:
            raise SystemExit("run_startup: %s has no %s" % (args.against, ", ".join(missing)))
    else:
        partner = {name: PLAIN for name in names}
        paths[PLAIN] = os.path.join(args.build, "bench", "startup", "bench_plainwindow")
    for name, path in paths.items():
        if not os.access(path, os.X_OK):
            raise SystemExit("run_startup: %s is not built (%s)" % (name, path))

    with tempfile.TemporaryDirectory(prefix="fabro-startup.") as work:
        xvfb = None
        if args.use_display:
            display = os.environ.get("DISPLAY", "")
        else:
            xvfb, display = xclose.start_xvfb()
        try:
            env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=work)
            env.pop("WAYLAND_DISPLAY", None)
            x = X(display)
            times = {name: [] for name in paths}
            memory = {name: [] for name in paths}
            # One round unmeasured: the first start reads fonts and libraries
            # from disk for everyone after it.
            for name in names:
                run_once(x, paths[partner[name]], env)
                run_once(x, paths[name], env)
            for run in range(args.runs):
                # The order of the programs turns each round, so that none
                # always follows the same one.
                order = names[run % len(names):] + names[:run % len(names)]
                for name in order:
                    pair = (partner[name], name)
                    if args.against and run % 2:
                        # Two builds of one program: neither always goes first.
                        pair = (name, partner[name])
                    for who in pair:
                        seconds, peak = run_once(x, paths[who], env)
                        times[who].append(seconds * 1000)
                        memory[who].append(peak / 1024)
        finally:
            if xvfb:
                xvfb.terminate()
                xvfb.wait()

    if args.against:
        print("Start-up to the first mapped window, median of %d runs each, alternating with the same "
              "program from %s" % (args.runs, args.against))
        print("%-16s %10s %10s %10s" % ("program", "this", "against", "difference"))
        for name in names:
            t = statistics.median(times[name])
            a = statistics.median(times[partner[name]])
            print("%-16s %7.1f ms %7.1f ms %+7.1f ms (%+.1f%%)" % (name, t, a, t - a, (t - a) / a * 100))
        return 0

    plain_time = statistics.median(times[PLAIN])
    plain_memory = statistics.median(memory[PLAIN])
    print("Start-up to the first mapped window and peak memory, median of %d runs each, "
          "alternating with the plain window (%d runs)" % (args.runs, len(times[PLAIN])))
    print("%-16s %10s %7s %12s %10s" % ("program", "start-up", "ratio", "peak memory", "more"))
    print("%-16s %7.1f ms %7s %9.1f MB %10s" % (PLAIN, plain_time, "", plain_memory, ""))
    for name in names:
        t = statistics.median(times[name])
        m = statistics.median(memory[name])
        ratio = t / plain_time
        verdict = "at or under the plain window" if ratio <= 1.0 else "within 1.15x" if ratio <= 1.15 else "OVER 1.15x"
        verdict += "; memory " + ("within 8 MB" if m - plain_memory <= 8 else "OVER 8 MB")
        print("%-16s %7.1f ms %6.2fx %9.1f MB %+7.1f MB   %s" % (name, t, ratio, m, m - plain_memory, verdict))
    return 0


if __name__ == "__main__":
    sys.exit(main())
