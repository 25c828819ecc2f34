#!/usr/bin/env python3
"""Whole-program tests: the real game on a private X server, driven with xdotool.

    run.py --binary build/src/tarvel --data data [--build build] <scenario>

Scenarios: play, sound, double_pause, close_window, bad_config, high_scores, installed (which
installs the build tree named by --build), replay (which also runs tarvel-sim, named by --sim).
Exit status 0 when the scenario passes. Set TARVEL_E2E_KEEP=1 to keep the scratch folder of a
failed run; tests/e2e/soak.sh runs every scenario many times in a row.

Every step taps a key once and waits for what the game's trace says the key did (see
harness.py); the screen is read after that, to check what the player sees on that page.
"""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# The helpers sit beside this script; no byte-code is left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import MENU_LINE, Failure, Game, check  # noqa: E402
import screens  # noqa: E402
import sounds  # noqa: E402

# A short game: a splash that stays until a key is pressed, one menu picture, no music, no
# automatic pause, the same cows every run.
QUICK = [
    "SPLASH_FADE_START_DELAY==600000",
    "MENU_BACKGROUNDS_IMAGE_DELAY==600000",
    "MUSIC_ON==NO",
    "AUTO_PAUSE_DELAY==0",
    "GAME_SEED==7",
    "LEVEL_START_DELAY==1000",
    "GAME_OVER_DELAY==1000",
]

# The shipped texts the tests find pages and items by.
MAIN = "TARVEL"
OPTIONS = "Options"
PAUSED = "Paused"
CONFIRM = "End this game?"
# The same menu over a replay, and the question before leaving it.
STOP_WATCHING = "Stop watching"
STOP_CONFIRM = "Stop watching?"
CONTROLS = "Controls"
SCORES_TITLE = "High scores"
# The page that names a game entering the high scores ("A high score: [SCORE]").
NAMING_PAGE = r"MENU: A high score: \d+ \| "

# A settings file as an earlier run would have left it.
SETTINGS_BEFORE = (b"# THIS FILE IS WRITTEN ON EXIT. ADDITIONS WILL BE KEPT, COMMENTS WILL BE "
                   b"LOST.\nSOUND_ON == YES\nBEST_SCORE == 7\nMY_OWN_KEY == kept\n")


def select(game, title, item, key="Down", steps=12):
    """Taps the key until the page `title` shows `item` as its current item, each tap waiting
    for the page to show the next one; gives the menu line's match."""
    game.wait_menu(title)
    for _ in range(steps):
        current = game.last_menu()
        if current["title"] == title and current["item"] == item:
            return current

        def moved_on(line, index=current["index"]):
            m = MENU_LINE.match(line)
            return m if m and m["title"] == title and m["index"] != index else None

        game.press(key, game.wait_trace, moved_on,
                   what="%s moving on from item %s" % (key, current["index"]))
    raise Failure("no %r on the page %r after %d taps of %s" % (item, title, steps, key))


def skip_splash(game):
    """The splash shows until a key is pressed (QUICK puts its fade ten minutes off); Return
    leaves it for the main menu, whose first item is current. Gives the y of that item's text
    on the screen."""
    game.find_window()
    game.wait_frame("SPLASH")
    game.look(screens.splash_visible, "the splash picture")
    game.press("Return", game.wait_menu, MAIN, "Start game")
    return game.look(screens.yellow_rows, "the main menu's selected item")


def toggle_sound_option(game, first_y):
    """From the main menu with its first item current (its text at first_y): Options, then
    Sound from On to Off, then back to the main page."""
    game.press("Down", game.wait_menu, MAIN, "Options")
    options_y = game.look(lambda image: (y := screens.yellow_rows(image)) and y > first_y + 10
                          and y, "Options selected, below Start game")
    game.press("Return", game.wait_menu, OPTIONS)
    select(game, OPTIONS, "Sound")
    check(game.last_menu()["option"] == "On", "Sound is %r" % game.last_menu()["option"])
    sound_y = game.look(screens.yellow_rows, "Sound selected")
    before = screens.option_pixels(game.screen(), sound_y)
    game.press("Return", game.wait_menu, OPTIONS, "Sound", "Off")
    # "Off" is the wider word.
    game.look(lambda image: screens.option_pixels(image, sound_y) > 1.1 * before,
              "the wider Off beside Sound")
    # Back on the main page, Options is current again.
    game.press("Escape", game.wait_menu, MAIN, "Options")
    game.look(lambda image: near(screens.yellow_rows(image), options_y),
              "Options selected on the main page")


