#!/usr/bin/python3
"""Tiny X11 helper for tools/ci/smoke-x11.sh (Debian's python3-xlib).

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

The display is taken from $DISPLAY.  Titles are read from _NET_WM_NAME
(UTF-8), falling back to WM_NAME, and compared as UTF-8 bytes, so the
result does not depend on the locale (LANG=C works).

Exit status: 0 success, 1 not found / cannot close, 2 usage, 3 no display.
"""

import os
import select
import sys
import time

from Xlib import X, Xatom, display, error
from Xlib.protocol import event


class Display:
    def __init__(self, name=None):
        if name is None:
            name = os.environ.get("DISPLAY", "")
        try:
            self.d = display.Display(name or None)
        except (error.DisplayError, error.ConnectionClosedError) as e:
            sys.stderr.write("xclose: cannot open display '%s' (%s)\n" % (name, e))
            sys.exit(3)
        # Windows may vanish between listing and examining them; an error of
        # a request without a reply is recorded, not printed.
        self.errors = []
        self.d.set_error_handler(lambda err, request: self.errors.append(err))
        self.screen = self.d.screen()
        self.root = self.screen.root

    def atom(self, name):
        return self.d.intern_atom(name)

    def window(self, win):
        return self.d.create_resource_object("window", win)

    def get_property(self, win, prop, longest=1 << 16):
        """Return (type_atom, format, value) or None: value is bytes for
        8-bit items and a list of numbers otherwise."""
        try:
            found = self.window(win).get_property(prop, X.AnyPropertyType, 0, longest)
        except error.XError:
            return None
        if found is None or found.format == 0:
            return None
        value = found.value
        if found.format == 8:
            value = value if isinstance(value, bytes) else bytes(value, "latin-1")
        else:
            value = list(value)
        return found.property_type, found.format, value

    def title(self, win):
        """Window title as UTF-8 bytes, or None if it has none."""
        prop = self.get_property(win, self.atom("_NET_WM_NAME"))
        if prop and prop[1] == 8:
            return prop[2]
        prop = self.get_property(win, Xatom.WM_NAME)
        if prop and prop[1] == 8:
            kind, _, raw = prop
            if kind == Xatom.STRING:
                return raw.decode("latin-1").encode("utf-8")
            return raw
        return None

    def tree(self, win):
        """(parent, children) of the window, or None when it is gone."""
        try:
            found = self.window(win).query_tree()
        except error.XError:
            return None
        # The root's parent is none, given as 0.
        parent = getattr(found.parent, "id", found.parent)
        return parent, [child.id for child in found.children]

    def children(self, win):
        found = self.tree(win)
        return found[1] if found else []

    def viewable_top_levels(self):
        """(window, title) for mapped, non-override-redirect windows that
        carry a title, searched from the root down (under a reparenting
        window manager the client sits inside a frame)."""
        found = []
        pending = list(self.children(self.root.id))
        while pending:
            win = pending.pop(0)
            try:
                attrs = self.window(win).get_attributes()
            except error.XError:
                continue
            if attrs.map_state != X.IsViewable or attrs.override_redirect:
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
        return prop[2]

    def wm_name(self):
        """The running window manager's name, or None on a bare server."""
        check = self.cardinals(self.root.id, "_NET_SUPPORTING_WM_CHECK")
        if not check:
            return None
        prop = self.get_property(check[0], self.atom("_NET_WM_NAME"))
        if prop is None or prop[1] != 8:
            return None
        return prop[2].decode("utf-8", "replace")

    def top(self, win):
        """The child of the root that holds win: its frame, or itself."""
        while True:
            found = self.tree(win)
            up = found[0] if found else None
            if up is None or up == self.root.id or up == 0:
                return win
            win = up

    def frame(self, win):
        """(x, y, w, h) of the window as the player sees it: the client
        area where it is on screen, grown by the frame the window manager
        says it drew (_NET_FRAME_EXTENTS: left, right, top, bottom)."""
        try:
            size = self.window(win).get_geometry()
            where = self.root.translate_coords(self.window(win), 0, 0)
        except error.XError:
            return None
        extents = self.cardinals(win, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
        left, right, top, bottom = extents[:4]
        return (where.x - left, where.y - top, size.width + left + right,
                size.height + top + bottom)

    def screen_size(self):
        return self.screen.width_in_pixels, self.screen.height_in_pixels

    def watch(self, seconds):
        """Map and move notices of the root's children, one a line."""
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.sync()
        out(b"ready")
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not self.d.pending_events():
                select.select([self.d], [], [], 0.1)
                continue
            ev = self.d.next_event()
            if ev.type == X.MapNotify and ev.event.id == self.root.id:
                win = ev.window.id
                pos = self.frame_position(win)
                if pos is not None:
                    out(b"map 0x%x %d %d" % (win, pos[0], pos[1]))
            elif ev.type == X.ConfigureNotify and ev.event.id == self.root.id:
                out(b"move 0x%x %d %d" % (ev.window.id, ev.x, ev.y))

    def frame_position(self, win):
        try:
            where = self.window(win).get_geometry()
        except error.XError:
            return None
        return where.x, where.y

    def close(self, win):
        protocols = self.atom("WM_PROTOCOLS")
        delete = self.atom("WM_DELETE_WINDOW")
        prop = self.get_property(win, protocols)
        if prop is None:
            return "window 0x%x has no WM_PROTOCOLS (gone?)" % win
        if delete not in prop[2]:
            return "window 0x%x does not accept WM_DELETE_WINDOW" % win
        message = event.ClientMessage(window=self.window(win), client_type=protocols,
                                      data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        del self.errors[:]
        self.window(win).send_event(message, event_mask=0)
        self.d.sync()
        if self.errors:
            return "sending WM_DELETE_WINDOW to 0x%x failed" % win
        return None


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
        out(b"%d %d %d %d %d %d" % (rect + d.screen_size()))
        return 0
    if len(argv) == 3 and argv[1] == "watch":
        Display().watch(float(argv[2]))
        return 0
    sys.stderr.write("usage: xclose.py find TITLE | titles | close WINID | wm"
                     " | frame WINID | top WINID | watch SECONDS\n")
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
