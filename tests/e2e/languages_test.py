#!/usr/bin/python3
"""The real program in German and in French, as the desktop's language
chooses it, read over AT-SPI in a private X server under openbox: its menus,
the instructions, each set-up window's caption, a correction and whether an
address is free, all in that language; and without a window, --help and the
settings sheet.

What each text must read is taken from the translation files, so that a
translation mended there needs no change here; that every entry is
translated at all, the rules test checks.
"""

import os
import re
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

import atspi_test  # noqa: F401  (the session: X server, openbox, session bus)
from atspi_test import COMPUTER, PATIENCE, SETTINGS, ScreenReaderCase, fresh, states, wait_for
from atspi_test import tearDownModule  # noqa: F401  (ends the one session of the run)

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")


def translations(code):
    """source -> translation, whatever the context (a text translated in two
    contexts the same way in this program's files)."""
    table = {}
    root = ElementTree.parse(os.path.join(TRANSLATIONS, f"settings_{code}.ts")).getroot()
    for context in root.iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = translation.findall("numerusform")
            table[message.findtext("source")] = forms[0].text if forms else translation.text
    return table


def unmnemonic(text):
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


class InTheDesktopsLanguage:
    """The tests, for a class that sets code and language."""
    code = ""

    @classmethod
    def setUpClass(cls):
        cls.words = translations(cls.code)
        cls.main_title = cls.word("Setup")
        cls.instructions = cls.word("Instructions for Settings utility")
        cls.exit_item = unmnemonic(cls.word("&Exit"))
        super().setUpClass()

    @classmethod
    def word(cls, source):
        translated = cls.words.get(source)
        if not translated:
            raise AssertionError(f"settings_{cls.code}.ts has no translation of {source!r}")
        return translated

    def test_menus_windows_and_sentences_are_in_the_language(self):
        main = self.window(self.main_title)
        self.assertIsNotNone(main)
        for entry in ("&File", "&Save Settings Sheet...", "&Print...", "Print Pre&view...", "&Help",
                      "H&ow to use this program", "&Technical Support", "&About", "&Settings"):
            self.assertIsNotNone(self.find("menu item", unmnemonic(self.word(entry))) or
                                 self.find("menu", unmnemonic(self.word(entry))),
                                 f"no menu entry {self.word(entry)!r}")
        # Each set-up window opened from its circle, under its caption, and
        # closed with Done.
        for title in ("&Base Address", "&IRQ Level", "Manual &Filter Selection"):
            name = unmnemonic(self.word(title))
            circle = self.find("push button", name, main)
            self.assertIsNotNone(circle, f"no circle {name!r}")
            self.press(circle)
            popup = wait_for(lambda: self.window(name, "dialog"), f"the window {name!r}")
            self.press(self.find("push button", self.word("Done"), popup))
            wait_for(lambda: not self.window(name), f"Done to close the window {name!r}")

        # A correction, then what the address meets on this computer, in the
        # status line.
        self.listen("object:property-change:accessible-name")
        name = unmnemonic(self.word("&Base Address"))
        self.press(self.find("push button", name, main))
        popup = wait_for(lambda: self.window(name, "dialog"), f"the window {name!r}")
        box = self.find("text", self.word("Base address (hexadecimal)"), popup)
        self.assertIsNotNone(box)
        wait_for(lambda: "focused" in states(fresh(box)), "the focus in the address box")
        status = self.find_all("status bar", popup)[0]
        self.session.run(["xdotool", "key", "--delay", "50", "ctrl+a", "3", "7", "a", "Return"])
        self.named(status, self.filled("%1 is not a multiple of %2: set to %3", "37A", "4", "378"))
        self.session.run(["xdotool", "key", "End"])
        self.named(status, self.filled("%1 is used by %2 on this computer", "378\u201337B", "parport0"))

    @classmethod
    def filled(cls, source, *values):
        """The translation of source with its placeholders filled, as QString::arg fills them."""
        text = cls.word(source)
        for number, value in enumerate(values, start=1):
            text = text.replace(f"%{number}", value)
        return text

    def run_without_window(self, *arguments):
        env = dict(os.environ, **self.language, SETTINGS_PROC_DIR=COMPUTER)
        env.pop("DISPLAY", None)
        return subprocess.run([SETTINGS, *arguments], env=env, capture_output=True, text=True, timeout=PATIENCE)

    def test_help_and_the_sheet_are_in_the_language(self):
        result = self.run_without_window("--help")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(self.filled("Shows the %1 relay and input card and how to set its address switch,\n"
                                  "interrupt jumpers and filter switch.", "QRL-8"), result.stdout)
        with tempfile.TemporaryDirectory() as folder:
            sheet = os.path.join(folder, "sheet.pdf")
            result = self.run_without_window("--address", "300", "--irq", "5", "--sheet", sheet)
            self.assertEqual(result.returncode, 0, result.stderr)
            text = subprocess.run(["pdftotext", "-layout", sheet, "-"], capture_output=True, text=True,
                                  timeout=PATIENCE, check=True).stdout
        # The page's text as read back: a narrow or no-break space is a space.
        text = re.sub("[\u00a0\u202f]", " ", text)
        for words in (self.filled("%1 settings", "QRL-8"), self.filled("Base address: %1 (hexadecimal)", "300")):
            self.assertIn(re.sub("[\u00a0\u202f]", " ", words), text)


class InGerman(InTheDesktopsLanguage, ScreenReaderCase):
    code = "de"
    language = {"LANGUAGE": "de", "LANG": "de_DE.UTF-8"}


class InFrench(InTheDesktopsLanguage, ScreenReaderCase):
    code = "fr"
    language = {"LANGUAGE": "fr", "LANG": "fr_FR.UTF-8"}


if __name__ == "__main__":
    if not SETTINGS:
        raise SystemExit("SETTINGS_BINARY must name the program")
    unittest.main(verbosity=2)