def near(a, b, tolerance=8):
    return a is not None and b is not None and abs(a - b) <= tolerance


def quit_from_menu(game):
    """Chooses the main menu's Quit, which is current, and waits for a clean end."""
    check(game.last_menu()["item"] == "Quit", "Quit is not current: %s" % game.last_menu()[0])
    game.tap("Return")
    status = game.wait_exit(60)
    check(status == 0, "exit status %s\n%s" % (status, game.tail()))


def end_game_from_pause(game, after):
    """From the pause menu past position `after`, with "End this game" current: choose it,
    which asks again with "No" current, then choose "Yes". The high scores follow (a game that
    enters them is named first, and keeps the name it has); Escape leaves them for the main
    menu."""
    game.wait_menu(PAUSED, "End this game", after=after)
    game.press("Return", game.wait_menu, CONFIRM, "No, back")
    game.press("Down", game.wait_menu, CONFIRM, "Yes, end it")

    def scores_page(line):
        if re.match(NAMING_PAGE, line):
            return "naming"
        return line.startswith("MENU: %s | " % SCORES_TITLE) and "table"

    page, _ = game.press("Return", game.wait_trace, scores_page, what="the high scores")
    if page == "naming":
        game.press("Return", game.wait_menu, SCORES_TITLE)
    game.press("Escape", game.wait_menu, MAIN)


def start_game(game):
    """From the splash screen to a game, by Return twice (Start game is the menu's first item).
    Gives the trace position after the game's first frame."""
    skip_splash(game)
    return game.press("Return", game.wait_frame, "RUNNING")


def no_temp_files(game):
    left = glob.glob(game.settings_path + ".*")
    check(not left, "temporary settings files left behind: %s" % left)


