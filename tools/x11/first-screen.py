#!/usr/bin/python3
"""A program's first screen, on a private X server, as the desktop sees it.

    first-screen.py [--display :N] [--title FABRO] [--shot FILE]
                    [--class NAME] [--icon] -- COMMAND [ARG...]

Starts Xvfb (1280x1024, 24 bits) unless --display names a server, runs
COMMAND there on Qt's xcb platform, waits for its top-level window titled
TITLE, lets it finish painting (two equal pictures in a row), then prints

    window: WIDTHxHEIGHT
    class: INSTANCE CLASS          (WM_CLASS)
    icon: 16x16 22x22 ...          (_NET_WM_ICON's sizes, or "none")

saves the window's picture as FILE (PNG, with ImageMagick's import), closes
the window through its close box and requires the program to end with
status 0. --class NAME fails unless WM_CLASS's class is NAME; --icon fails
unless the window carries an icon.

The command runs with the caller's environment plus DISPLAY and
QT_QPA_PLATFORM=xcb; a command that sets its own (env -i, chroot) passes
them on itself, from $DISPLAY of its environment. Exit status: 0 all well,
1 a check failed, 2 bad usage or no X server.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

import xclose
import xvfb

SHOW_TIMEOUT = 30
EXIT_TIMEOUT = 10


def fail(message):
    sys.stderr.write("first-screen: FAIL: %s\n" % message)
    sys.exit(1)


def wm_class(d, window):
    prop = d.get_property(window, d.atom("WM_CLASS"))
    if not prop:
        return None
    parts = prop[2].split(b"\0")
    return [p.decode("utf-8", "replace") for p in parts[:2]] if len(parts) >= 2 else None


def icon_sizes(d, window):
    """Sizes in _NET_WM_ICON: width, height and the pixels, one after another."""
    # Up to 256x256 and every size below it: more than xclose reads at once.
    prop = d.get_property(window, d.atom("_NET_WM_ICON"), longest=1 << 20)
    if prop is None or prop[1] != 32:
        return []
    items, sizes, i = prop[2], [], 0
    while i + 2 <= len(items):
        width, height = items[i], items[i + 1]
        sizes.append((width, height))
        i += 2 + width * height
    return sizes


def window_size(d, window):
    size = d.window(window).get_geometry()
    return size.width, size.height


def picture(window, display, path):
    subprocess.run(["import", "-display", display, "-window", "0x%x" % window, path], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(path, "rb") as f:
        return f.read()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--display")
    parser.add_argument("--title", default="FABRO")
    parser.add_argument("--shot")
    parser.add_argument("--class", dest="wm_class")
    parser.add_argument("--icon", action="store_true")
    parser.add_argument("command", nargs="+")
    args = parser.parse_args()
    name = os.path.basename(args.command[-1])

    with tempfile.TemporaryDirectory(prefix="first-screen.") as work:
        server = None
        display = args.display
        if not display:
            server, display = xvfb.start()
        program = None
        try:
            runtime = os.path.join(work, "runtime")
            os.mkdir(runtime, 0o700)
            env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
            env.setdefault("XDG_RUNTIME_DIR", runtime)
            env.pop("WAYLAND_DISPLAY", None)
            d = xclose.Display(display)
            log = open(os.path.join(work, "program.log"), "w+b")
            program = subprocess.Popen(args.command, env=env, stdout=log, stderr=subprocess.STDOUT,
                                       stdin=subprocess.DEVNULL)

            def output():
                log.seek(0)
                return log.read().decode("utf-8", "replace").strip()

            window = None
            deadline = time.monotonic() + SHOW_TIMEOUT
            wanted = args.title.encode()
            while window is None:
                if program.poll() is not None:
                    fail("%s ended with status %d before its window showed\n%s"
                         % (name, program.returncode, output()))
                if time.monotonic() > deadline:
                    fail("%s showed no window titled %s in %d s" % (name, args.title, SHOW_TIMEOUT))
                hits = [w for w, t in d.viewable_top_levels() if t == wanted]
                window = hits[0] if hits else None
                time.sleep(0.1)

            # Painted when two pictures half a second apart are the same.
            frame = os.path.join(work, "frame.ppm")
            last = None
            for _ in range(20):
                time.sleep(0.5)
                shown = picture(window, display, frame)
                if shown == last:
                    break
                last = shown
            width, height = window_size(d, window)
            print("window: %dx%d" % (width, height))
            cls = wm_class(d, window)
            print("class: %s" % (" ".join(cls) if cls else "none"))
            sizes = icon_sizes(d, window)
            print("icon: %s" % (" ".join("%dx%d" % s for s in sorted(sizes)) if sizes else "none"))
            if args.shot:
                subprocess.run(["convert", frame, args.shot], check=True)

            problem = d.close(window)
            if problem:
                fail("%s: %s" % (name, problem))
            try:
                status = program.wait(EXIT_TIMEOUT)
            except subprocess.TimeoutExpired:
                fail("%s still runs %d s after its window was closed" % (name, EXIT_TIMEOUT))
            if status != 0:
                fail("%s ended with status %d\n%s" % (name, status, output()))
            if args.wm_class and (not cls or cls[1] != args.wm_class):
                fail("%s: WM_CLASS is %s, the desktop entry expects the class %s" % (name, cls, args.wm_class))
            if args.icon and not sizes:
                fail("%s: the window has no icon" % name)
        finally:
            if program and program.poll() is None:
                program.kill()
                program.wait()
            if server:
                server.terminate()
                server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
