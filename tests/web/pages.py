#!/usr/bin/python3
"""The game in a web browser, played in Debian's headless Chromium as a
player plays it: the start page, each program's first window, one path
through each program by mouse or keyboard, and the end of each program.

    tests/web/pages.py <site folder> [<folder for screenshots>]

Where a control is, and what it shows, the page learns from the program
(fabroWidgets()); the clicks and keys go to the page as a player's do.
"""
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web"))
from chromium import Chromium, Picture, Site  # noqa: E402

SITE = None
SHOTS = None
PROGRAMS = ["PROJECTFABRO2", "fabro2", "PROJECTFABRO", "FABRO"]
# The desktop's pictures of each program's first window
# (tools/dev/screenshots.sh); fabro2 starts as PROJECTFABRO2 does.
DESKTOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "screenshots")
FIRST_WINDOW = {"PROJECTFABRO2": "main-window.png", "fabro2": "main-window.png",
                "PROJECTFABRO": "projectfabro-main-window.png", "FABRO": "fabro-main-window.png"}
# The colour around the windows: the page's screen, as Qt draws it.
PAGE = (0x33, 0x33, 0x33)


class Game:
    """One program's page in a browser."""

    def __init__(self, browser, site, program):
        self.browser, self.program = browser, program
        browser.open(site.url + program + ".html")
        browser.wait_for("document.readyState === 'complete'")
        self.started_in = browser.wait_for(
            "!!(globalThis.fabroModule && fabroModule.fabroWidgets && "
            "JSON.parse(fabroModule.fabroWidgets()).some(w => w.frame))")

    def widgets(self):
        return json.loads(self.browser.evaluate("fabroModule.fabroWidgets()"))

    def windows(self):
        return [w for w in self.widgets() if "frame" in w]

    def find(self, name):
        found = [w for w in self.widgets() if w["name"] == name]
        return found[0] if found else None

    def wait(self, what, test, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            result = test()
            if result:
                return result
            if time.monotonic() > deadline:
                raise AssertionError("%s: %s, not within %d s; on screen: %s"
                                     % (self.program, what, timeout,
                                        [(w["name"], w["window"]) for w in self.widgets()]))
            time.sleep(0.05)

    def click(self, place):
        self.browser.click(place["x"] + place["width"] // 2, place["y"] + place["height"] // 2)

    def click_widget(self, name):
        w = self.wait(name + " on screen", lambda: self.find(name))
        self.click(w)

    def click_entry(self, owner, text):
        """Clicks the entry of a menu or list (owner: the widget's name, or
        its class for a menu) that shows text."""
        def entry():
            for w in self.widgets():
                if owner in (w["name"], w["class"]):
                    for item in w.get("items", []):
                        if item["text"].replace("&", "") == text:
                            return item
            return None
        self.click(self.wait("%s in %s" % (text, owner), entry))

    def shown(self):
        """The windows on screen, by name."""
        return sorted(w["name"] for w in self.windows())

    def close_window(self, name):
        """The close box at the right end of the window's title bar."""
        window = next(w for w in self.windows() if w["name"] == name)
        frame = window["frame"]
        bar = window["y"] - frame["y"]  # the title bar and the frame's top edge
        self.browser.click(frame["x"] + frame["width"] - bar // 2 - 2, frame["y"] + bar // 2)

    def ended(self):
        return self.browser.evaluate("!document.getElementById('koniec').hidden")


class GameInBrowser(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site(SITE)
        cls.browser = Chromium()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.site.close()

    def test_start_page_lists_every_program(self):
        self.browser.open(self.site.url)
        self.browser.wait_for("document.readyState === 'complete'")
        links = self.browser.evaluate(
            "[...document.querySelectorAll('main li a')].map(a => [a.getAttribute('href'), a.textContent])")
        self.assertEqual([href for href, _ in links], [p + ".html" for p in PROGRAMS])
        names = dict((href[:-5], text) for href, text in links)
        self.assertEqual(names["fabro2"], "fabro2 – samo okno główne")
        self.assertIn("gry o firmie odzieżowej",
                      self.browser.evaluate("document.querySelector('main').textContent"))

    def test_first_window(self):
        for program in PROGRAMS:
            with self.subTest(program=program):
                game = Game(self.browser, self.site, program)
                self.assertEqual(game.shown(), ["Form1"])
                main = game.windows()[0]
                # Every control lies inside its window, which lies on the page.
                for w in game.widgets():
                    if w["window"] == "FABRO" and "frame" not in w and w["width"] > 0:
                        self.assertGreaterEqual(w["x"], main["x"], w["name"])
                        self.assertLessEqual(w["x"] + w["width"], main["x"] + main["width"], w["name"])
                self.assertEqual(game.find("CMDFIRMA")["text"], "FIRMA")
                # The window is drawn: inside it, not the page's colour.
                shot = os.path.join(SHOTS, program + ".png")
                time.sleep(0.5)
                self.browser.screenshot(shot)
                picture = Picture(shot)
                firma = game.find("CMDFIRMA")
                self.assertNotEqual(picture.pixel(firma["x"] + 3, firma["y"] + firma["height"] // 2), PAGE)
                self.assertEqual(picture.pixel(2, picture.height - 3), PAGE)
                # As on the desktop, but for the edges of letters: pixels
                # apart by more than 15 % of the scale, at most 2 % of them.
                window = shot[:-4] + "-window.png"
                subprocess.run(["convert", shot, "-crop", "%(width)dx%(height)d+%(x)d+%(y)d" % main,
                                "+repage", window], check=True)
                desktop = os.path.join(DESKTOP, FIRST_WINDOW[program])
                compared = subprocess.run(["compare", "-metric", "AE", "-fuzz", "15%", window, desktop,
                                           "null:"], capture_output=True, text=True)
                self.assertIn(compared.returncode, (0, 1), compared.stderr)
                differing = float(compared.stderr.split()[0])
                self.assertLess(differing, 0.02 * main["width"] * main["height"],
                                "%s differs from %s" % (window, desktop))

    def test_company_menu(self):  # FABRO: FIRMA, then the warehouse
        game = Game(self.browser, self.site, "FABRO")
        game.click_widget("CMDFIRMA")
        menu = game.wait("the company menu", lambda: game.find("LISTMENUFIRMA"))
        self.assertEqual([i["text"] for i in menu["items"]][:2], ["1. EDYTOR PRODUKTÓW", "2. MAGAZYN"])
        game.click_entry("LISTMENUFIRMA", "2. MAGAZYN")
        game.wait("the warehouse list", lambda: game.find("LISTMAGAZYN1"))

    def test_order_window_and_back(self):  # PROJECTFABRO2
        game = Game(self.browser, self.site, "PROJECTFABRO2")
        game.click_widget("CMDFIRMA")
        game.click_entry("LISTMENUFIRMA", "6. ZAMÓWIENIA")
        game.click_entry("LISTMENUZAM", "2. KOSZULE")
        game.wait("the order window alone", lambda: game.shown() == ["frmzamowienie"])
        self.assertEqual(game.windows()[0]["window"], "Zamówienie")
        game.click_widget("CMDWROC")
        game.wait("the main window back, alone", lambda: game.shown() == ["Form1"])

    def test_file_window_and_its_operation(self):  # PROJECTFABRO: menu, "ładuj"
        game = Game(self.browser, self.site, "PROJECTFABRO")
        game.click_entry("QMenuBar", "menu")
        game.click_entry("QMenu", "ładuj")
        game.wait("the file window alone", lambda: game.shown() == ["Form2"])
        # The player's folder of the browser's file system, with its files.
        folders = game.wait("the folder list", lambda: game.find("Dir1"))
        self.assertTrue(any(i["text"] == "web_user" for i in folders.get("items", [])), folders)
        game.click_widget("Lblplikoperacja")
        game.wait("the main window back, alone", lambda: game.shown() == ["Form1"])

    def test_firm_renamed_by_keyboard(self):  # fabro2, Polish letters typed, then a double click
        game = Game(self.browser, self.site, "fabro2")
        game.click_widget("LBLNAZWAFIRMY")
        # The box that takes the name's place, clicked into, emptied by keys.
        box = game.wait("the name box", lambda: game.find("TXTNAZWAFIRMY"))
        game.click(box)
        self.browser.key("End", "End", 35)
        for _ in range(len(box["value"] or "")):
            self.browser.key("Backspace", "Backspace", 8)
        self.browser.type_text("Łódź Żółć")
        game.wait("the name typed", lambda: (game.find("TXTNAZWAFIRMY") or {}).get("value") == "Łódź Żółć")
        # A double click on the box takes the name.
        box = game.find("TXTNAZWAFIRMY")
        self.browser.double_click(box["x"] + box["width"] // 2, box["y"] + box["height"] // 2)
        game.wait("the new name shown", lambda: (game.find("LBLNAZWAFIRMY") or {}).get("text") == "Łódź Żółć")

    def test_closing_the_main_window_ends_the_program(self):
        for program in PROGRAMS:
            with self.subTest(program=program):
                game = Game(self.browser, self.site, program)
                game.close_window("Form1")
                game.wait("the page's note that the program ended", game.ended)
                self.assertIn("zakończył działanie",
                              self.browser.evaluate("document.getElementById('koniec').textContent"))
                # The note's button starts it again, in a new page.
                self.browser.evaluate("globalThis.endedPage = true; document.getElementById('od-nowa').click()")
                game.wait("its first window again", lambda: self._restarted(game))

    def _restarted(self, game):
        try:
            return (not self.browser.evaluate("!!globalThis.endedPage")
                    and self.browser.evaluate("!!(globalThis.fabroModule && fabroModule.fabroWidgets)")
                    and game.shown() == ["Form1"])
        except RuntimeError:  # between the two pages
            return False


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SITE = os.path.abspath(sys.argv[1])
    SHOTS = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else tempfile.mkdtemp()
    os.makedirs(SHOTS, exist_ok=True)
    unittest.main(argv=sys.argv[:1], verbosity=2)