def scenario_play(binary, data):
    """Splash, menu, options, a game of two levels, game over, back to the menu and quit."""
    args = QUICK + [
        # Level 1: fifteen seconds without cows, for turning and firing; level 2: one fast
        # cow, which lands and ends the game.
        "HERD_WAVES_0==0:15",
        "HERD_WAVES_1==1:1",
        "WORLD_LIFE==1",
        "COW_MIN_SPEED==60",
        "COW_MAX_SPEED==60",
        # Five single shots: one row of five pictures in the HUD.
        "PLAYER_START_AMMO==5",
        "EXTRA_AMMO_MULT==0",
    ]
    with Game(binary, data, args) as game:
        game.start()
        first_y = skip_splash(game)
        check(screens.menu_text_pixels(game.screen()) > 500, "little menu text on the screen")

        toggle_sound_option(game, first_y)
        select(game, MAIN, "Start game", key="Up")
        after = game.press("Return", game.wait_frame, "RUNNING")
        game.wait_hud(lambda hud: hud["shots"] == "5", after, what="five shots in the HUD")
        start = game.look(lambda image: image if screens.menu_text_pixels(image) < 20
                          and screens.ammo_pictures(image) == 5 else None,
                          "the game with no menu text and five shots in the HUD")
        barrel_x, _ = screens.grey_centroid(start)
        check(barrel_x is not None, "no cannon barrel to be seen")
        check(screens.sky_grey_pixels(start) < 20, "something grey in the sky before firing")

        # The cannon turns left, a step each pass, while the key is held.
        game.xdotool("keydown", "Left")
        try:
            game.look(lambda image: (screens.grey_centroid(image)[0] or barrel_x) < barrel_x - 10,
                      "the barrel turned left", timeout=30)
        finally:
            game.xdotool("keyup", "Left")

        # One shot: one picture fewer in the HUD and a badger in the sky above the cannon.
        game.press("space", game.wait_hud, lambda hud: hud["shots"] == "4",
                   what="the HUD showing one shot fewer")
        game.look(lambda image: screens.ammo_pictures(image) == 4, "four shot pictures")
        game.look(lambda image: screens.sky_grey_pixels(image) > 30, "a badger in flight")

        after = game.wait_state("ENDLEVEL", "ENDLEVEL", after=after, timeout=30)
        after = game.wait_state("RUNNING", "RUNNING", after=after, timeout=30)
        after = game.wait_state("ENDLEVEL", "GAMEOVER", after=after, timeout=30)
        # The game enters the high scores: Return keeps the name it has, and the table goes
        # back to the menus.
        after = game.wait_state("SCORES", "DONE", after=after, timeout=30)
        game.wait_trace(NAMING_PAGE, after, what="the naming page")
        game.press("Return", game.wait_menu, SCORES_TITLE)
        game.look(lambda image: screens.table_row_pixels(image, 0, screens.is_selected_text) > 60,
                  "the new entry highlighted")
        game.press("Escape", game.wait_menu, MAIN)

        # The menu is back; Quit is its last item.
        select(game, MAIN, "Quit", key="Up")
        quit_from_menu(game)
        check(game.states()[-1] == ("MENUS", "EXIT", "QUIT"),
              "the last change of state was %s" % (game.states()[-1],))

        with open(game.settings_path) as f:
            text = f.read()
        check(re.search(r"^SOUND_ON == NO$", text, re.M), "SOUND_ON is not NO:\n" + text)
        # Four shots left at the end of the first level, worth four points each.
        check(re.search(r"^BEST_SCORE == 4$", text, re.M), "BEST_SCORE is not 4:\n" + text)
        no_temp_files(game)
        game.check_sanitizers()


def scenario_sound(binary, data):
    """A shot and its badger's explosion, recorded through OpenAL Soft's wave writer."""
    alive_ms = 1000
    args = QUICK + [
        "HERD_WAVES_0==0:60",
        "PLAYER_START_AMMO==5",
        "EXTRA_AMMO_MULT==0",
        "BADGER_ALIVE_TIME==%d" % alive_ms,
    ]
    with Game(binary, data, args, capture_sound=True) as game:
        game.start()
        after = start_game(game)
        game.wait_hud(lambda hud: hud["shots"] == "5", after, what="the game's HUD")
        game.press("space", game.wait_hud, lambda hud: hud["shots"] == "4", what="one shot")
        # The badger flies, then bursts.
        game.look(lambda image: screens.sky_grey_pixels(image) > 30, "a badger in flight")
        game.look(lambda image: screens.sky_grey_pixels(image) < 5, "the badger gone")

        # Paused, end this game (its first item), then quit from the main menu.
        after = game.press("Escape", game.wait_state, "PAUSED")
        end_game_from_pause(game, after)
        select(game, MAIN, "Quit", key="Up")
        quit_from_menu(game)
        game.check_sanitizers()

        # The wave writer completes its file when the program closes the device.
        recording = sounds.read_wav(game.sound_file)
        check(recording.seconds() > 3, "the recording is %.1f s long" % recording.seconds())
        shot = sounds.find(recording, sounds.read_wav(os.path.join(data, "sounds", "shoot.wav")))
        # The explosion is looked for after the shot's thump, which starts much like it.
        bang = sounds.find(recording,
                           sounds.read_wav(os.path.join(data, "sounds", "badger_exp.wav")),
                           start=shot[0] + 0.4)
        print("shot at %.2f s (match %.2f), explosion at %.2f s (match %.2f)"
              % (shot[0], shot[1], bang[0], bang[1]))
        check(shot[1] > 0.8, "no shot sound in the recording (best match %.2f)" % shot[1])
        check(bang[1] > 0.8, "no explosion sound in the recording (best match %.2f)" % bang[1])
        gap = bang[0] - shot[0]
        check(abs(gap - alive_ms / 1000.0) < 0.4,
              "the explosion came %.2f s after the shot, not about %.1f s" % (gap, alive_ms / 1e3))


