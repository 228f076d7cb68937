#!/usr/bin/python3
"""A private X server (Xvfb) for the scripts that need one: the one way they
all start it.

    xvfb.py start [--log FILE]   start Xvfb, print "DISPLAY PID" (":7 1234")
                                 once it accepts connections, and leave it
                                 running; the caller stops it by its PID

From Python: start() returns the server's process and its display.

The server picks a free display number itself (-displayfd) and reports it
once it is ready, so there is no guessing and no race with another server.
Exit status: 0 started, 1 could not start, 2 usage.
"""

import os
import select
import subprocess
import sys
import time

SCREEN = "1280x1024x24"
START_TIMEOUT = 10


def start(screen=SCREEN, log=None):
    """A private Xvfb on a display number of its own choosing: (process, ":N").
    Its output goes to log (an open file) or nowhere."""
    read, write = os.pipe()
    sink = log if log is not None else subprocess.DEVNULL
    # A session of its own: a terminal's Ctrl+C goes to the caller, which
    # stops the server itself.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp",
                             "-noreset"], pass_fds=[write], stdin=subprocess.DEVNULL, stdout=sink, stderr=sink,
                            start_new_session=True)
    os.close(write)
    number = b""
    deadline = time.monotonic() + START_TIMEOUT
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([read], [], [], 0.5)
        if ready:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
    os.close(read)
    if not number.strip():
        xvfb.kill()
        xvfb.wait()
        raise SystemExit("xvfb: could not start Xvfb")
    return xvfb, ":" + number.decode().strip()


def main(argv):
    if len(argv) in (2, 4) and argv[1] == "start" and (len(argv) == 2 or argv[2] == "--log"):
        log = open(argv[3], "ab") if len(argv) == 4 else None
        try:
            xvfb, display = start(log=log)
        except SystemExit as e:
            sys.stderr.write("%s\n" % e)
            return 1
        print(display, xvfb.pid, flush=True)
        return 0
    sys.stderr.write("usage: xvfb.py start [--log FILE]\n")
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
