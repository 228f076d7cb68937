#!/usr/bin/env python3
"""Tiny X11 helper for tools/smoke-x11.sh (python3 + libX11 via ctypes only).

    xclose.py find TITLE    print the ids of mapped top-level windows whose
                            title is exactly TITLE; exit 0 if any, 1 if none
    xclose.py titles        print the titles of all mapped top-level windows
    xclose.py close WINID   ask the window to close, as a window manager's
                            close box does (WM_PROTOCOLS / WM_DELETE_WINDOW)
    xclose.py wm            print the running window manager's name; exit 1
                            when there is none
    xclose.py frame WINID   print the window as the player sees it, frame
                            included, and the screen: "x y w h screen-w screen-h"
    xclose.py watch SECONDS print, as they come, "map WIN x y" and
                            "move WIN x y" for windows at the top of the tree
                            (a frame under a reparenting window manager)
    xclose.py top WINID     print the window at the top of the tree that
                            holds WINID (its frame, or itself)

start_xvfb() starts a private X server for the scripts that import this.
The display is taken from $DISPLAY.  Titles are read from _NET_WM_NAME
(UTF-8), falling back to WM_NAME, and compared as UTF-8 bytes, so the
result does not depend on the locale (LANG=C works).

Exit status: 0 success, 1 not found / cannot close, 2 usage, 3 no display.
"""

import ctypes
import ctypes.util
import os
import select
import subprocess
import sys
import time

Window = ctypes.c_ulong
Atom = ctypes.c_ulong

IS_VIEWABLE = 2
CLIENT_MESSAGE = 33
ANY_PROPERTY_TYPE = 0
XA_STRING = 31


class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", Window),
        ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p),
    ]


class XClientMessageData(ctypes.Union):
    _fields_ = [("b", ctypes.c_char * 20), ("s", ctypes.c_short * 10),
                ("l", ctypes.c_long * 5)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
        ("window", Window), ("message_type", Atom), ("format", ctypes.c_int),
        ("data", XClientMessageData),
    ]


class XMapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
        ("event", Window), ("window", Window), ("override_redirect", ctypes.c_int),
    ]


class XConfigureEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
        ("event", Window), ("window", Window),
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("above", Window),
        ("override_redirect", ctypes.c_int),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent),
                ("xmap", XMapEvent), ("xconfigure", XConfigureEvent),
                ("pad", ctypes.c_long * 24)]


MAP_NOTIFY = 19
CONFIGURE_NOTIFY = 22
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


def load_xlib():
    name = ctypes.util.find_library("X11") or "libX11.so.6"
    try:
        x = ctypes.CDLL(name)
    except OSError:
        x = ctypes.CDLL("libX11.so.6")
    dpy_p = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XOpenDisplay.restype = dpy_p
    x.XCloseDisplay.argtypes = [dpy_p]
    x.XDefaultRootWindow.argtypes = [dpy_p]
    x.XDefaultRootWindow.restype = Window
    x.XInternAtom.argtypes = [dpy_p, ctypes.c_char_p, ctypes.c_int]
    x.XInternAtom.restype = Atom
    x.XQueryTree.argtypes = [dpy_p, Window, ctypes.POINTER(Window),
                             ctypes.POINTER(Window),
                             ctypes.POINTER(ctypes.POINTER(Window)),
                             ctypes.POINTER(ctypes.c_uint)]
    x.XQueryTree.restype = ctypes.c_int
    x.XGetWindowAttributes.argtypes = [dpy_p, Window,
                                       ctypes.POINTER(XWindowAttributes)]
    x.XGetWindowAttributes.restype = ctypes.c_int
    x.XGetWindowProperty.argtypes = [
        dpy_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, Atom,
        ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_void_p)]
    x.XGetWindowProperty.restype = ctypes.c_int
    x.XSendEvent.argtypes = [dpy_p, Window, ctypes.c_int, ctypes.c_long,
                             ctypes.POINTER(XEvent)]
    x.XSendEvent.restype = ctypes.c_int
    x.XSync.argtypes = [dpy_p, ctypes.c_int]
    x.XSelectInput.argtypes = [dpy_p, Window, ctypes.c_long]
    x.XPending.argtypes = [dpy_p]
    x.XNextEvent.argtypes = [dpy_p, ctypes.POINTER(XEvent)]
    x.XConnectionNumber.argtypes = [dpy_p]
    x.XTranslateCoordinates.argtypes = [
        dpy_p, Window, Window, ctypes.c_int, ctypes.c_int,
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
        ctypes.POINTER(Window)]
    x.XDisplayWidth.argtypes = [dpy_p, ctypes.c_int]
    x.XDisplayHeight.argtypes = [dpy_p, ctypes.c_int]
    x.XFree.argtypes = [ctypes.c_void_p]
    return x


# Windows may vanish between listing and examining them; the default Xlib
# error handler would terminate the process, so record errors instead.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_errors = []


@ERROR_HANDLER
def _on_x_error(_dpy, _event):
    _errors.append(1)
    return 0