def scenario_double_pause(binary, data):
    """Two pause keys in one pass, one Play on: the game runs on and its level ends."""
    args = QUICK + ["HERD_WAVES_0==0:3", "HERD_WAVES_1==0:3"]
    with Game(binary, data, args) as game:
        game.start()
        after = start_game(game)
        # Both keys go down together, so both pause actions fall in one pass.
        game.xdotool("keydown", "--delay", "0", "p", "Escape")
        game.xdotool("keyup", "--delay", "0", "p", "Escape")
        after = game.wait_state("PAUSED", after=after, timeout=10)
        # "Play on" is the second item. One tap with no time between press and release, so
        # both reach the game in the same pass, still moves the selection.
        _, after = game.wait_menu(PAUSED, "End this game", after=after)
        end_y = game.look(screens.yellow_rows, "End this game selected")
        after = game.mark()
        game.xdotool("key", "--delay", "0", "Down")
        game.wait_menu(PAUSED, "Play on", after=after)
        game.look(lambda image: (screens.yellow_rows(image) or end_y) > end_y + 10,
                  "Play on selected below End this game")
        check(game.states()[-1][1] == "PAUSED", "two pause keys did more than pause: %s"
              % (game.states()[-1],))
        after = game.press("Return", game.wait_state, "RUNNING")
        # Three seconds without cows: the level ends unless its timers stayed paused.
        game.wait_state("ENDLEVEL", "ENDLEVEL", after=after, timeout=20)
        game.check_sanitizers()


def scenario_close_window(binary, data):
    """Closing the window ends the program at once and saves the settings as Quit does."""
    with Game(binary, data, QUICK, settings=SETTINGS_BEFORE) as game:
        game.start()
        first_y = skip_splash(game)
        # A changed option that saving writes.
        toggle_sound_option(game, first_y)
        game.x.request_close(int(game.window))
        status = game.wait_exit(60)
        check(status == 0, "exit status %s\n%s" % (status, game.tail()))
        check(all(s[1] != "EXIT" for s in game.states()), "the exit state ran")
        with open(game.settings_path) as f:
            text = f.read()
        check(re.search(r"^SOUND_ON == NO$", text, re.M), "SOUND_ON is not NO:\n" + text)
        check(re.search(r"^BEST_SCORE == 7$", text, re.M), "BEST_SCORE is not 7:\n" + text)
        check(re.search(r"^MY_OWN_KEY == kept$", text, re.M), "MY_OWN_KEY is lost:\n" + text)
        # QUICK turns the music off for this run only: that is not saved.
        check(not re.search(r"^MUSIC_ON == NO$", text, re.M), "MUSIC_ON == NO was saved:\n" + text)
        no_temp_files(game)
        game.check_sanitizers()


def three_delays(text):
    return re.sub(r"^(ANYINPUT_SPACE_DELAYS ==).*$", r"\1 0, 0, 0", text, flags=re.M)


def bad_delay_number(text):
    return re.sub(r"^(ANYINPUT_RETURN_DELAYS ==).*$", r"\1 0, 0, soon, 0", text, flags=re.M)


