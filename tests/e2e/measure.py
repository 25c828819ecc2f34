#!/usr/bin/env python3
"""Whole-program measurements of the game (not run by ctest; figures, no verdicts).

    measure.py speed --binary build-rel/src/tarvel --bench build-rel/bench/bench_bare_window \\
        --data data [--bench-obj build-rel/bench/bench_obj] [--play-minutes 5]
        Frames per second at 800x600 on one private X server (Xvfb, Mesa llvmpipe), vertical
        sync off and no frame-rate limit, side by side: a bare GLFW window that only clears
        and swaps, the same window drawing one picture over all of it (the game's background
        alone), the menu, and a game with 50 cows in the air; the time from start to the
        splash's first drawn frame. Then the game as shipped (vertical sync asked for, the
        default frame-rate limit): CPU-seconds per second in the menu and in play, how many
        times a frame paints each pixel, and resident memory through a game of
        --play-minutes. With --bench-obj, our OBJ reader against tinyobjloader.

    measure.py soak --binary build-asan/src/tarvel --data data --minutes 5
        A long game with mouse aiming on: the pointer rests over the sky, so dwell firing
        keeps shooting, and moves now and then. Resident memory is sampled every 10 s; the game
        is quit through the menus at the end and its sanitizer output checked.

The game writes its frame rate with "FPS_REPORT" (every two seconds) and its state changes
with "TRACE_STATES".
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import time

# The helpers sit beside this script; no byte-code is left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import Failure, Game, check  # noqa: E402
import run  # noqa: E402
import screens  # noqa: E402
from xdisplay import XServer, wait_until  # noqa: E402

FAST = ["VSYNC_ON==NO", "MAX_FRAME_RATE==0", "FPS_REPORT==YES", "MUSIC_ON==NO", "SOUND_ON==NO",
        "MENU_BACKGROUNDS_IMAGE_DELAY==600000", "AUTO_PAUSE_DELAY==0", "GAME_SEED==7"]


def cpu_seconds(pid):
    """User and system CPU time the process has used, in seconds."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cpu_share(pid, seconds):
    """CPU-seconds per second of the process over the next `seconds`."""
    before, started = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - before) / (time.monotonic() - started)


def overdraw_lines(game):
    return [float(v) for v in re.findall(r"^OVERDRAW: ([\d.]+)", game.errors(), re.M)]


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        return int(re.search(r"^VmRSS:\s+(\d+) kB", f.read(), re.M).group(1))


def fps_lines(game):
    return [float(v) for v in re.findall(r"^FPS: ([\d.]+)$", game.errors(), re.M)]


def collect_fps(game, seconds, skip=1):
    """Frame rates reported over the next `seconds`, without the first `skip` reports."""
    before = len(fps_lines(game))
    time.sleep(seconds)
    rates = fps_lines(game)[before + skip:]
    check(rates, "no frame rate reported")
    return rates


def splash_first_frame(xs):
    """Whether the splash picture is on the screen: a cheap look at two rows of pixels."""
    row = xs.grab(100, 200, 650, 1)
    warm = sum(1 for x in range(row.width)
               if (lambda r, g, b: r > 200 and b < 110 and r - b > 120)(*row.pixel(x, 0)))
    bar = xs.grab(0, 30, 800, 1)
    dark = all(max(bar.pixel(x, 0)) < 24 for x in range(0, 800, 50))
    return warm > 60 and dark


def time_to_splash(binary, data, xs, runs=3):
    times = []
    for _ in range(runs):
        with Game(binary, data, FAST + ["SPLASH_FADE_START_DELAY==600000"]) as game:
            game.start(xs)
            start = game.started
            wait_until(lambda: splash_first_frame(xs), 60, interval=0.002,
                       what="the splash's first frame")
            times.append(time.monotonic() - start)
            game.process.kill()
            game.process.wait()
        time.sleep(0.5)
    return times


def bare_window(bench, xs):
    result = subprocess.run([bench, "--benchmark_format=json"], env=xs.env(),
                            capture_output=True, text=True, timeout=300)
    check(result.returncode == 0, "the bare window benchmark failed:\n" + result.stderr)
    rates = {}
    for entry in json.loads(result.stdout)["benchmarks"]:
        name, interval = re.match(r"BM_(\w+)/(\d+)/", entry["name"]).groups()
        rates[(name, int(interval))] = entry["items_per_second"]
        if "cpu_per_second" in entry:
            rates[(name + "Cpu", int(interval))] = entry["cpu_per_second"]
    return rates


