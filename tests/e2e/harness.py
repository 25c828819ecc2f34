"""Runs the real game in a scratch copy of its data folder on a private X server.

The game is started with "TRACE_STATES" on, so it says on its standard error stream what it
does and what its screen shows:

    STATE: <from> -> <to> (<code>)               a change of logic state, at once
    FRAME: <state>                               the first frame drawn in a state
    MENU: <title> | <index>: <item>[ = <value>]  a menu page, its current item and its value
    HUD: shots N, score S, level L, life A/B     what the heads-up display shows
    CAPTION: <text>                              the caption over a replay ("Replay  x8")

A line about a frame is written once that frame is on the X server's screen, so a screenshot
taken after reading it shows that frame or a later one, never the page before. The tests wait
for these lines (each with a timeout) and read the screen only to check what a player sees.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

from xdisplay import XServer, wait_until

TITLE = "Project: Tarvel"
SETTINGS_FILE = "SETTINGS_tarvel.cfg"
# Mesa's software driver, which X servers without a GPU load.
GL_DRIVERS = ["/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"]

# Sanitizer reports that fail a run.
SANITIZER_REPORT = re.compile(
    r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: UndefinedBehaviorSanitizer")


def keep_driver_loaded(binary):
    """LD_PRELOAD for a sanitized binary. Mesa's driver keeps some memory for the whole run and
    is unloaded when the window goes, before the leak checker looks; the checker then cannot
    see that the memory was still reachable, nor whose it was. Preloaded, the driver stays.
    The sanitizer's runtime has to come first."""
    libs = subprocess.run(["ldd", binary], capture_output=True, text=True).stdout
    asan = re.search(r"libasan\.so\S* => (\S+)", libs)
    driver = next((path for path in GL_DRIVERS if os.path.exists(path)), None)
    return "%s %s" % (asan.group(1), driver) if asan and driver else None


# Every line of the trace, and the parts of the ones the tests read.
TRACE_LINE = re.compile(r"^(?:STATE|FRAME|MENU|HUD|CAPTION): .*$", re.M)
STATE_LINE = re.compile(r"^STATE: (\S*) -> (\S+) \((.*)\)$")
MENU_LINE = re.compile(
    r"^MENU: (?P<title>.*?) \| (?:(?P<index>\d+): (?P<item>.*?)(?: = (?P<option>.*))?)?$")
HUD_LINE = re.compile(r"^HUD: shots (?P<shots>\d+), score (?P<score>\d+), level (?P<level>\d+), "
                      r"life (?P<life>\d+)/(?P<max_life>\d+)$")