def scenario_bad_config(binary, data):
    """Malformed numbers and broken input layouts stop the program at its start, before any
    window, with status 1 and a report naming the place, and leave the player's settings as
    they were."""
    cases = [
        # (what, arguments, data file edits, needs a game, expected report)
        ("malformed number argument", ["SCREEN_WIDTH==wide"], {}, False,
         'the command line: SCREEN_WIDTH: "wide" is not a whole number'),
        ("malformed number in an input layout", [], {"input/anyinput.cfg": bad_delay_number},
         False, 'input/anyinput.cfg:14: ANYINPUT_RETURN_DELAYS: "soon" is not a number'),
        ("input layout with three delays", [], {"input/anyinput.cfg": three_delays}, False,
         "input/anyinput.cfg:9: ANYINPUT_SPACE_DELAYS: 3 numbers (4 numbers"),
        ("missing game input layout", ["GAME_INPUT_CFG==missing.cfg"], {}, False,
         "the command line: GAME_INPUT_CFG: the input layout missing.cfg cannot be read"),
    ]
    failures = []
    for what, args, edits, needs_game, report in cases:
        with Game(binary, data, QUICK + args, settings=SETTINGS_BEFORE) as game:
            for name, edit in edits.items():
                path = os.path.join(game.data, name)
                with open(path) as f:
                    text = f.read()
                changed = edit(text)
                check(changed != text, "%s: the edit of %s changed nothing" % (what, name))
                with open(path, "w") as f:
                    f.write(changed)
            game.start()
            if needs_game:
                skip_splash(game)
                game.tap("Return")
            try:
                status = game.wait_exit(60)
                errors = game.errors()
                check(status == 1, "ended with status %d, not 1" % status)
                check(report in errors, "no %r in its report:\n%s" % (report, game.tail()))
                check("terminate called" not in errors, "ended with a bare terminate")
                with open(game.settings_path, "rb") as f:
                    check(f.read() == SETTINGS_BEFORE, "the settings file changed")
                no_temp_files(game)
                game.check_sanitizers()
                print("ok: %s (status %d)" % (what, status))
            except Failure as failure:
                failures.append("%s: %s" % (what, failure))
    check(not failures, "\n".join(failures))


def replay_steps(path):
    """The words that begin the lines of a replay's steps, counted, and its end line."""
    with open(path) as f:
        lines = f.read().splitlines()
    steps = lines[lines.index("play") + 1:-1]
    counts = {}
    for line in steps:
        word = "pass" if line.isdigit() else line.split()[0]
        counts[word] = counts.get(word, 0) + 1
    return counts, lines[-1]


def scenario_replay(binary, data, sim):
    """A game played with keys and the mouse, paused once, recorded; the simulator plays the
    recording again headless to the same end, and the game shows it again in its window."""
    args = QUICK + [
        # A first level that cannot end the game, then a herd larger than the farm's life:
        # with only the resting mouse firing, the game is soon over.
        "MAX_LEVEL==1",
        "HERD_WAVES_0==4:3",
        "HERD_WAVES_1==12:2",
        "WORLD_LIFE==6",
        "COW_MIN_SPEED==25",
        "COW_MAX_SPEED==30",
        "PLAYER_START_AMMO==40",
        "MOUSE_AIM_ON==YES",
    ]
    with Game(binary, data, args) as game:
        recording = os.path.join(game.dir, "game.tvr")
        game.args += ["--record", recording]
        game.start()
        after = start_game(game)
        hud, after = game.wait_hud(lambda hud: True, after, what="the game's HUD")
        # Turns and shots from the keys, each key held until its shot is in the HUD; aiming
        # from the mouse, resting a while in each place as a player's hand does; one pause.
        shots = int(hud["shots"])
        for key in ("Left", "Right"):
            game.xdotool("keydown", key, "space")
            try:
                hud, after = game.wait_hud(lambda hud: int(hud["shots"]) < shots, after,
                                           what="a shot while %s is held" % key)
                shots = int(hud["shots"])
            finally:
                game.xdotool("keyup", key, "space")
        for x in (200, 400, 600):
            game.xdotool("mousemove", "--window", game.window, str(x), "200", "sleep", "0.4")
        after = game.press("p", game.wait_state, "PAUSED")
        _, after = game.wait_menu(PAUSED, "End this game", after=after)
        end_y = game.look(screens.yellow_rows, "End this game selected")
        _, after = game.press("Down", game.wait_menu, PAUSED, "Play on")
        game.look(lambda image: (screens.yellow_rows(image) or end_y) > end_y + 10,
                  "Play on selected below End this game")
        after = game.press("Return", game.wait_state, "RUNNING")
        game.xdotool("keydown", "space")
        try:
            after = game.wait_state("ENDLEVEL", "ENDLEVEL", after=after, timeout=60)
        finally:
            game.xdotool("keyup", "space")
        # Nobody fires on the next level: its cows land and the game is over.
        game.wait_state("SCORES", "DONE", after=after, timeout=120)
        game.check_sanitizers()

        counts, end = replay_steps(recording)
        for word in ("enter", "leave", "resume", "next-level", "fire", "start-turn-ccw",
                     "stop-turn-cw", "aim", "pass"):
            check(counts.get(word, 0) > 0, "no %s in the recording: %s" % (word, counts))
        check(end.startswith("end game-over score "), "the recording ends with: " + end)
        # Every game also goes to the replays folder, and the best of them to best.tvr.
        folder = os.path.join(game.config, "tarvel", "replays")
        saved = sorted(os.listdir(folder))
        check(len(saved) == 2 and saved[0] == "best.tvr" and saved[1].startswith("game-"),
              "the replays folder holds %s" % saved)
        with open(recording) as a, open(os.path.join(folder, saved[1])) as b:
            check(a.read() == b.read(), "the replays folder's game differs from --record's")

        # Headless, the recording ends as it was recorded.
        run = subprocess.run([sim, "--data", game.data, "--replay", recording],
                             capture_output=True, text=True, timeout=120)
        check(run.returncode == 0, "tarvel-sim --replay: status %d\n%s%s"
              % (run.returncode, run.stdout, run.stderr))
        check("played:   " + end in run.stdout, "tarvel-sim played:\n" + run.stdout)

        # In the window, with fast forward held, to its game over and out of the program.
        kept = os.path.join(tempfile.mkdtemp(prefix="tarvel-e2e-replay-"), "game.tvr")
        shutil.copy(recording, kept)
    try:
        watch_replay(binary, data, kept)
    finally:
        shutil.rmtree(os.path.dirname(kept), ignore_errors=True)


