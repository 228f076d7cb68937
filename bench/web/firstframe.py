#!/usr/bin/python3
"""The browser build's download and first frame, beside the least Qt
Widgets program built the same way (bench/web/minimal.cpp).

    bench/web/firstframe.py --build build-web [--runs 7]

For each program: its files (JavaScript and WebAssembly) raw and gzipped,
and the median time from opening its page in a fresh headless Chromium to
the first frame with its window drawn, and that time over the least
program's. The fonts, shared by the four programs, are counted apart.
"""
import argparse
import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web"))
from chromium import Chromium, Picture, Site  # noqa: E402

# Around the windows: the page's screen, as Qt draws it.
PAGE = (0x33, 0x33, 0x33)


def sizes(site, names):
    raw = packed = 0
    for name in names:
        path = os.path.join(site, name + ".gz")
        packed += os.path.getsize(path)
        with gzip.open(path) as f:
            raw += len(f.read())
    return raw, packed


def drawn(browser, shot):
    """The time since the page's start (s) once its canvas shows a window:
    its loading note gone, and a part of the page in other colours than the
    page's own; else None."""
    now = browser.evaluate("(e => e && e.hidden && performance.now())(document.getElementById('wczytywanie'))")
    if not now:
        return None
    browser.screenshot(shot)
    picture = Picture(shot)
    step = 8
    other = sum(1 for y in range(0, picture.height, step) for x in range(0, picture.width, step)
                if picture.pixel(x, y) != PAGE)
    return now / 1000 if other * step * step > picture.width * picture.height // 50 else None


def first_frame(site, page, shot):
    """From the page's start to its first frame with a window, in a fresh
    browser (nothing cached)."""
    browser = Chromium()
    try:
        start = time.monotonic()
        browser.open(site.url + page)
        while True:
            seconds = drawn(browser, shot)
            if seconds:
                return seconds
            if time.monotonic() - start > 120:
                raise TimeoutError(page)
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build-web")
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    folder = tempfile.mkdtemp(prefix="fabro-web-bench-")
    try:
        shutil.copytree(os.path.join(args.build, "site"), folder, dirs_exist_ok=True)
        shutil.copytree(os.path.join(args.build, "bench", "web", "site"), folder, dirs_exist_ok=True)
        programs = [line.split("\t")[0] for line in open(os.path.join(args.build, "programs.txt"))]
        site = Site(folder)
        shot = os.path.join(folder, "shot.png")
        rows = []
        for program in ["minimal"] + programs:
            raw, packed = sizes(folder, [program + ".js", program + ".wasm"])
            times = [first_frame(site, program + ".html", shot) for _ in range(args.runs)]
            rows.append((program, raw, packed, statistics.median(times), min(times), max(times)))
        fonts = [os.path.join("fonts", f[:-3]) for f in sorted(os.listdir(os.path.join(folder, "fonts")))]
        # The fonts and icons every program's page loads beside it.
        font_raw, font_packed = sizes(folder, fonts)
        site.close()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    base = rows[0][3]
    print("| program | download raw | gzipped | first frame (median of %d) | range | over minimal |"
          % args.runs)
    print("|---|---|---|---|---|---|")
    for program, raw, packed, median, low, high in rows:
        print("| %s | %.1f MB | %.2f MB | %.2f s | %.2f–%.2f s | %.2fx |"
              % (program, raw / 1e6, packed / 1e6, median, low, high, median / base))
    print("| fonts (shared by the four) | %.1f MB | %.2f MB | | | |" % (font_raw / 1e6, font_packed / 1e6))


if __name__ == "__main__":
    main()