# How long a key is held: one xdotool call presses, waits and releases it, so that a busy
# machine cannot stretch the hold into a key repeat between two calls.
TAP_SECONDS = "0.1"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Game:
    """One run of the binary: its folder, its X server, its process and what it wrote."""

    def __init__(self, binary, data, args=(), settings=None, capture_sound=False, keep=False):
        """The game on a scratch copy of the data folder (with data None, on the one the
        program finds on its own), started from an empty working folder, with its home and
        config folders in the scratch folder too."""
        self.binary = os.path.abspath(binary)
        self.dir = tempfile.mkdtemp(prefix="tarvel-e2e-")
        self.keep = keep
        self.data = None
        if data is not None:
            self.data = os.path.join(self.dir, "data")
            shutil.copytree(data, self.data)
        self.home = os.path.join(self.dir, "home")
        self.config = os.path.join(self.dir, "config")
        self.work = os.path.join(self.dir, "work")
        for folder in (self.home, self.work):
            os.makedirs(folder)
        self.settings_path = os.path.join(self.config, "tarvel", SETTINGS_FILE)
        if settings is not None:
            os.makedirs(os.path.dirname(self.settings_path))
            with open(self.settings_path, "wb") as out:
                out.write(settings)
        self.errors_path = os.path.join(self.dir, "stderr.txt")
        self.args = (["--data", self.data] if self.data else []) + ["TRACE_STATES==YES"]
        self.args += list(args)
        # What OpenAL Soft's wave writer records, or None for a machine without sound.
        self.sound_file = os.path.join(self.dir, "capture.wav") if capture_sound else None
        self.x = None
        self.process = None
        self.window = None
        self.status = None

    # --- starting and stopping ---------------------------------------------------------------

    def start(self, x=None):
        self.x = x or XServer()
        self._own_x = x is None
        env = self.x.env()
        # As scripts/test runs the tests, and for the same reason (see there).
        env["ASAN_OPTIONS"] = ("detect_leaks=1:abort_on_error=0:strict_string_checks=1:"
                               "intercept_tls_get_addr=0")
        env["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1"
        # Without a capture the wave writer's file cannot be created, which is a machine
        # without a sound card: the game runs silent, and never tries ALSA or PulseAudio.
        wave = self.sound_file or os.path.join(self.dir, "missing", "out.wav")
        conf = os.path.join(self.dir, "alsoft.conf")
        with open(conf, "w") as out:
            out.write("[general]\ndrivers=wave\n[wave]\nfile=%s\n" % wave)
        env["ALSOFT_CONF"] = conf
        env["HOME"] = self.home
        env["XDG_CONFIG_HOME"] = self.config
        env.pop("TARVEL_DATA", None)
        self.env = env
        child_env = dict(env)
        preload = keep_driver_loaded(self.binary)
        if preload:
            child_env["LD_PRELOAD"] = preload
        self.started = time.monotonic()
        with open(self.errors_path, "wb") as errors:
            self.process = subprocess.Popen([self.binary] + self.args, cwd=self.work, env=child_env,
                                            stdout=errors, stderr=subprocess.STDOUT)
        return self

    def find_window(self, timeout=60):
        def visible():
            self.check_running()
            ids = self.xdotool("search", "--onlyvisible", "--name", TITLE, check=False).split()
            return ids[0] if ids else None

        self.window = wait_until(visible, timeout, what="the game's window")
        self.xdotool("windowfocus", "--sync", self.window)
        return self.window

    def wait_exit(self, timeout=60):
        try:
            self.status = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end within %d s\n%s" % (timeout, self.tail()))
        return self.status

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait()
        if self.x and self._own_x:
            self.x.close()
        if not self.keep:
            shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, kind, *rest):
        if kind is not None:
            print(self.tail(80))
            self.keep = self.keep or bool(os.environ.get("TARVEL_E2E_KEEP"))
            if self.keep:
                print("kept the run's folder:", self.dir)
        self.stop()

    # --- what it wrote -----------------------------------------------------------------------

    def errors(self):
        try:
            with open(self.errors_path, "rb") as f:
                return f.read().decode("utf-8", "replace")
        except FileNotFoundError:
            return ""

    def tail(self, lines=40):
        return "\n".join(self.errors().splitlines()[-lines:])

    # --- what it says it does and shows ------------------------------------------------------

    def trace(self):
        """Every trace line so far; a position in this list is what `after` means below. A line
        still being written is not one yet."""
        text = self.errors()
        return TRACE_LINE.findall(text[:text.rfind("\n") + 1])

    def mark(self):
        """The position after the last trace line: waits from here see only what comes next."""
        return len(self.trace())

    def states(self):
        """The state changes so far, as (from, to, code) tuples."""
        return [m.groups() for m in map(STATE_LINE.match, self.trace()) if m]

    def wait_trace(self, test, after=0, timeout=60, what=None):
        """Waits for the first trace line past position `after` that passes `test` (a regular
        expression that must match the line's start, or a function of the line giving a true
        value); gives (what the test gave, the position after that line)."""
        if isinstance(test, str):
            test = re.compile(test).match

        def found():
            self.check_running()
            lines = self.trace()
            for i in range(after, len(lines)):
                value = test(lines[i])
                if value:
                    return value, i + 1
            return None

        return wait_until(found, timeout, what=what or "a trace line")

    def wait_state(self, to, code=None, after=0, timeout=60):
        """Waits for the change into state `to` (with `code`) past position `after`; gives the
        position after it."""

        def change(line):
            m = STATE_LINE.match(line)
            return m and m.group(2) == to and (code is None or m.group(3) == code)

        return self.wait_trace(change, after, timeout, "state %s (%s)" % (to, code))[1]

    def wait_frame(self, state, after=0, timeout=60):
        """Waits until the first frame of `state` is on the screen; gives the position after."""
        return self.wait_trace("FRAME: %s$" % re.escape(state), after, timeout,
                               "the first frame of state %s" % state)[1]

    def wait_menu(self, title, item=None, option=None, after=0, timeout=60):
        """Waits until a frame shows the menu page `title` with the current item `item` (any
        when None) and its value `option` (any when None); gives (the line's match, the
        position after it)."""

        def shown(line):
            m = MENU_LINE.match(line)
            return m if (m and m["title"] == title and (item is None or m["item"] == item)
                         and (option is None or m["option"] == option)) else None

        return self.wait_trace(shown, after, timeout,
                               "the menu page %r with %r = %r" % (title, item, option))

    def wait_hud(self, test, after=0, timeout=60, what="the HUD"):
        """Waits until a frame's HUD passes test(match); gives (the match, the position after)."""

        def shown(line):
            m = HUD_LINE.match(line)
            return m if m and test(m) else None

        return self.wait_trace(shown, after, timeout, what)

    def last_menu(self):
        """The menu line of the last frame that showed a menu, or None."""
        for line in reversed(self.trace()):
            m = MENU_LINE.match(line)
            if m:
                return m
        return None

    def check_sanitizers(self):
        found = SANITIZER_REPORT.search(self.errors())
        check(found is None, "sanitizer report:\n" + self.tail(80))

    def check_running(self):
        if self.process.poll() is not None:
            raise Failure("the game ended early with status %s\n%s"
                          % (self.process.returncode, self.tail()))

    # --- input -------------------------------------------------------------------------------

    def xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool"] + list(args), env=self.env, capture_output=True,
                                text=True, timeout=30)
        if check and result.returncode != 0:
            raise Failure("xdotool %s failed: %s" % (" ".join(args), result.stderr))
        return result.stdout

    def tap(self, key):
        self.xdotool("keydown", key, "sleep", TAP_SECONDS, "keyup", key)

    def press(self, key, waiter, *args, **kwargs):
        """Taps the key, then waits with waiter(*args, after=<before the tap>, **kwargs): only
        what the game says after the tap counts."""
        after = self.mark()
        self.tap(key)
        return waiter(*args, after=after, **kwargs)

    def screen(self):
        return self.x.grab(0, 0, 800, 600)

    def look(self, predicate, what, timeout=10):
        """Reads the screen until predicate(image) gives a true value, which is returned. Used
        once the trace has said which frame is on the screen: it gives a slow machine time for
        what moves or fades on that page, never a look at an earlier page."""

        def seen():
            self.check_running()
            return predicate(self.screen())

        return wait_until(seen, timeout, interval=0.1, what=what)