def watch_replay(binary, data, recording):
    """The recording in the window. Its pause menu speaks of watching and has the controls
    page; F held runs it fast through the level end, where letting go of F shows the normal
    speed at once and P pauses the screen; held again, F runs the rest of the screen, the next
    level and the game over fast, and the program ends."""
    # A level-end screen long enough to let go of F, pause and come back to it: F held runs it
    # eight times as fast.
    with Game(binary, data, QUICK + ["LEVEL_START_DELAY==40000"]) as watch:
        watch.args += ["--replay", recording]
        watch.start()
        watch.find_window()
        watch.wait_frame("SPLASH")
        watch.press("Return", watch.wait_frame, "RUNNING")
        watch.press("p", watch.wait_state, "PAUSED")
        _, after = watch.wait_menu(PAUSED, STOP_WATCHING)
        watch.press("Return", watch.wait_menu, STOP_CONFIRM, "No, back")
        watch.press("Return", watch.wait_menu, PAUSED)
        select(watch, PAUSED, CONTROLS)
        watch.press("Return", watch.wait_menu, CONTROLS, "Back")
        watch.press("Escape", watch.wait_menu, PAUSED)
        after = watch.press("p", watch.wait_state, "RUNNING", "RUNNING")

        watch.xdotool("keydown", "f")
        try:
            _, after = watch.wait_trace("CAPTION: Replay  x8$", after, what="the fast caption")
            after = watch.wait_state("ENDLEVEL", "ENDLEVEL", after=after, timeout=60)
            watch.xdotool("keyup", "f")
            _, after = watch.wait_trace("CAPTION: Replay$", after,
                                        what="the normal caption on the level-end screen")
            check(watch.states()[-1] == ("RUNNING", "ENDLEVEL", "ENDLEVEL"),
                  "the level-end screen went before F was let go: %s" % (watch.states()[-1],))
            after = watch.press("p", watch.wait_state, "PAUSED", "PAUSED")
            watch.wait_menu(PAUSED, STOP_WATCHING, after=after)
            after = watch.press("p", watch.wait_state, "ENDLEVEL", "ENDLEVEL")

            watch.xdotool("keydown", "f")
            _, after = watch.wait_trace("CAPTION: Replay  x8$", after, what="the fast caption")
            running = watch.wait_state("RUNNING", "RUNNING", after=after, timeout=60)
            over = watch.wait_state("ENDLEVEL", "GAMEOVER", after=running, timeout=60)
            check("CAPTION: Replay" not in watch.trace()[running:over],
                  "fast forward stopped at the level end while F was held")
        finally:
            watch.xdotool("keyup", "f", check=False)
        check(watch.wait_exit(60) == 0, "exit status %s\n%s" % (watch.status, watch.tail()))
        check(watch.states()[-1][1:] == ("EXIT", "DONE"),
              "the last change of state was %s" % (watch.states()[-1],))
        check("did not play as it was recorded" not in watch.errors(), watch.tail())
        check(not os.path.exists(os.path.join(watch.config, "tarvel", "replays")),
              "watching a replay recorded a game")
        watch.check_sanitizers()


