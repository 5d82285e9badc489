#!/usr/bin/python3
"""The real Settings program worked from the keyboard alone and heard through
a real screen reader: Orca, in a private X server under openbox, with a
session bus, an accessibility bus and a speech server of its own whose sound
goes nowhere.

What Orca says is what it sends to the speech server; its debug output
records each utterance as a "SPEECH OUTPUT" line. Orca writes that output
through a buffer that it empties only line by line on a terminal, so the
test hands it a terminal of its own (a pseudo-terminal) and reads each line
as it is written.

Run by ctest with the program's path in SETTINGS_BINARY. Orca, the buses and
the speech server serve the whole run, as they serve a desktop session; each
test starts the program afresh. Where Orca cannot run, the test fails and
says why.
"""

import os
import re
import shutil
import subprocess
import sys
import threading
import time
import tty
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_test  # noqa: E402  (the session: X server, openbox, session bus)
from atspi_test import COMPUTER, INSTRUCTIONS, PATIENCE, Session, stop, wait_for  # noqa: E402

SETTINGS = atspi_test.SETTINGS
# What Orca says once it has started and reads the desktop.
READY = "Screen reader on."
# One utterance in Orca's debug output: the text, then the voice it went in.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'\s*[\[{]")
# A key is held as a hand holds it: the accessibility registry watches the
# keyboard for the reader, and a chord pressed and released within the same
# instant reaches the program as something else (Alt+S would open the menu
# and close it again).
KEY_HOLD = 0.1
SPEECH_SERVER_CONFIG = """AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
LogDir "{dir}"
"""
# libao's null driver: the speech server plays into it, and nothing sounds.
NO_SOUND = "default_driver=null\n"

# What the Base Address window says of its address box as it opens.
BASE_ADDRESS_FOCUSED = ("Base address (hexadecimal) text", "200")

pyatspi = None


class Reader:
    """Orca and its speech server, started in the session's environment."""

    def __init__(self, session):
        self.session = session
        self.said = []
        self.lock = threading.Lock()
        missing = [p for p in ("orca", "speech-dispatcher") if not shutil.which(p)]
        if missing:
            raise RuntimeError(f"not installed: {', '.join(missing)} (tools/install-deps.sh installs them)")
        home = os.path.join(session.dir, "home")
        config = os.path.join(session.dir, "config")
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        os.makedirs(os.path.join(home, "orca"))
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as f:
            f.write(SPEECH_SERVER_CONFIG.format(dir=session.dir))
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write(NO_SOUND)
        # Orca and the speech server keep their settings and sockets in the
        # session's folders, never the user's.
        session.env.update(HOME=home, XDG_CONFIG_HOME=config)
        socket = os.path.join(session.dir, "speech-dispatcher", "speechd.sock")
        os.makedirs(os.path.dirname(socket))
        self.server = session._start(["speech-dispatcher", "--run-single", "--timeout", "0",
                                      "--config-dir", os.path.join(config, "speech-dispatcher"),
                                      "--socket-path", socket], "speechd.log")
        wait_for(lambda: self.server.poll() is not None or os.path.exists(socket), "the speech server's socket")
        if self.server.poll() is not None:
            raise RuntimeError(f"the speech server did not start: {session.log('speech-dispatcher.log')}")
        session.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket

        # The terminal's far end stays open here as long as Orca may write
        # to it: with no process holding it, reading the near end fails.
        self.terminal, self.far_end = os.openpty()
        tty.setraw(self.far_end)
        threading.Thread(target=self._listen, daemon=True).start()
        self.orca = session._start(["orca", "--replace", "--disable", "braille",
                                    "--user-prefs", os.path.join(home, "orca"),
                                    "--debug-file", os.ttyname(self.far_end)], "orca.log")
        wait_for(lambda: self.orca.poll() is not None or self.heard_since(0, READY),
                 "Orca to say it is on")
        if self.orca.poll() is not None:
            raise RuntimeError(f"Orca ended at start: {session.log('orca.log')}")

    def _listen(self):
        pending = b""
        # All of it is kept beside the other logs, for a failure's reader.
        kept = open(os.path.join(self.session.dir, "orca.debug"), "wb")
        while True:
            try:
                chunk = os.read(self.terminal, 1 << 16)
            except OSError:  # the test has closed the terminal
                kept.close()
                return
            if not chunk:
                return
            kept.write(chunk)
            *lines, pending = (pending + chunk).split(b"\n")
            for line in lines:
                found = UTTERANCE.search(line.decode(errors="replace"))
                if found:
                    with self.lock:
                        self.said.append(found.group(1))

    def mark(self):
        with self.lock:
            return len(self.said)

    def since(self, mark):
        with self.lock:
            return self.said[mark:]

    def heard_since(self, mark, *phrases):
        """Whether each phrase was said since mark, in this order (two may
        come in one utterance)."""
        heard = "\n".join(self.since(mark))
        position = 0
        for phrase in phrases:
            position = heard.find(phrase, position)
            if position < 0:
                return False
            position += len(phrase)
        return True

    def close(self):
        stop(self.orca)
        stop(self.server)
        os.close(self.far_end)
        os.close(self.terminal)