def speed(options):
    seconds = options.seconds
    with XServer() as xs:
        print("X server %s, 1024x768x24; game window 800x600" % xs.display)
        windows = bare_window(options.bench, xs)
        bare = {0: windows[("BareWindowClearAndSwap", 0)], 1: windows[("BareWindowClearAndSwap", 1)]}
        print("bare window, clear and swap: %.0f fps (swap interval 0), %.0f fps (interval 1)"
              % (bare[0], bare[1]))
        picture = windows[("WindowWithOnePicture", 0)]
        print("the same window drawing one picture over all of it: %.0f fps (%.2f of bare)"
              % (picture, picture / bare[0]))
        print("that window held to 60 fps: %.0f fps, %.2f CPU-s/s (the floor of a paced game)"
              % (windows[("WindowWithOnePicturePaced", 0)],
                 windows[("WindowWithOnePicturePacedCpu", 0)]))

        splash = time_to_splash(options.binary, options.data, xs)
        print("start to the splash's first drawn frame: %s s (median %.2f s)"
              % (", ".join("%.2f" % t for t in splash), statistics.median(splash)))

        args = FAST + [
            "SPLASH_FADE_START_DELAY==600000",
            # 50 cows within the first second, slow enough to stay in the air for a minute.
            "HERD_WAVES_0==50:1",
            "COW_MIN_SPEED==1",
            "COW_MAX_SPEED==1",
            "COW_START_CRASH_Y==-100",
            "WORLD_LIFE==1000",
        ]
        with Game(options.binary, options.data, args) as game:
            game.start(xs)
            run.skip_splash(game)
            time.sleep(1)
            menu = collect_fps(game, seconds)
            menu_rss = rss_kib(game.process.pid)
            print("menu: %.0f fps (median of %s), VmRSS %d MiB"
                  % (statistics.median(menu), ", ".join("%.0f" % r for r in menu),
                     menu_rss // 1024))

            game.press("Return", game.wait_frame, "RUNNING")
            time.sleep(3)  # all 50 cows are out after the first second
            cows = collect_fps(game, seconds)
            game_rss = rss_kib(game.process.pid)
            check(game.states()[-1][1] == "RUNNING", "the game is no longer running")
            print("game, 50 cows in the air: %.0f fps (median of %s), VmRSS %d MiB"
                  % (statistics.median(cows), ", ".join("%.0f" % r for r in cows),
                     game_rss // 1024))
            print("game / window with one picture: %.2f; game / bare window (interval 0): %.2f"
                  % (statistics.median(cows) / picture, statistics.median(cows) / bare[0]))
            game.process.kill()
            game.process.wait()

        as_shipped(options, xs, args)
        if options.bench_obj:
            result = subprocess.run([options.bench_obj], capture_output=True, text=True,
                                    timeout=600)
            check(result.returncode == 0, "bench_obj failed:\n" + result.stderr)
            ratio = re.findall(r"^.*ours\s*/\s*peer.*$", result.stdout, re.M | re.I)
            print("bench_obj: %s" % ("; ".join(ratio) if ratio else result.stdout.strip()))


def as_shipped(options, xs, herd):
    """The shipped pacing: vertical sync asked for and the default frame-rate limit."""
    args = [a for a in herd if not a.startswith(("VSYNC_ON==", "MAX_FRAME_RATE=="))]
    args += ["OVERDRAW_REPORT==YES"]
    with Game(options.binary, options.data, args) as game:
        game.start(xs)
        run.skip_splash(game)
        time.sleep(2)  # past the first second, which tells whether the swap paces the loop
        menu_fps = collect_fps(game, 4)
        menu_cpu = cpu_share(game.process.pid, options.seconds)
        menu_overdraw = overdraw_lines(game)[-1]
        print("as shipped, menu: %.0f fps, %.2f CPU-s/s, overdraw %.2f"
              % (statistics.median(menu_fps), menu_cpu, menu_overdraw))

        game.press("Return", game.wait_frame, "RUNNING")
        time.sleep(3)
        play_fps = collect_fps(game, 4)
        play_cpu = cpu_share(game.process.pid, options.seconds)
        play_overdraw = overdraw_lines(game)[-1]
        print("as shipped, game with 50 cows: %.0f fps, %.2f CPU-s/s, overdraw %.2f"
              % (statistics.median(play_fps), play_cpu, play_overdraw))

        # Resident memory through a long game, sampled every 10 s.
        samples = []
        started = time.monotonic()
        while time.monotonic() - started < options.play_minutes * 60:
            game.check_running()
            samples.append(rss_kib(game.process.pid))
            time.sleep(10)
        if samples:
            # Memory rises for the few seconds of an end-of-level screen, so a sample taken
            # there stands out; growth would show in the median and the last samples.
            print("as shipped, VmRSS over %.0f min of play: first %d KiB, median %d, max %d, "
                  "last %d" % (options.play_minutes, samples[0], statistics.median(samples),
                               max(samples), samples[-1]))
        game.process.kill()
        game.process.wait()


def soak(options):
    args = [
        "MUSIC_ON==NO",
        "MOUSE_AIM_ON==YES",
        "AUTO_PAUSE_DELAY==0",
        "GAME_SEED==11",
        "SPLASH_FADE_START_DELAY==600000",
        "MENU_BACKGROUNDS_IMAGE_DELAY==600000",
        "LEVEL_START_DELAY==1500",
        "GAME_OVER_DELAY==1500",
        # Long levels with plenty of cows; a farm that does not fall, so the game goes on.
        "HERD_WAVES_0==6:5, 8:6, 0:2, 10:6",
        "HERD_WAVES_1==8:5, 10:6, 0:2, 12:6",
        "WORLD_LIFE==100000",
        "PLAYER_START_AMMO==40",
    ]
    # Where the pointer rests in turn: over the sky, left, middle and right.
    spots = [(400, 180), (250, 220), (560, 200), (400, 120)]
    with XServer() as xs, Game(options.binary, options.data, args) as game:
        game.start(xs)
        run.skip_splash(game)
        game.press("Return", game.wait_frame, "RUNNING")
        started = time.monotonic()
        samples = []
        spot = 0
        while time.monotonic() - started < options.minutes * 60:
            x, y = spots[spot % len(spots)]
            spot += 1
            game.xdotool("mousemove", str(x), str(y))
            time.sleep(10)
            game.check_running()
            if options.shots:
                game.screen().save_ppm(os.path.join(options.shots, "soak%04d.ppm" % spot))
            levels = sum(1 for s in game.states() if s[2] == "ENDLEVEL")
            samples.append((time.monotonic() - started, rss_kib(game.process.pid), levels))
            print("%5.0f s  VmRSS %6d KiB  levels ended %d" % samples[-1], flush=True)
            # A game that ended for any reason is started again from the menu.
            if game.states()[-1][1] == "MENUS":
                lines = game.trace()
                back = max(i for i, line in enumerate(lines) if " -> MENUS " in line)
                game.wait_menu(run.MAIN, after=back)
                game.press("Return", game.wait_frame, "RUNNING")

        # Paused, end this game, then Quit from the main menu.
        after = game.press("Escape", game.wait_state, "PAUSED")
        run.end_game_from_pause(game, after)
        run.select(game, run.MAIN, "Quit", key="Up")
        game.tap("Return")
        status = game.wait_exit(300)
        print("exit status %d" % status)
        game.check_sanitizers()
        after_first = [s for s in samples if s[2] >= 1]
        if after_first:
            low = min(s[1] for s in after_first)
            high = max(s[1] for s in after_first)
            print("after the first level: VmRSS %d..%d KiB (%+.1f %%), last %d KiB"
                  % (low, high, 100.0 * (high - low) / low, after_first[-1][1]))
        print("levels ended: %d; no sanitizer report" % samples[-1][2])


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="what", required=True)
    s = sub.add_parser("speed")
    s.add_argument("--binary", required=True)
    s.add_argument("--bench", required=True)
    s.add_argument("--data", required=True)
    s.add_argument("--seconds", type=float, default=12)
    s.add_argument("--bench-obj", help="bench_obj, for our OBJ reader against its peer")
    s.add_argument("--play-minutes", type=float, default=5)
    k = sub.add_parser("soak")
    k.add_argument("--binary", required=True)
    k.add_argument("--data", required=True)
    k.add_argument("--minutes", type=float, default=5)
    k.add_argument("--shots", help="a folder for a screenshot (PPM) every 10 s")
    options = parser.parse_args()
    options.data = os.path.abspath(options.data)
    try:
        {"speed": speed, "soak": soak}[options.what](options)
    except (Failure, TimeoutError) as failure:
        print("FAILED: %s" % failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