def tree_state(folder):
    """Every file and folder under the folder, with its size and modification time."""
    state = {}
    for top, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(top, name)
            info = os.lstat(path)
            state[os.path.relpath(path, folder)] = (info.st_size, info.st_mtime_ns)
    return state


def scenario_installed(binary, data, build):
    """The installed program, started from an unrelated folder, finds its data beside it,
    keeps the player's settings in the config folder and writes nothing under its prefix."""
    check(build, "the installed scenario needs --build")
    prefix = tempfile.mkdtemp(prefix="tarvel-prefix-")
    try:
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        program = os.path.join(prefix, "games", "tarvel")
        check(os.path.isfile(os.path.join(prefix, "share", "games", "tarvel", "tarvel.cfg")),
              "no tarvel.cfg under share/games/tarvel")
        before = tree_state(prefix)
        with Game(program, None, QUICK) as game:
            game.start()
            first_y = skip_splash(game)
            # Options, then Sound to Off: a choice the save writes.
            toggle_sound_option(game, first_y)
            select(game, MAIN, "Quit")
            quit_from_menu(game)
            check(os.path.isfile(game.settings_path),
                  "no settings file at %s:\n%s" % (game.settings_path, game.tail()))
            with open(game.settings_path) as f:
                text = f.read()
            check(re.search(r"^SOUND_ON == NO$", text, re.M), "SOUND_ON is not NO:\n" + text)
            check(os.listdir(game.work) == [], "files left in the working folder: %s"
                  % os.listdir(game.work))
            no_temp_files(game)
            game.check_sanitizers()
        after = tree_state(prefix)
        changed = sorted(set(before.items()) ^ set(after.items()))
        check(not changed, "the game changed files under its prefix: %s" % changed)
    finally:
        shutil.rmtree(prefix, ignore_errors=True)