class HeardThroughOrca(unittest.TestCase):
    session = None
    reader = None
    failed = False

    @classmethod
    def setUpClass(cls):
        global pyatspi
        cls.session = Session()
        try:
            cls.reader = Reader(cls.session)
            os.environ.update({k: cls.session.env[k]
                               for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})
            os.environ.pop("AT_SPI_BUS_ADDRESS", None)
            import pyatspi as bindings
            from gi.repository import GLib
            pyatspi = atspi_test.pyatspi = bindings
            atspi_test.GLib = GLib
            cls.desktop = pyatspi.Registry.getDesktop(0)
        except BaseException:
            if cls.reader:
                cls.reader.close()
            cls.session.close(keep=True)
            print("kept: " + cls.session.dir, file=sys.stderr)
            raise

    @classmethod
    def tearDownClass(cls):
        cls.reader.close()
        cls.session.close(keep=cls.failed)

    def setUp(self):
        # Started as from a desktop where a screen reader runs: the program
        # turns to its readers because the reader said it is there.
        env = dict(self.session.env, SETTINGS_PROC_DIR=COMPUTER)
        with open(os.path.join(self.session.dir, "program.log"), "ab") as out:
            self.program = subprocess.Popen([SETTINGS], env=env, stdin=subprocess.DEVNULL, stdout=out,
                                            stderr=subprocess.STDOUT, start_new_session=True)
        self.app = wait_for(self._own_application, "the program on the accessibility bus")
        wait_for(lambda: self.reader.heard_since(self.started, INSTRUCTIONS), "Orca to say the instructions came up")
        # Put away with the window manager's close chord: the main window,
        # with the menu, has the keys then.
        self.chord("alt", "F4")
        wait_for(lambda: self.active_window() == "Setup", "the main window to have the keys")

    def tearDown(self):
        try:
            self.chord("ctrl", "q")
            status = self.program.wait(PATIENCE)
        except Exception as error:  # the program no longer answers
            status = f"not ended by Ctrl+Q: {error}"
        stop(self.program)
        result = self._outcome.result
        # A failed subtest is reported under a test of its own.
        if any(getattr(test, "test_case", test) is self for test, _ in result.failures + result.errors):
            type(self).failed = True
            print("\n--- Orca said ---\n" + "\n".join(self.reader.since(self.started)), file=sys.stderr)
            print("--- program output ---\n" + self.session.log("program.log"), file=sys.stderr)
            print("kept: " + self.session.dir, file=sys.stderr)
        self.assertEqual(status, 0, "the program's exit")

    def run(self, result=None):
        self.started = self.reader.mark() if self.reader else 0
        return super().run(result)

    # ---- the keyboard ------------------------------------------------------

    def keys(self, *names):
        for name in names:
            self.session.run(["xdotool", "keydown", name])
            time.sleep(KEY_HOLD)
            self.session.run(["xdotool", "keyup", name])
            time.sleep(KEY_HOLD)

    def chord(self, modifier, name):
        self.session.run(["xdotool", "keydown", modifier])
        time.sleep(KEY_HOLD)
        self.keys(name)
        self.session.run(["xdotool", "keyup", modifier])
        time.sleep(KEY_HOLD)

    # ---- what the desktop shows --------------------------------------------

    def _own_application(self):
        for app in self.desktop:
            if app is not None and app.get_process_id() == self.program.pid:
                return app
        return None

    def active_window(self):
        for i in range(self.app.childCount):
            window = self.app.getChildAtIndex(i)
            if window is not None:
                window.clearCache()
                if window.getState().contains(pyatspi.STATE_ACTIVE):
                    return window.name
        return None

    def menu_open(self):
        for i in range(self.app.childCount):
            window = self.app.getChildAtIndex(i)
            if window is not None and window.getRoleName() == "frame" and window.name == "Setup":
                return any(a.getRoleName() == "menu item" and a.name == "Base Address"
                           and fresh_states(a) >= {"showing"} for a in atspi_test.walk(window))
        return False

    # ---- what Orca says ----------------------------------------------------

    def hear(self, since, *phrases):
        """Waits until Orca has said each phrase, in this order, since the mark."""
        try:
            wait_for(lambda: self.reader.heard_since(since, *phrases), f"Orca to say {phrases}")
        except AssertionError as waited:
            raise AssertionError(f"{waited}; it said {self.reader.since(since)}") from None

    def open_from_the_settings_menu(self, entries_down, caption, *focused):
        """Opens a window from the Settings menu and waits until Orca has said
        its caption and then what has the focus in it."""
        said = self.reader.mark()
        self.chord("alt", "s")
        wait_for(self.menu_open, "the Settings menu to open")
        self.keys(*["Down"] * entries_down, "Return")
        wait_for(lambda: self.active_window() == caption, f"the {caption} window to have the keys")
        self.hear(said, f"{caption} dialog", *focused)

    # ---- the tests -----------------------------------------------------------

    def test_each_window_opened_from_the_menu_says_its_caption_and_the_focused_control(self):
        for entries_down, caption, focused in ((0, "Base Address", BASE_ADDRESS_FOCUSED),
                                               (1, "IRQ Level", ("IRQ level", "None")),
                                               (2, "Manual Filter Selection", ("Filter 1 check box", "not checked"))):
            with self.subTest(caption):
                self.open_from_the_settings_menu(entries_down, caption, *focused)
                # Esc is the window's Done: the main window, and its menu,
                # have the keys again.
                self.keys("Escape")
                wait_for(lambda: self.active_window() == "Setup", "the main window to have the keys again")

    def test_an_address_entered_is_said_with_its_correction_or_whether_it_is_free(self):
        self.open_from_the_settings_menu(0, "Base Address", *BASE_ADDRESS_FOCUSED)
        for typed, sentence in (("123", "123 is not a multiple of 4: set to 120"),
                                ("300", "300\u2013303 is free on this computer"),
                                ("378", "378\u201337B is used by parport0 on this computer")):
            with self.subTest(typed):
                said = self.reader.mark()
                self.chord("ctrl", "a")
                self.keys(*typed, "Return")
                self.hear(said, sentence)

    def test_space_on_a_marked_lever_says_its_new_state_and_the_new_address(self):
        self.open_from_the_settings_menu(0, "Base Address", *BASE_ADDRESS_FOCUSED)
        said = self.reader.mark()
        self.keys("Tab")
        self.hear(said, "Address switch, Address line A9: OFF image", "Address switch for 200")
        said = self.reader.mark()
        self.keys("Right")
        self.hear(said, "Address line A8: ON")
        said = self.reader.mark()
        self.keys("space")
        self.hear(said, "Address line A8: OFF")
        self.hear(said, "300\u2013303 is free on this computer")


def fresh_states(accessible):
    accessible.clearCache()
    return atspi_test.states(accessible)


if __name__ == "__main__":
    if not SETTINGS:
        sys.exit("SETTINGS_BINARY names the program to read")
    unittest.main(verbosity=2, warnings="ignore")