class Display:
    def __init__(self, name=None):
        self.x = load_xlib()
        self.x.XSetErrorHandler.argtypes = [ERROR_HANDLER]
        self.x.XSetErrorHandler.restype = ctypes.c_void_p
        self.x.XSetErrorHandler(_on_x_error)
        if name is None:
            name = os.environ.get("DISPLAY", "")
        self.dpy = self.x.XOpenDisplay(name.encode() if name else None)
        if not self.dpy:
            sys.stderr.write("xclose: cannot open display '%s'\n" % name)
            sys.exit(3)
        self.root = self.x.XDefaultRootWindow(self.dpy)

    def atom(self, name):
        return self.x.XInternAtom(self.dpy, name.encode(), 0)

    def get_property(self, win, prop):
        """Return (type_atom, format, raw bytes) or None."""
        actual_type = Atom()
        actual_format = ctypes.c_int()
        nitems = ctypes.c_ulong()
        after = ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = self.x.XGetWindowProperty(
            self.dpy, win, prop, 0, 1 << 16, 0, ANY_PROPERTY_TYPE,
            ctypes.byref(actual_type), ctypes.byref(actual_format),
            ctypes.byref(nitems), ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data.value:
            return None
        try:
            fmt = actual_format.value
            # Xlib returns 32-bit items as C longs.
            unit = {8: 1, 16: ctypes.sizeof(ctypes.c_short),
                    32: ctypes.sizeof(ctypes.c_long)}.get(fmt, 1)
            raw = ctypes.string_at(data.value, nitems.value * unit)
        finally:
            self.x.XFree(data)
        return actual_type.value, fmt, raw

    def title(self, win):
        """Window title as UTF-8 bytes, or None if it has none."""
        prop = self.get_property(win, self.atom("_NET_WM_NAME"))
        if prop and prop[1] == 8:
            return prop[2]
        prop = self.get_property(win, self.atom("WM_NAME"))
        if prop and prop[1] == 8:
            kind, _, raw = prop
            if kind == XA_STRING:
                return raw.decode("latin-1").encode("utf-8")
            return raw
        return None

    def tree(self, win):
        """(parent, children) of the window, or None when it is gone."""
        root = Window()
        parent = Window()
        kids = ctypes.POINTER(Window)()
        count = ctypes.c_uint()
        if not self.x.XQueryTree(self.dpy, win, ctypes.byref(root),
                                 ctypes.byref(parent), ctypes.byref(kids),
                                 ctypes.byref(count)):
            return None
        result = [kids[i] for i in range(count.value)]
        if kids:
            self.x.XFree(kids)
        return parent.value, result

    def children(self, win):
        found = self.tree(win)
        return found[1] if found else []

    def viewable_top_levels(self):
        """(window, title) for mapped, non-override-redirect windows that
        carry a title, searched from the root down (under a reparenting
        window manager the client sits inside a frame)."""
        found = []
        pending = list(self.children(self.root))
        while pending:
            win = pending.pop(0)
            attrs = XWindowAttributes()
            if not self.x.XGetWindowAttributes(self.dpy, win,
                                               ctypes.byref(attrs)):
                continue
            if attrs.map_state != IS_VIEWABLE or attrs.override_redirect:
                continue
            title = self.title(win)
            if title is not None:
                found.append((win, title))
            else:
                pending.extend(self.children(win))
        return found

    def cardinals(self, win, name):
        prop = self.get_property(win, self.atom(name))
        if prop is None or prop[1] != 32:
            return []
        count = len(prop[2]) // ctypes.sizeof(ctypes.c_long)
        return list((ctypes.c_ulong * count).from_buffer_copy(prop[2]))

    def wm_name(self):
        """The running window manager's name, or None on a bare server."""
        check = self.cardinals(self.root, "_NET_SUPPORTING_WM_CHECK")
        if not check:
            return None
        del _errors[:]
        prop = self.get_property(check[0], self.atom("_NET_WM_NAME"))
        if _errors or prop is None:
            return None
        return prop[2].decode("utf-8", "replace")

    def top(self, win):
        """The child of the root that holds win: its frame, or itself."""
        while True:
            found = self.tree(win)
            up = found[0] if found else None
            if up is None or up == self.root or up == 0:
                return win
            win = up

    def frame(self, win):
        """(x, y, w, h) of the window as the player sees it: the client
        area where it is on screen, grown by the frame the window manager
        says it drew (_NET_FRAME_EXTENTS: left, right, top, bottom)."""
        attrs = XWindowAttributes()
        if not self.x.XGetWindowAttributes(self.dpy, win, ctypes.byref(attrs)):
            return None
        x = ctypes.c_int()
        y = ctypes.c_int()
        child = Window()
        self.x.XTranslateCoordinates(self.dpy, win, self.root, 0, 0,
                                     ctypes.byref(x), ctypes.byref(y),
                                     ctypes.byref(child))
        extents = self.cardinals(win, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
        left, right, top, bottom = extents[:4]
        return (x.value - left, y.value - top, attrs.width + left + right,
                attrs.height + top + bottom)

    def watch(self, seconds):
        """Map and move notices of the root's children, one a line."""
        import select
        import time
        self.x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XSync(self.dpy, 0)
        out(b"ready")
        fd = self.x.XConnectionNumber(self.dpy)
        deadline = time.monotonic() + seconds
        ev = XEvent()
        while time.monotonic() < deadline:
            if not self.x.XPending(self.dpy):
                select.select([fd], [], [], 0.1)
                continue
            self.x.XNextEvent(self.dpy, ctypes.byref(ev))
            if ev.type == MAP_NOTIFY and ev.xmap.event == self.root:
                win = ev.xmap.window
                pos = self.frame_position(win)
                if pos is not None:
                    out(b"map 0x%x %d %d" % (win, pos[0], pos[1]))
            elif ev.type == CONFIGURE_NOTIFY and ev.xconfigure.event == self.root:
                c = ev.xconfigure
                out(b"move 0x%x %d %d" % (c.window, c.x, c.y))

    def frame_position(self, win):
        attrs = XWindowAttributes()
        del _errors[:]
        if not self.x.XGetWindowAttributes(self.dpy, win, ctypes.byref(attrs)) or _errors:
            return None
        return attrs.x, attrs.y

    def close(self, win):
        protocols = self.atom("WM_PROTOCOLS")
        delete = self.atom("WM_DELETE_WINDOW")
        prop = self.get_property(win, protocols)
        if prop is None:
            return "window 0x%x has no WM_PROTOCOLS (gone?)" % win
        count = len(prop[2]) // ctypes.sizeof(ctypes.c_long)
        atoms = (ctypes.c_ulong * count).from_buffer_copy(prop[2])
        if delete not in list(atoms):
            return "window 0x%x does not accept WM_DELETE_WINDOW" % win
        ev = XEvent()
        ev.xclient.type = CLIENT_MESSAGE
        ev.xclient.send_event = 1
        ev.xclient.display = self.dpy
        ev.xclient.window = win
        ev.xclient.message_type = protocols
        ev.xclient.format = 32
        ev.xclient.data.l[0] = delete
        ev.xclient.data.l[1] = 0  # CurrentTime
        del _errors[:]
        ok = self.x.XSendEvent(self.dpy, win, 0, 0, ctypes.byref(ev))
        self.x.XSync(self.dpy, 0)
        if not ok or _errors:
            return "sending WM_DELETE_WINDOW to 0x%x failed" % win
        return None


def start_xvfb(screen="1280x1024x24"):
    """A private Xvfb on a display number of its own choosing: (process, ":N")."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp",
                             "-noreset"], pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    deadline = time.monotonic() + 10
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
        raise SystemExit("xclose: could not start Xvfb")
    return xvfb, ":" + number.decode().strip()


def out(line):
    sys.stdout.buffer.write(line + b"\n")
    sys.stdout.buffer.flush()


def window_id(text):
    """The window id given on the command line, or None after saying why."""
    try:
        return int(text, 0)
    except ValueError:
        sys.stderr.write("xclose: bad window id '%s'\n" % text)
        return None


def main(argv):
    if len(argv) == 3 and argv[1] == "find":
        wanted = os.fsencode(argv[2])
        d = Display()
        hits = [w for w, t in d.viewable_top_levels() if t == wanted]
        for w in hits:
            out(b"0x%x" % w)
        return 0 if hits else 1
    if len(argv) == 2 and argv[1] == "titles":
        d = Display()
        for _w, t in d.viewable_top_levels():
            out(t)
        return 0
    if len(argv) == 3 and argv[1] == "close":
        win = window_id(argv[2])
        if win is None:
            return 2
        d = Display()
        problem = d.close(win)
        if problem:
            sys.stderr.write("xclose: %s\n" % problem)
            return 1
        return 0
    if len(argv) == 2 and argv[1] == "wm":
        name = Display().wm_name()
        if name is None:
            return 1
        out(name.encode("utf-8"))
        return 0
    if len(argv) == 3 and argv[1] in ("frame", "top"):
        win = window_id(argv[2])
        if win is None:
            return 2
        d = Display()
        if argv[1] == "top":
            out(b"0x%x" % d.top(win))
            return 0
        rect = d.frame(win)
        if rect is None:
            sys.stderr.write("xclose: window 0x%x is gone\n" % win)
            return 1
        out(b"%d %d %d %d %d %d" % (rect + (d.x.XDisplayWidth(d.dpy, 0),
                                            d.x.XDisplayHeight(d.dpy, 0))))
        return 0
    if len(argv) == 3 and argv[1] == "watch":
        Display().watch(float(argv[2]))
        return 0
    sys.stderr.write("usage: xclose.py find TITLE | titles | close WINID | wm"
                     " | frame WINID | top WINID | watch SECONDS\n")
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