def scenario_high_scores(binary, data):
    """A game enters the high scores under a typed name with an accented letter, which the
    settings file keeps as soon as it is given; the next run shows it from the main menu."""
    args = QUICK + [
        # Two seconds without cows score the twenty shots left, more than the earlier best of
        # 7; then one fast cow ends the game.
        "HERD_WAVES_0==0:2",
        "HERD_WAVES_1==1:1",
        "WORLD_LIFE==1",
        "COW_MIN_SPEED==60",
        "COW_MAX_SPEED==60",
        "PLAYER_START_AMMO==20",
        "EXTRA_AMMO_MULT==0",
    ]
    with Game(binary, data, args, settings=SETTINGS_BEFORE) as game:
        game.start()
        after = start_game(game)
        after = game.wait_state("SCORES", "DONE", after=after, timeout=60)
        _, after = game.wait_trace(NAMING_PAGE, after, what="the naming page")
        # Typed, each key a press and a release, on a French Canadian keyboard: "é" has a key of
        # its own, which shift makes "É". (For a letter the keyboard lacks, xdotool maps a spare
        # key only for a moment, which a busy game may read too late.) The trace says the name
        # as the page shows it.
        subprocess.run(["setxkbmap", "-layout", "ca"], env=game.env, check=True, timeout=30)
        game.xdotool("key", "shift+eacute")
        game.xdotool("type", "--delay", "150", "lodie 9x")
        _, after = game.wait_trace(NAMING_PAGE + r"0: Name = Élodie 9x_$", after,
                                   what="the name typed")
        game.press("BackSpace", game.wait_trace, NAMING_PAGE + r"0: Name = Élodie 9_$",
                   what="the name's last letter rubbed out")
        # The new entry tops the table, in the highlight colour, and is on disk at once.
        game.press("Return", game.wait_menu, SCORES_TITLE)
        game.look(lambda image: screens.table_row_pixels(image, 0, screens.is_selected_text) > 60,
                  "the new entry highlighted")
        with open(game.settings_path, "rb") as f:
            named = f.read().decode()
        check(re.search(r"^HIGH_SCORE_01 == \d+, 2, \S+, %C3%89lodie%209$", named, re.M),
              "the name is not saved when it is given:\n" + named)
        game.press("Escape", game.wait_menu, MAIN)
        # The menu wraps: up from Start is Quit.
        select(game, MAIN, "Quit", key="Up")
        quit_from_menu(game)
        with open(game.settings_path, "rb") as f:
            saved = f.read()
        text = saved.decode()
        # Percent-encoded UTF-8, as earlier versions read it.
        entry = re.search(r"^HIGH_SCORE_01 == (\d+), 2, \d{4}-\d\d-\d\d, %C3%89lodie%209$", text,
                          re.M)
        check(entry, "no entry for Élodie 9:\n" + text)
        check(re.search(r"^BEST_SCORE == %s$" % entry.group(1), text, re.M),
              "BEST_SCORE is not the top entry's:\n" + text)
        # The best score of the earlier file is kept as an entry of its own.
        check(re.search(r"^HIGH_SCORE_02 == 7, 0, -, Earlier%20best$", text, re.M),
              "the earlier best is lost:\n" + text)
        check(re.search(r"^MY_OWN_KEY == kept$", text, re.M), "MY_OWN_KEY is lost:\n" + text)
        no_temp_files(game)
        game.check_sanitizers()

    # The next run, on that settings file: High scores is the main menu's third item.
    with Game(binary, data, QUICK, settings=saved) as game:
        game.start()
        skip_splash(game)
        select(game, MAIN, "High scores")
        game.press("Return", game.wait_menu, SCORES_TITLE)
        # Two rows of white text, and none in the highlight colour: no game of this run.
        for row in (0, 1):
            game.look(lambda image: screens.table_row_pixels(image, row, screens.is_white) > 60,
                      "row %d of the table" % (row + 1))
        check(screens.table_row_pixels(game.screen(), 0, screens.is_selected_text) < 10,
              "a row of the table is highlighted")
        game.press("Escape", game.wait_menu, MAIN)
        select(game, MAIN, "Quit", key="Up")
        quit_from_menu(game)
        game.check_sanitizers()


SCENARIOS = {
    "high_scores": scenario_high_scores,
    "play": scenario_play,
    "sound": scenario_sound,
    "double_pause": scenario_double_pause,
    "close_window": scenario_close_window,
    "bad_config": scenario_bad_config,
    "installed": scenario_installed,
    "replay": scenario_replay,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--build", help="the build tree to install, for the installed scenario")
    parser.add_argument("--sim", help="tarvel-sim, for the replay scenario")
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    options = parser.parse_args()
    started = time.monotonic()
    try:
        scenario = SCENARIOS[options.scenario]
        if options.scenario == "installed":
            scenario(options.binary, options.data, options.build)
        elif options.scenario == "replay":
            scenario(options.binary, os.path.abspath(options.data), options.sim)
        else:
            scenario(options.binary, os.path.abspath(options.data))
    except (Failure, TimeoutError) as failure:
        print("FAILED %s: %s" % (options.scenario, failure))
        return 1
    print("PASSED %s in %.0f s" % (options.scenario, time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
