"""Runs the real game in a scratch copy of its data folder on a private X server.

The game is started with "TRACE_STATES" on, so every change of logic state shows up on its
standard error stream as "STATE: <from> -> <to> (<code>)"; the tests wait on those lines, on
screen regions and on files, each with a timeout.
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
        env["ASAN_OPTIONS"] = "detect_leaks=1:abort_on_error=0:strict_string_checks=1"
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

    def states(self):
        """The state changes so far, as (from, to, code) tuples."""
        return re.findall(r"^STATE: (\S*) -> (\S+) \((.*)\)$", self.errors(), re.M)

    def wait_state(self, to, code=None, after=0, timeout=60):
        """Waits for the change into state `to` (with `code`), past the first `after` changes;
        gives the number of changes up to and including it."""

        def found():
            self.check_running()
            changes = self.states()
            for i in range(after, len(changes)):
                if changes[i][1] == to and (code is None or changes[i][2] == code):
                    return i + 1
            return None

        return wait_until(found, timeout, what="state %s (%s)" % (to, code))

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

    def screen(self):
        return self.x.grab(0, 0, 800, 600)

    def wait_screen(self, predicate, timeout=30, what="the screen"):
        """Polls screenshots until predicate(image) gives a true value, which is returned."""

        def look():
            self.check_running()
            return predicate(self.screen())

        return wait_until(look, timeout, interval=0.1, what=what)
