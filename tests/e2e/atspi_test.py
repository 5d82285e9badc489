#!/usr/bin/python3
"""The real Settings program read the way a screen reader reads it: over
AT-SPI, in a private X server under openbox with a session bus and an
accessibility bus of its own.

Run by ctest with the program's path in SETTINGS_BINARY. Each test starts the
program afresh; the X server, the window manager and the buses serve the whole
run, since a reader connects to one accessibility bus for its life.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# The program, and the reader, speak English to these tests, whatever this
# machine's language; a locale the machine may lack would stop the speech
# server.
for variable in [name for name in os.environ if name.startswith("LC_")]:
    del os.environ[variable]
os.environ.update(LANGUAGE="en", LANG="C.UTF-8")
SETTINGS = os.environ.get("SETTINGS_BINARY", "")
# The kernel tables of a desktop with a parallel port at 378 on IRQ 7, so that
# what the windows say of the computer is known whatever machine runs this.
COMPUTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "computers", "desktop-parport")
INSTRUCTIONS = "Instructions for Settings utility"
# How long anything the test waits for may take on a loaded machine.
PATIENCE = 30.0
# What each picture's description says last: how the keys work it.
SWITCH_KEYS = ". Left and Right mark a lever, Space flips it"
JUMPER_KEYS = ". Left and Right mark a jumper, Space closes or opens it"
POLL = 0.05
SCREEN_ATTEMPTS = 3

pyatspi = None  # imported once the reader's buses are known
GLib = None


class Session:
    """Xvfb, openbox and a session bus, each in a process group of its own."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="settings-atspi-")
        os.chmod(self.dir, 0o700)
        dropped = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR",
                   "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS")
        self.env = {k: v for k, v in os.environ.items() if k not in dropped}
        self.env["XDG_RUNTIME_DIR"] = self.dir
        self.children = []
        try:
            self._start_screen()
            self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_reporting(
                ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], "dbus.log")
        except BaseException:
            self.close(keep=True)
            raise

    def _start_screen(self):
        """An X server with openbox managing it. A server that another one,
        ending on this machine at the same time, has robbed of its display's
        socket cannot be reached: openbox then ends at once, and the test
        takes another server rather than fail for a neighbour's sake."""
        for _ in range(SCREEN_ATTEMPTS):
            display = self._start_reporting(
                ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], "xvfb.log")
            server = self.children[-1]
            self.env["DISPLAY"] = ":" + display
            manager = self._start(["openbox"], "openbox.log")
            wait_for(lambda: manager.poll() is not None
                     or "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]),
                     "openbox to take the screen")
            if manager.poll() is None:
                return
            for child in (manager, server):
                stop(child)
                self.children.remove(child)
        raise RuntimeError(f"no X server openbox could manage: {self.log('openbox.log')}")

    def _start(self, argv, log, **kwargs):
        with open(os.path.join(self.dir, log), "ab") as out:
            child = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL, stdout=out,
                                     stderr=subprocess.STDOUT, start_new_session=True, **kwargs)
        self.children.append(child)
        return child

    def _start_reporting(self, argv, log):
        """Starts a server that writes one line once it is ready on a pipe."""
        read_end, write_end = os.pipe()
        argv = [a.replace("{fd}", str(write_end)) for a in argv]
        child = self._start(argv, log, pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as ready:
            line = ready.readline().strip()
        if not line:
            raise RuntimeError(f"{argv[0]} did not start: {self.log(log)}")
        return line

    def run(self, argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=PATIENCE).stdout

    def start_program(self, language=None):
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SETTINGS_PROC_DIR=COMPUTER, **(language or {}))
        with open(os.path.join(self.dir, "program.log"), "ab") as out:
            return subprocess.Popen([SETTINGS], env=env, stdin=subprocess.DEVNULL, stdout=out,
                                    stderr=subprocess.STDOUT, start_new_session=True)

    def log(self, name):
        try:
            with open(os.path.join(self.dir, name), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def close(self, keep):
        # Last started first: the bus, whose services are its children, then
        # the window manager, then the X server.
        for child in reversed(self.children):
            stop(child)
        if not keep:
            shutil.rmtree(self.dir, ignore_errors=True)


def stop(child):
    if child.poll() is None:
        try:
            os.killpg(child.pid, signal.SIGTERM)
            child.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(child.pid, signal.SIGKILL)
            child.wait(5)
        except ProcessLookupError:
            pass


def wait_for(condition, what, timeout=PATIENCE):
    """The condition's first true value, pumping the reader's events meanwhile."""
    deadline = time.monotonic() + timeout
    while True:
        if GLib is not None:
            context = GLib.MainContext.default()
            while context.pending():
                context.iteration(False)
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {timeout:.0f} s for {what}")
        time.sleep(POLL)


def walk(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def fresh(accessible):
    """The accessible as the program says it now, not as a cache remembers."""
    accessible.clearCache()
    return accessible


class ScreenReaderCase(unittest.TestCase):
    """The program started afresh for each test and read over AT-SPI; the
    window and menu names it is found by are those of its language."""
    session = None
    language = {}  # the environment that chooses the program's language
    main_title = "Setup"
    instructions = INSTRUCTIONS
    exit_item = "Exit"

    # One session for every class of a run: the reader's library connects to
    # the first accessibility bus it finds and keeps it, so a second
    # session's bus would not be heard. The module ends it (tearDownModule).
    failed = False

    @classmethod
    def setUpClass(cls):
        global pyatspi, GLib
        if ScreenReaderCase.session is not None:
            return
        session = Session()
        try:
            # The reader finds the accessibility bus through the session bus,
            # which starts it on the first request.
            os.environ.update({k: session.env[k]
                               for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})
            os.environ.pop("AT_SPI_BUS_ADDRESS", None)
            import pyatspi as reader
            from gi.repository import GLib as loop
            pyatspi, GLib = reader, loop
            ScreenReaderCase.desktop = pyatspi.Registry.getDesktop(0)
        except BaseException:
            # unittest runs no tearDownModule after a failed setUpClass.
            session.close(keep=True)
            raise
        ScreenReaderCase.session = session

    def setUp(self):
        self.events = []
        self.listening = []
        self.program = self.session.start_program(self.language)
        # Ended however setUp ends; tearDown, which runs only after a setUp
        # that passed, ends it as a user would.
        self.addCleanup(stop, self.program)
        self.app = wait_for(self._own_application, "the program on the accessibility bus")
        wait_for(lambda: self.window(self.main_title), "the main window, showing")
        self.put_instructions_away()

    def tearDown(self):
        for listener in self.listening:
            pyatspi.Registry.deregisterEventListener(self._record, *listener)
        # Ended as a user ends it, so that a sanitized build checks its exit.
        try:
            self.press(self.find("menu item", self.exit_item))
            status = self.program.wait(PATIENCE)
        except Exception as error:  # the program no longer answers
            status = f"not ended by File > Exit: {error}"
        stop(self.program)
        self.assertEqual(status, 0, "the program's exit")
        result = self._outcome.result
        if any(test is self for test, _ in result.failures + result.errors):
            ScreenReaderCase.failed = True
            print("\n--- program output ---\n" + self.session.log("program.log"), file=sys.stderr)
            print("kept: " + self.session.dir, file=sys.stderr)

    # ---- what the reader finds ---------------------------------------------

    def _own_application(self):
        for app in self.desktop:
            if app is not None and app.get_process_id() == self.program.pid:
                return app
        return None

    def window(self, name, role=None):
        """The program's top-level window of that name while it shows."""
        for i in range(self.app.childCount):
            w = self.app.getChildAtIndex(i)
            if w is not None and w.name == name and "showing" in states(w):
                if role is None or w.getRoleName() == role:
                    return w
        return None

    def find(self, role, name, within=None):
        for accessible in walk(within or self.app):
            if accessible.getRoleName() == role and accessible.name == name:
                return accessible
        return None

    def find_all(self, role, within=None):
        return [a for a in walk(within or self.app) if a.getRoleName() == role]

    def press(self, accessible, action="Press"):
        actions = accessible.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        self.assertIn(action, names, f"{accessible.name!r} offers {names}")
        actions.doAction(names.index(action))

    def listen(self, *kinds):
        pyatspi.Registry.registerEventListener(self._record, *kinds)
        self.listening.append(kinds)
        # The program hears of a new listener on the accessibility bus; a
        # question answered after that comes after it in the program's queue,
        # so whatever the test does next is told.
        self.assertTrue(fresh(self.app).name)

    def _record(self, event):
        self.events.append((event.type, event.source, event.source.description, event.source.name, event.detail1))

    def described(self, accessible, description):
        """Waits for an event telling of accessible's new description."""
        return wait_for(lambda: any(t.startswith("object:property-change:accessible-description") and s == accessible
                                    and d == description for t, s, d, _, _ in self.events),
                        f"the event telling {accessible.name!r} now says {description!r}; heard {self.heard()}")

    def named(self, accessible, name):
        """Waits for an event telling of accessible's new name."""
        return wait_for(lambda: any(t.startswith("object:property-change:accessible-name") and s == accessible
                                    and n == name for t, s, _, n, _ in self.events),
                        f"the event telling the {accessible.getRoleName()} is now named {name!r}; heard {self.heard()}")

    def heard(self):
        return [(t, s.name, d, n) for t, s, d, n, _ in self.events]

    def put_instructions_away(self):
        """With their close box, as a user who knows the program would."""
        wait_for(lambda: self.window(self.instructions, "frame"), "the instructions to come up")
        # xdotool matches the window's name byte by byte, in whichever
        # encoding the name property has: letters beyond ASCII match anything.
        pattern = re.sub(r"[^\x20-\x7e]", ".*", re.escape(self.instructions))
        found = self.session.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{pattern}$"])
        window = found.split()[0]
        extents = wait_for(lambda: self.session.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"]).partition("=")[2],
                           "openbox to frame the instructions")
        info = self.session.run(["xwininfo", "-id", window])
        field = lambda name: int(info.split(name)[1].split()[0])
        x, y, width = field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:")
        left, right, top, bottom = (int(n) for n in extents.split(","))
        self.session.run(["xdotool", "mousemove", str(x + width + right - 10), str(y - top // 2), "click", "1"])
        wait_for(lambda: not self.window(self.instructions), "the instructions to close")


def tearDownModule():
    if ScreenReaderCase.session:
        ScreenReaderCase.session.close(keep=ScreenReaderCase.failed)
        ScreenReaderCase.session = None


class ReadByAScreenReader(ScreenReaderCase):
    # ---- the tests -----------------------------------------------------------

    def test_windows_circles_pictures_and_boxes_say_what_they_are(self):
        main = self.window("Setup")
        self.assertEqual(main.getRoleName(), "frame")
        for title in ("Base Address", "IRQ Level", "Manual Filter Selection"):
            circle = self.find("push button", title, main)
            self.assertIsNotNone(circle, f"no push button {title!r}")
            self.assertNotIn("checked", states(circle))
        address = self.find("image", "Address switch")
        self.assertEqual(address.description, "Address switch for 200: A2 to A8 on, A9 off" + SWITCH_KEYS)
        filters = self.find("image", "Filter switch")
        self.assertEqual(filters.description, "Filter switch: all off" + SWITCH_KEYS)
        self.assertIsNotNone(self.find("text", "Base address (hexadecimal)"))
        self.assertIsNotNone(self.find("combo box", "IRQ level"))

    def test_pressing_a_circle_pins_its_window_and_checks_the_circle_until_done(self):
        circle = self.find("push button", "IRQ Level")
        self.press(circle)
        popup = wait_for(lambda: self.window("IRQ Level", "dialog"), "the IRQ Level window, a dialog")
        wait_for(lambda: "checked" in states(fresh(circle)), "the circle to read checked")
        self.assertIsNotNone(self.find("combo box", "IRQ level", popup))
        # The window's jumper row, one image each, says the row's setting.
        jumpers = wait_for(lambda: self.find_all("image", popup), "the jumper row")
        self.assertEqual([j.name for j in jumpers],
                         [f"Jumper for IRQ{n}" for n in (2, 3, 4, 5, 6, 7, 10, 11, 12, 14, 15)])
        self.assertEqual(jumpers[3].description, "Jumper for IRQ5 open" + JUMPER_KEYS)

        self.press(self.find("push button", "Done", popup))
        wait_for(lambda: not self.window("IRQ Level"), "Done to close the window")
        wait_for(lambda: "checked" not in states(fresh(circle)), "the circle to read unchecked")

    def test_a_typed_address_changes_the_switchs_words_and_tells_the_reader(self):
        self.listen("object:property-change:accessible-description")
        self.press(self.find("push button", "Base Address"))
        popup = wait_for(lambda: self.window("Base Address", "dialog"), "the Base Address window")
        box = self.find("text", "Base address (hexadecimal)", popup)
        wait_for(lambda: "focused" in states(fresh(box)), "the focus in the address box")
        address = self.find("image", "Address switch", popup)
        self.assertEqual(address.description, "Address switch for 200: A2 to A8 on, A9 off" + SWITCH_KEYS)
        self.session.run(["xdotool", "key", "--delay", "50", "ctrl+a", "3", "0", "0", "Return"])
        self.described(address, "Address switch for 300: A2 to A7 on, A8 and A9 off" + SWITCH_KEYS)
        self.assertEqual(fresh(address).description, "Address switch for 300: A2 to A7 on, A8 and A9 off" + SWITCH_KEYS)

    def shown(self, name):
        """Waits for a notification of a status bar's, named name, to show up:
        what a reader speaks wherever the focus is."""
        return wait_for(lambda: any(t == "object:state-changed:showing" and detail == 1 and n == name
                                    and s.getRoleName() == "notification" and s.parent.getRoleName() == "status bar"
                                    for t, s, _, n, detail in self.events),
                        f"the notification {name!r} to show up; heard {self.heard()}")

    def test_the_status_lines_tell_the_reader_whether_address_and_level_are_free(self):
        self.listen("object:property-change:accessible-name", "object:state-changed:showing")
        self.press(self.find("push button", "Base Address"))
        popup = wait_for(lambda: self.window("Base Address", "dialog"), "the Base Address window")
        box = self.find("text", "Base address (hexadecimal)", popup)
        wait_for(lambda: "focused" in states(fresh(box)), "the focus in the address box")
        status = self.find_all("status bar", popup)[0]
        # The correction first, until the next key; then what 378 meets.
        self.session.run(["xdotool", "key", "--delay", "50", "ctrl+a", "3", "7", "a", "Return"])
        self.named(status, "37A is not a multiple of 4: set to 378")
        self.shown("37A is not a multiple of 4: set to 378")
        self.session.run(["xdotool", "key", "End"])
        self.named(status, "378\u201337B is used by parport0 on this computer")
        self.shown("378\u201337B is used by parport0 on this computer")
        self.assertEqual(fresh(status).name, "378\u201337B is used by parport0 on this computer")

        self.press(self.find("push button", "IRQ Level"))
        irq = wait_for(lambda: self.window("IRQ Level", "dialog"), "the IRQ Level window")
        jumpers = {j.name: j for j in wait_for(lambda: self.find_all("image", irq), "the jumper row")}
        extents = jumpers["Jumper for IRQ7"].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.session.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                          str(extents.y + extents.height // 2), "click", "1"])
        self.named(self.find_all("status bar", irq)[0], "IRQ 7 is used by parport0 on this computer")
        self.shown("IRQ 7 is used by parport0 on this computer")

    def test_a_filter_ticked_by_the_reader_changes_the_filter_switchs_words(self):
        self.listen("object:property-change:accessible-description")
        self.press(self.find("push button", "Manual Filter Selection"))
        popup = wait_for(lambda: self.window("Manual Filter Selection", "dialog"), "the filter window")
        filters = self.find("image", "Filter switch", popup)
        self.press(self.find("check box", "Filter 3", popup), "Toggle")
        self.described(filters, "Filter switch: filter 3 (lever F2) on, the rest off" + SWITCH_KEYS)

    def test_a_jumper_clicked_tells_the_jumpers_it_changed_once(self):
        self.listen("object:property-change:accessible-description")
        self.press(self.find("push button", "IRQ Level"))
        popup = wait_for(lambda: self.window("IRQ Level", "dialog"), "the IRQ Level window")
        jumpers = {j.name: j for j in wait_for(lambda: self.find_all("image", popup), "the jumper row")}

        def click(name):
            extents = jumpers[name].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.session.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                              str(extents.y + extents.height // 2), "click", "1"])

        click("Jumper for IRQ5")
        self.described(jumpers["Jumper for IRQ5"], "Jumper for IRQ5 closed" + JUMPER_KEYS)
        heard = len(self.events)
        click("Jumper for IRQ7")
        self.described(jumpers["Jumper for IRQ7"], "Jumper for IRQ7 closed" + JUMPER_KEYS)
        self.described(jumpers["Jumper for IRQ5"], "Jumper for IRQ5 open" + JUMPER_KEYS)
        # Whatever else was on its way has arrived once the reader's question
        # is answered: two changes, one a jumper.
        self.assertTrue(fresh(self.app).name)
        wait_for(lambda: True, "the events on their way")
        told = [s.name for t, s, _, _, _ in self.events[heard:]
                if t.startswith("object:property-change:accessible-description")]
        self.assertEqual(sorted(told), ["Jumper for IRQ5", "Jumper for IRQ7"])

    # ---- what the focus meets ------------------------------------------------

    def walk_with_tab(self, window, presses):
        """What the focus lands on at each Tab, as a reader hears it: the role
        and name of each element the program says took the focus."""
        met = []
        self.session.run(["xdotool", "key", "--delay", "50", "Tab"])
        for _ in range(presses):
            heard = len(self.events)
            self.session.run(["xdotool", "key", "--delay", "50", "Tab"])
            wait_for(lambda: any(t == "object:state-changed:focused" and detail == 1
                                 for t, _, _, _, detail in self.events[heard:]),
                     f"the focus to move in {window.name!r}")
            focused = [s for t, s, _, _, detail in self.events[heard:]
                       if t == "object:state-changed:focused" and detail == 1][-1]
            met.append((focused.getRoleName(), focused.name))
        return met

    def assert_every_stop_named(self, window, presses):
        for role, name in self.walk_with_tab(window, presses):
            with self.subTest(window=window.name, role=role):
                self.assertTrue(name, f"a {role} without a name in {window.name!r}")
                self.assertNotIn(role, ("filler", "panel", "unknown", "redundant object"),
                                 f"{name!r} in {window.name!r}")

    def test_every_element_the_focus_meets_has_a_name_and_a_role(self):
        self.listen("object:state-changed:focused")
        for title, stops in (("Base Address", 6), ("IRQ Level", 6), ("Manual Filter Selection", 13)):
            self.press(self.find("push button", title))
            popup = wait_for(lambda: self.window(title, "dialog"), f"the {title} window")
            self.assert_every_stop_named(popup, stops + 1)
            # A reader that goes into the IRQ box meets its edit field under
            # the box's name.
            for box in self.find_all("combo box", popup):
                fields = [a for a in walk(box) if a.getRoleName() == "text"]
                self.assertEqual([f.name for f in fields], [box.name])
            self.press(self.find("push button", "Done", popup))
            wait_for(lambda: not self.window(title), "Done to close the window")
        for entry, title, stops in (("How to use this program", INSTRUCTIONS, 2),
                                    ("Technical Support", "Technical Support", 2)):
            self.press(self.find("menu item", entry))
            support = wait_for(lambda: self.window(title), f"the window {title!r}")
            self.assert_every_stop_named(support, stops + 1)


if __name__ == "__main__":
    if not SETTINGS:
        sys.exit("SETTINGS_BINARY names the program to read")
    # The reader's bindings warn of their own deprecated calls, which are not ours.
    unittest.main(verbosity=2, warnings="ignore")
