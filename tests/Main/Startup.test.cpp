// The real program, started in a scratch folder: command-line handling, configuration layers,
// ability publishing, the report of failed conversions, and what a run leaves in the player's
// settings file.
#include "support/GLDriver.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Result {
    int status = -1;
    std::string errors;
    std::string output;

    // The value a "STARTUP: key=value" line reports, or "<none>".
    std::string reported(const std::string& key) const {
        std::istringstream lines(errors);
        std::string line;
        const std::string prefix = "STARTUP: " + key + "=";
        while (std::getline(lines, line)) {
            if (line.compare(0, prefix.size(), prefix) == 0) {
                return line.substr(prefix.size());
            }
        }
        return "<none>";
    }
};

// Where a run in the folder keeps the player's settings: its config folder is the folder's
// config/, and its home the folder's home/.
std::string settingsFile(const TestSupport::TempDir& dir) {
    return dir.file("config/tarvel/SETTINGS_tarvel.cfg");
}

void writeSettings(const TestSupport::TempDir& dir, const std::string& text) {
    std::filesystem::create_directories(dir.file("config/tarvel"));
    std::ofstream(settingsFile(dir), std::ios::binary) << text;
}

// Starts the program in the folder with the arguments, its output and error streams going to
// stdout.txt and stderr.txt there; keepDisplay false takes the X display away, so any attempt
// to open a window fails. The folder is also its data folder and holds its home and config
// folders, unless the environment says otherwise.
pid_t startTarvel(const TestSupport::TempDir& dir, const std::vector<std::string>& args,
                  bool keepDisplay = true, const std::vector<std::string>& environment = {},
                  const std::string& program = TARVEL_BINARY) {
    const std::string errorsFile = dir.file("stderr.txt");
    const std::string outputFile = dir.file("stdout.txt");
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.path().c_str()) != 0 || !std::freopen(errorsFile.c_str(), "w", stderr) ||
            !std::freopen(outputFile.c_str(), "w", stdout)) {
            _exit(99);
        }
        if (!keepDisplay) {
            unsetenv("DISPLAY");
        }
        setenv("TARVEL_DATA", dir.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
        setenv("HOME", dir.file("home").c_str(), 1);
        for (const std::string& setting : environment) {
            putenv(strdup(setting.c_str()));
        }
        if (const std::string preload = TestSupport::childPreload(); !preload.empty()) {
            setenv("LD_PRELOAD", preload.c_str(), 1);
        }
        std::vector<char*> argv;
        std::string binary = program;
        argv.push_back(binary.data());
        std::vector<std::string> copies(args);
        for (std::string& arg : copies) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(98);
    }
    return pid;
}

// Waits for the program to end; a program still running after the timeout is killed.
Result finishTarvel(const TestSupport::TempDir& dir, pid_t pid, int timeoutSeconds = 120) {
    Result result;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    pid_t ended = 0;
    while ((ended = waitpid(pid, &status, WNOHANG)) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            ended = waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (ended == pid) {
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    result.errors = TestSupport::readFile(dir.file("stderr.txt"));
    result.output = TestSupport::readFile(dir.file("stdout.txt"));
    return result;
}

Result runTarvel(const TestSupport::TempDir& dir, const std::vector<std::string>& args,
                 bool keepDisplay = true, const std::vector<std::string>& environment = {},
                 const std::string& program = TARVEL_BINARY) {
    return finishTarvel(dir, startTarvel(dir, args, keepDisplay, environment, program));
}

// What a settings file says for the key: the value of its line "KEY == value", or "<none>".
std::string savedValue(const std::string& settings, const std::string& key) {
    std::istringstream lines(settings);
    std::string line;
    const std::string prefix = key + " == ";
    while (std::getline(lines, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            return line.substr(prefix.size());
        }
    }
    return "<none>";
}

std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            out += buffer;
        }
        pclose(pipe);
    }
    return out;
}

// Asks the window to close as a window manager would: a WM_DELETE_WINDOW message, which GLFW
// turns into its close callback. Xlib is opened at run time: the window library has it loaded
// anyway, and its headers are no dependency of the tests.
bool requestClose(unsigned long window) {
    struct ClientMessage {
        int type;
        unsigned long serial;
        int sendEvent;
        void* display;
        unsigned long window;
        unsigned long messageType;
        int format;
        long data[5];
    };
    union Event {
        ClientMessage client;
        long pad[24];
    };
    constexpr int CLIENT_MESSAGE = 33;
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!xlib) {
        return false;
    }
    auto openDisplay = reinterpret_cast<void* (*)(const char*)>(dlsym(xlib, "XOpenDisplay"));
    auto internAtom =
        reinterpret_cast<unsigned long (*)(void*, const char*, int)>(dlsym(xlib, "XInternAtom"));
    auto sendEvent = reinterpret_cast<int (*)(void*, unsigned long, int, long, Event*)>(
        dlsym(xlib, "XSendEvent"));
    auto sync = reinterpret_cast<int (*)(void*, int)>(dlsym(xlib, "XSync"));
    auto closeDisplay = reinterpret_cast<int (*)(void*)>(dlsym(xlib, "XCloseDisplay"));
    void* display = openDisplay && internAtom && sendEvent && sync && closeDisplay
                        ? openDisplay(nullptr)
                        : nullptr;
    if (!display) {
        dlclose(xlib);
        return false;
    }
    Event event{};
    event.client.type = CLIENT_MESSAGE;
    event.client.window = window;
    event.client.messageType = internAtom(display, "WM_PROTOCOLS", 0);
    event.client.format = 32;
    event.client.data[0] = static_cast<long>(internAtom(display, "WM_DELETE_WINDOW", 0));
    const bool sent = sendEvent(display, window, 0, 0, &event) != 0;
    sync(display, 0);
    closeDisplay(display);
    dlclose(xlib);
    return sent;
}

// The game on a copy of its shipped data in the folder, with the given settings file, for tests
// that need it past start-up. It traces its states on its error stream, where the test waits
// for them; it has no sound device.
class GameRun {
public:
    // Less than the menus' hold delay (400 ms), after which a held key repeats.
    static constexpr std::chrono::milliseconds HOLD_BEFORE_REPEAT{300};

    GameRun(const TestSupport::TempDir& dir, const std::string& settings,
            std::vector<std::string> args,
            const std::function<void(const TestSupport::TempDir&)>& edit = {})
        : m_dir(dir) {
        std::filesystem::copy(TARVEL_DATA_DIR, dir.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        writeSettings(dir, settings);
        dir.write("alsoft.conf",
                  "[general]\ndrivers=wave\n[wave]\nfile=" + dir.file("missing/out.wav") + "\n");
        if (edit) {
            edit(dir);
        }
        // After an extra file named first: the pairs follow the files.
        args.insert(std::find_if(args.begin(), args.end(),
                                 [](const std::string& arg) { return !arg.ends_with(".cfg"); }),
                    "TRACE_STATES==YES");
        m_pid = startTarvel(dir, args, true, {"ALSOFT_CONF=" + dir.file("alsoft.conf")});
    }
    ~GameRun() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            finish();
        }
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Waits until the error stream holds the text; false when the time is up or the game ended.
    bool waitFor(const std::string& text, int seconds = 90) {
        return waitUntil([&] { return errors().find(text) != std::string::npos; }, seconds);
    }

    // Taps the key, then waits until the error stream holds the text after what it held before
    // the tap: a page shown earlier with the same line must not pass for the one the key brings.
    // The game samples its switches once a pass, so the key is held until the game has answered
    // it, or for the longest a key may be held before it repeats (a pass on a busy machine can
    // take longer than a quick tap). The key goes to the game's window itself, whichever window
    // has the focus: other tests open windows on the same display.
    bool tap(const std::string& key, const std::string& text) {
        if (!findWindow()) {
            return false;
        }
        const std::size_t before = errors().size();
        const auto answered = [&] { return errors().find(text, before) != std::string::npos; };
        const std::string window = std::to_string(m_window);
        run("xdotool keydown --window " + window + " " + key);
        const auto release = std::chrono::steady_clock::now() + HOLD_BEFORE_REPEAT;
        while (!answered() && std::chrono::steady_clock::now() < release) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        run("xdotool keyup --window " + window + " " + key);
        return waitUntil(answered, 90);
    }

    bool closeWindow() { return findWindow() && requestClose(m_window); }
    bool signal(int number) { return m_pid > 0 && kill(m_pid, number) == 0; }

    Result finish() {
        const Result result = finishTarvel(m_dir, m_pid);
        m_pid = -1;
        return result;
    }

    std::string errors() const { return TestSupport::readFile(m_dir.file("stderr.txt")); }

private:
    bool waitUntil(const std::function<bool()>& condition, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline || hasEnded()) {
                return condition();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    }

    // Without collecting its status, which finish does.
    bool hasEnded() const {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid != 0;
    }

    bool findWindow() {
        if (m_window == 0) {
            waitUntil(
                [&] {
                    m_window = std::strtoul(
                        run("xdotool search --onlyvisible --pid " + std::to_string(m_pid)).c_str(),
                        nullptr, 10);
                    return m_window != 0;
                },
                60);
        }
        return m_window != 0;
    }

    const TestSupport::TempDir& m_dir;
    pid_t m_pid = -1;
    unsigned long m_window = 0;
};

// The keys start-up needs, and a report of the ones the tests look at.
const std::string BASE_CONFIG = R"(SCREEN_WIDTH == 320
SCREEN_HEIGHT == 240
CLEAR_COLOR == 000000FF
FULLSCREEN_ON == NO
MIN_Z == 1
MAX_Z == 100
FOV == 45
VSYNC_ON == NO
IS_3D == YES
STARTUP_REPORT_EXIT == YES
STARTUP_REPORT_KEYS == SETTINGS_FILE, SHARED, FROM_SETTINGS, FROM_EXTRA, A, B, C, D, HAVE_SHADERS, HAVE_VBOS, HAVE_FBOS, HAVE_FRAME_BLIT, LISTED
SHARED == from the game's file
)";

TEST(Startup, SettingsFileExtraFileAndKeyValueArgumentsLayerInOrder) {
    // The data folder is not where the player starts the program; the files the player names
    // are found from there.
    TestSupport::TempDir dir;
    std::filesystem::create_directory(dir.file("data"));
    dir.write("data/tarvel.cfg", BASE_CONFIG);
    writeSettings(dir, "SHARED == from the settings\nFROM_SETTINGS == default\n");
    dir.write("SETTINGS_other.cfg", "FROM_SETTINGS == other\n");
    dir.write("extra.cfg", "FROM_EXTRA == extra\n");
    dir.write("data/extra.cfg", "FROM_EXTRA == the data folder's\n");
    const std::vector<std::string> elsewhere = {"TARVEL_DATA=" + dir.file("data")};

    Result plain = runTarvel(dir, {}, true, elsewhere);
    ASSERT_EQ(plain.status, 0) << plain.errors;
    EXPECT_EQ(plain.reported("SETTINGS_FILE"), settingsFile(dir));
    EXPECT_EQ(plain.reported("SHARED"), "from the settings");
    EXPECT_EQ(plain.reported("FROM_SETTINGS"), "default");
    EXPECT_EQ(plain.reported("FROM_EXTRA"), "");

    // The settings argument is not also an extra file; the next ".cfg" is.
    Result chosen =
        runTarvel(dir, {"SETTINGS_other.cfg", "extra.cfg", "A==1", "D=="}, true, elsewhere);
    ASSERT_EQ(chosen.status, 0) << chosen.errors;
    EXPECT_EQ(chosen.reported("SETTINGS_FILE"), dir.file("SETTINGS_other.cfg"));
    EXPECT_EQ(chosen.reported("FROM_SETTINGS"), "other");
    EXPECT_EQ(chosen.reported("SHARED"), "from the game's file");
    EXPECT_EQ(chosen.reported("FROM_EXTRA"), "extra");
    EXPECT_EQ(chosen.reported("A"), "1");
    EXPECT_EQ(chosen.reported("D"), "");

    // Arguments override the settings file.
    Result overridden = runTarvel(dir, {"SHARED==from the command line"}, true, elsewhere);
    EXPECT_EQ(overridden.reported("SHARED"), "from the command line");
}

TEST(Startup, MissingOrEmptyExtraFileEndsBeforeAnyWindow) {
    TestSupport::TempDir dir;
    dir.write("tarvel.cfg", BASE_CONFIG);
    dir.write("empty.cfg", "");
    // Without a display a window would end the program with the fatal report instead.
    EXPECT_EQ(runTarvel(dir, {"missing.cfg"}, false).status, 1);
    EXPECT_EQ(runTarvel(dir, {"empty.cfg"}, false).status, 1);
    EXPECT_EQ(runTarvel(dir, {"SETTINGS_x.cfg", "missing.cfg"}, false).status, 1);
}

TEST(Startup, AbilitiesArePublishedUnlessConfigured) {
    TestSupport::TempDir dir;
    dir.write("tarvel.cfg", BASE_CONFIG + "HAVE_VBOS == NO\nGLOBAL_KEYS == LISTED\n"
                                          "LISTED == ::SHARED::\n");
    Result result = runTarvel(dir, {});
    ASSERT_EQ(result.status, 0) << result.errors;
    // llvmpipe has them all.
    EXPECT_EQ(result.reported("HAVE_SHADERS"), "YES");
    EXPECT_EQ(result.reported("HAVE_FBOS"), "YES");
    EXPECT_EQ(result.reported("HAVE_FRAME_BLIT"), "YES");
    EXPECT_EQ(result.reported("HAVE_VBOS"), "NO");
    EXPECT_EQ(result.reported("LISTED"), "from the game's file");
}

TEST(Startup, AValueThatIsNoNumberIsNamedWithItsPlaceAndKey) {
    TestSupport::TempDir dir;
    dir.write("tarvel.cfg", BASE_CONFIG);
    Result result = runTarvel(dir, {"SCREEN_WIDTH==wide"}, false);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("the command line: SCREEN_WIDTH: \"wide\" is not a whole number "
                                 "(a whole number from 64 to 16384 pixels, in digits only)\n"),
              std::string::npos)
        << result.errors;
    EXPECT_EQ(result.errors.find("terminate"), std::string::npos) << result.errors;
}

TEST(Startup, HelpVersionAndMistakenOptionsEndBeforeAnyWindow) {
    TestSupport::TempDir dir;
    dir.write("tarvel.cfg", BASE_CONFIG + "GAME_STYLES_LIST == Classic, Stampede\n"
                                          "GAME_STYLE == Classic\nSOUND_ON == YES\n");
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> environment;
        int status;
        std::vector<std::string> output;
        std::vector<std::string> errors;
    } cases[] = {
        {{"--version"}, {}, 0, {"tarvel 0.91\n"}, {}},
        {{"GAME_STYLE==Stampede", "--nosound", "--help"},
         {},
         0,
         {"Usage: tarvel [OPTION...]", "--data DIR", "--no-settings", "GAME_STYLE==Stampede",
          "the game style: Classic, Stampede", "SOUND_ON==NO", settingsFile(dir),
          dir.path() + "/tarvel.cfg"},
         {}},
        // Help without a data folder still helps.
        {{"-h"}, {"TARVEL_DATA=" + dir.file("nowhere")}, 0, {"Usage: tarvel", "not shown"}, {}},
        {{"--volume"}, {}, 2, {}, {"unknown option \"--volume\"", "Usage: tarvel"}},
        {{"--data"}, {}, 2, {}, {"the option --data needs a folder", "Usage: tarvel"}},
        {{"--fullscreen=yes"}, {}, 2, {}, {"the option --fullscreen takes no value"}},
        {{"==5"}, {}, 2, {}, {"\"==5\" is not used: a KEY==value pair needs its key", "Usage"}},
        {{" == "}, {}, 2, {}, {"\" == \" is not used", "Usage: tarvel"}},
        {{"--record", "a.tvr", "--replay=b.tvr"},
         {},
         2,
         {},
         {"--record and --replay cannot go together", "Usage: tarvel"}},
        // A replay to watch is read before any window: one that cannot be played says why.
        {{"--record"}, {}, 2, {}, {"the option --record needs a file", "Usage: tarvel"}},
        {{"--no-settings", "SETTINGS_mine.cfg"},
         {},
         2,
         {},
         {"--no-settings and the settings file SETTINGS_mine.cfg cannot go together"}},
        {{"--replay", "nothing.tvr"},
         {},
         1,
         {},
         {"replay " + dir.file("nothing.tvr") + ": no such file"}},
        {{"--replay=tarvel.cfg"}, {}, 1, {}, {dir.file("tarvel.cfg") + ": not a Tarvel replay"}},
        // A replay holding what the game would not play is refused as the game refuses it.
        {{"--replay", TestSupport::dataPath("replays/sweep/min-angle.tvr")},
         {},
         1,
         {},
         {"min-angle.tvr: line 35: PLAYER_MIN_ANGLE: it must be a number from -360 to 360"}},
        {{"--data", "nowhere"}, {}, 1, {}, {"the data folder nowhere (--data) is not there"}},
        {{},
         {"TARVEL_DATA=" + dir.file("tarvel.cfg")},
         1,
         {},
         {"the data folder " + dir.file("tarvel.cfg") + " (from TARVEL_DATA) is no folder"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.empty() ? c.environment.front() : c.args.back());
        const Result result = runTarvel(dir, c.args, false, c.environment);
        EXPECT_EQ(result.status, c.status) << result.errors;
        for (const std::string& words : c.output) {
            EXPECT_NE(result.output.find(words), std::string::npos) << words << "\n"
                                                                    << result.output;
        }
        for (const std::string& words : c.errors) {
            EXPECT_NE(result.errors.find(words), std::string::npos) << words << "\n"
                                                                    << result.errors;
        }
    }
}

TEST(Startup, TheProgramFindsItsDataBesideItOrSaysWhereItLooked) {
    TestSupport::TempDir dir;
    // A program in the build tree finds the checkout's data.
    const Result checkout = runTarvel(dir, {"--help"}, false, {"TARVEL_DATA="});
    EXPECT_EQ(checkout.status, 0) << checkout.errors;
    EXPECT_NE(checkout.output.find(std::string(TARVEL_DATA_DIR) + "/tarvel.cfg"), std::string::npos)
        << checkout.output;

    // Installed elsewhere, it looks beside itself, and only there.
    std::filesystem::create_directories(dir.file("prefix/games"));
    const std::string program = dir.file("prefix/games/tarvel");
    std::filesystem::copy_file(TARVEL_BINARY, program);
    const Result missing = runTarvel(dir, {}, false, {"TARVEL_DATA="}, program);
    EXPECT_EQ(missing.status, 1) << missing.errors;
    EXPECT_NE(missing.errors.find("can't find the game's data folder"), std::string::npos)
        << missing.errors;
    EXPECT_NE(missing.errors.find(dir.file("prefix/share/games/tarvel") +
                                  " (installed beside the program)"),
              std::string::npos)
        << missing.errors;
    EXPECT_EQ(missing.errors.find(TARVEL_DATA_DIR), std::string::npos) << missing.errors;
    EXPECT_NE(missing.errors.find("--data DIR"), std::string::npos) << missing.errors;

    std::filesystem::create_directories(dir.file("prefix/share/games/tarvel"));
    dir.write("prefix/share/games/tarvel/tarvel.cfg", BASE_CONFIG);
    const Result installed = runTarvel(dir, {}, true, {"TARVEL_DATA="}, program);
    EXPECT_EQ(installed.status, 0) << installed.errors;
    EXPECT_EQ(installed.reported("SHARED"), "from the game's file");
    EXPECT_EQ(installed.reported("SETTINGS_FILE"), settingsFile(dir));
}

TEST(Startup, SettingsLiveInTheConfigFolderAndComeAlongFromTheDataFolderOnce) {
    TestSupport::TempDir dir;
    dir.write("tarvel.cfg", BASE_CONFIG);
    dir.write("SETTINGS_tarvel.cfg", "FROM_SETTINGS == kept in the data folder\n");
    // Without XDG_CONFIG_HOME the config folder is in the home folder.
    const std::vector<std::string> noConfigHome = {"XDG_CONFIG_HOME="};
    const std::string file = dir.file("home/.config/tarvel/SETTINGS_tarvel.cfg");

    const Result first = runTarvel(dir, {}, true, noConfigHome);
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(first.reported("SETTINGS_FILE"), file);
    EXPECT_EQ(first.reported("FROM_SETTINGS"), "kept in the data folder");
    EXPECT_NE(first.errors.find("Settings carried over from " + dir.file("SETTINGS_tarvel.cfg") +
                                " to " + file),
              std::string::npos)
        << first.errors;
    EXPECT_EQ(TestSupport::readFile(file), "FROM_SETTINGS == kept in the data folder\n");

    // Once there, the new file is the one read.
    dir.write("SETTINGS_tarvel.cfg", "FROM_SETTINGS == changed later\n");
    const Result second = runTarvel(dir, {}, true, noConfigHome);
    EXPECT_EQ(second.reported("FROM_SETTINGS"), "kept in the data folder");
    EXPECT_EQ(second.errors.find("carried over"), std::string::npos) << second.errors;
}

} // namespace

TEST(Startup, ASettingsFileThatCannotBeReadIsReportedAndNotUsed) {
    // The start of a program file, and an entry among the garbage.
    const char garbage[] = "\x7f"
                           "ELF\x02\x01\0\0\nSHARED == from the settings\n\xff\xfe\n";
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", std::string(garbage, sizeof garbage - 1)},
        {"an unfinished quote", "SHARED == from the settings\nFROM_SETTINGS == \"open\n"},
        {"a folder", ""},
    };
    for (const auto& [what, contents] : cases) {
        SCOPED_TRACE(what);
        TestSupport::TempDir dir;
        dir.write("tarvel.cfg", BASE_CONFIG);
        const std::string file = settingsFile(dir);
        if (contents.empty()) {
            std::filesystem::create_directories(file);
        } else {
            writeSettings(dir, contents);
        }
        const Result result = runTarvel(dir, {});
        ASSERT_EQ(result.status, 0) << result.errors;
        EXPECT_NE(result.errors.find("settings file " + file + ":"), std::string::npos)
            << result.errors;
        EXPECT_NE(result.errors.find("will not be overwritten"), std::string::npos)
            << result.errors;
        EXPECT_EQ(result.reported("SHARED"), "from the game's file");
        EXPECT_EQ(result.reported("FROM_SETTINGS"), "");
        if (!contents.empty()) {
            EXPECT_EQ(TestSupport::readFile(file), contents);
        }
    }
    // A missing settings file is the first run: nothing to say.
    TestSupport::TempDir dir;
    dir.write("tarvel.cfg", BASE_CONFIG);
    const Result first = runTarvel(dir, {});
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(first.errors.find("settings file"), std::string::npos) << first.errors;
}

namespace {

// The quick way into a game: a short splash, no automatic pause, and a first level without cows
// that ends after a second with five shots left, which score five points.
const std::vector<std::string> QUICK_LEVEL = {
    "SPLASH_FADE_START_DELAY==100", "SPLASH_FADE_DURATION==100",
    "AUTO_PAUSE_DELAY==0",          "HERD_WAVES_0==0:1",
    "PLAYER_START_AMMO==5",         "EXTRA_AMMO_MULT==0"};

TEST(Startup, ClosingTheWindowSavesTheSettingsAsQuitDoes) {
    TestSupport::TempDir dir;
    GameRun game(dir, "BEST_SCORE == 2\nMY_KEY == mine\n", QUICK_LEVEL);
    // The menu's first item starts a game, once the menu is on the screen.
    ASSERT_TRUE(game.waitFor("MENU: TARVEL | 0: Start game")) << game.errors();
    ASSERT_TRUE(game.tap("Return", "-> RUNNING")) << game.errors();
    ASSERT_TRUE(game.waitFor("RUNNING -> ENDLEVEL")) << game.errors();

    ASSERT_TRUE(game.closeWindow());
    const Result result = game.finish();
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors.find("-> EXIT"), std::string::npos) << "the exit state is not needed";
    const std::string settings = TestSupport::readFile(settingsFile(dir));
    EXPECT_EQ(savedValue(settings, "BEST_SCORE"), "5") << "the game that was on counts\n"
                                                       << settings;
    EXPECT_EQ(savedValue(settings, "MY_KEY"), "mine") << settings;
    EXPECT_EQ(savedValue(settings, "SCREEN_WIDTH"), "<none>")
        << "the game's size stays the game's\n"
        << settings;
}

// What the player changes is on disk as soon as the page is left, and a logout, a shutdown or
// Ctrl+C (SIGTERM, SIGHUP, SIGINT) ends the run as a closed window does, saving what was
// changed on a page still open.
TEST(Startup, SettingsAreSavedOnLeavingTheirPageAndOnAStopSignal) {
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(number));
        TestSupport::TempDir dir;
        GameRun game(dir, "MY_KEY == mine\n", {"SPLASH_FADE_START_DELAY==100"});
        ASSERT_TRUE(game.waitFor("MENU: TARVEL | 0: Start game")) << game.errors();
        ASSERT_TRUE(game.tap("Down", "MENU: TARVEL | 1: Options")) << game.errors();
        ASSERT_TRUE(game.tap("Return", "MENU: Options | 0:")) << game.errors();
        for (const char* item : {"1: Game style", "2: Mouse aiming", "3: Fire", "4: Sound = On"}) {
            ASSERT_TRUE(game.tap("Down", std::string("MENU: Options | ") + item)) << game.errors();
        }
        ASSERT_TRUE(game.tap("Return", "MENU: Options | 4: Sound = Off")) << game.errors();
        ASSERT_TRUE(game.tap("Escape", "MENU: TARVEL | 1: Options")) << game.errors();
        // Still running, and the choice is on disk.
        std::string settings = TestSupport::readFile(settingsFile(dir));
        EXPECT_EQ(savedValue(settings, "SOUND_ON"), "NO") << settings;

        ASSERT_TRUE(game.tap("Return", "MENU: Options | 4: Sound = Off")) << game.errors();
        ASSERT_TRUE(game.tap("Down", "MENU: Options | 5: Music = On")) << game.errors();
        ASSERT_TRUE(game.tap("Return", "MENU: Options | 5: Music = Off")) << game.errors();
        ASSERT_TRUE(game.signal(number));
        const Result result = game.finish();
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_NE(result.errors.find(strsignal(number)), std::string::npos) << result.errors;
        settings = TestSupport::readFile(settingsFile(dir));
        EXPECT_EQ(savedValue(settings, "MUSIC_ON"), "NO") << settings;
        EXPECT_EQ(savedValue(settings, "SOUND_ON"), "NO") << settings;
        EXPECT_EQ(savedValue(settings, "MY_KEY"), "mine") << settings;
    }
}

// A window size is the player's only in a window: full screen for one run, or as the saved
// choice, leaves the saved window size as it was; a window for one run leaves full screen on.
TEST(Startup, FullScreenNeverReplacesTheSavedWindowSize) {
    const struct {
        const char* settings;
        const char* option;
        const char* fullscreen;
    } cases[] = {
        {"SCREEN_WIDTH == 640\nSCREEN_HEIGHT == 480\n", "--fullscreen", "<none>"},
        {"SCREEN_WIDTH == 640\nSCREEN_HEIGHT == 480\nFULLSCREEN_ON == YES\n", "MY_KEY==x", "YES"},
        {"SCREEN_WIDTH == 640\nSCREEN_HEIGHT == 480\nFULLSCREEN_ON == YES\n", "--windowed", "YES"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        TestSupport::TempDir dir;
        GameRun game(dir, c.settings, {c.option});
        ASSERT_TRUE(game.waitFor("-> MENUS")) << game.errors();
        ASSERT_TRUE(game.closeWindow());
        const Result result = game.finish();
        ASSERT_EQ(result.status, 0) << result.errors;
        const std::string settings = TestSupport::readFile(settingsFile(dir));
        EXPECT_EQ(savedValue(settings, "SCREEN_WIDTH"), "640") << settings;
        EXPECT_EQ(savedValue(settings, "SCREEN_HEIGHT"), "480") << settings;
        EXPECT_EQ(savedValue(settings, "FULLSCREEN_ON"), c.fullscreen) << settings;
    }
}

TEST(Startup, CommandLinePairsAndOptionsHoldForTheirRunOnly) {
    TestSupport::TempDir dir;
    GameRun game(dir, "MUSIC_ON == YES\nBEST_SCORE == 3\n",
                 {"--nosound", "GAME_STYLE==Stampede", "SCREEN_WIDTH==640", "BEST_SCORE==1",
                  "STARTUP_REPORT_KEYS==MUSIC_ON, SOUND_ON, GAME_STYLE, SCREEN_WIDTH, BEST_SCORE"});
    ASSERT_TRUE(game.waitFor("-> MENUS")) << game.errors();
    ASSERT_TRUE(game.closeWindow());
    const Result result = game.finish();
    ASSERT_EQ(result.status, 0) << result.errors;
    // This run has them,
    EXPECT_EQ(result.reported("MUSIC_ON"), "NO");
    EXPECT_EQ(result.reported("SOUND_ON"), "NO");
    EXPECT_EQ(result.reported("GAME_STYLE"), "Stampede");
    EXPECT_EQ(result.reported("SCREEN_WIDTH"), "640");
    EXPECT_EQ(result.reported("BEST_SCORE"), "1");
    // the next one has what the settings file and the game's configuration say.
    const std::string settings = TestSupport::readFile(settingsFile(dir));
    EXPECT_EQ(savedValue(settings, "MUSIC_ON"), "YES") << settings;
    EXPECT_EQ(savedValue(settings, "SOUND_ON"), "<none>") << settings;
    EXPECT_EQ(savedValue(settings, "GAME_STYLE"), "<none>") << settings;
    EXPECT_EQ(savedValue(settings, "SCREEN_WIDTH"), "<none>") << settings;
    EXPECT_EQ(savedValue(settings, "BEST_SCORE"), "3") << settings;
}

// Edits of the copied data for the table below.
void replaceIn(const TestSupport::TempDir& dir, const std::string& file, const std::string& from,
               const std::string& to) {
    std::string text = TestSupport::readFile(dir.file(file));
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
    dir.write(file, text.replace(at, from.size(), to));
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A game maker's mistakes, one of each kind, on a copy of the shipped data: what the program
// says and whether it stops (with which status) or goes on past its start-up.
TEST(Startup, AGameMakersMistakeIsNamedAtStartUp) {
    constexpr int GOES_ON = -1;
    using Edit = std::function<void(const TestSupport::TempDir&)>;
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string settings;
        Edit edit;
        int status;
        std::vector<std::string> words;
    } cases[] = {
        {"no configuration file",
         {},
         "",
         [](const TestSupport::TempDir& dir) { std::filesystem::remove(dir.file("tarvel.cfg")); },
         1,
         {"Can't read the game's configuration file tarvel.cfg in ", "no such file"}},
        {"a folder for the configuration file",
         {},
         "",
         [](const TestSupport::TempDir& dir) {
             std::filesystem::remove(dir.file("tarvel.cfg"));
             std::filesystem::create_directory(dir.file("tarvel.cfg"));
         },
         1,
         {"configuration file tarvel.cfg in ", "it is a directory"}},
        {"an extra file after a pair",
         {"MUSIC_ON==NO", "my.cfg"},
         "",
         {},
         2,
         {"\"my.cfg\" is not used", "Usage: tarvel"}},
        {"an unknown option",
         {"--verbose"},
         "",
         {},
         2,
         {"unknown option \"--verbose\"", "Usage: tarvel"}},
        {"a number that refers to nothing",
         {},
         "",
         [](const TestSupport::TempDir& dir) {
             replaceIn(dir, "tarvel.cfg", "MIN_Z == 1\n", "MIN_Z == ::NEAR::\n");
         },
         1,
         {"MIN_Z: its value \"::NEAR::\" refers to NEAR, which has no value (a number from 0 to "
          "1000000 world units)\n"}},
        {"a window width of 0 on the command line",
         {"SCREEN_WIDTH==0"},
         "",
         {},
         1,
         {"the command line: SCREEN_WIDTH: 0 is out of range (a whole number from 64 to 16384 "
          "pixels, in digits only)\n"}},
        {"a huge window in the configuration",
         {},
         "",
         [](const TestSupport::TempDir& dir) {
             replaceIn(dir, "tarvel.cfg", "SCREEN_HEIGHT == 600", "SCREEN_HEIGHT == 100000");
         },
         1,
         {": SCREEN_HEIGHT: 100000 is out of range (a whole number from 64 to 16384 pixels, in "
          "digits only)\n"}},
        // A value of the settings file: its place and key, and the game's value used instead
        // (what is wrong is said in words tested with the settings themselves).
        {"a negative window width in the settings",
         {},
         "SCREEN_WIDTH == -5\n",
         {},
         GOES_ON,
         {"/config/tarvel/SETTINGS_tarvel.cfg:1: SCREEN_WIDTH: ", "; using the game's 800\n"}},
        // Once an abort where the menu was built.
        {"settings the data does not allow or that are no values",
         {},
         "GAME_STYLE == Hayride\nLIFE_OPTION == Medium\n# mine\nBEST_SCORE == lots\n"
         "MAX_FRAME_RATE == fast\n",
         {},
         GOES_ON,
         {"/config/tarvel/SETTINGS_tarvel.cfg:1: GAME_STYLE: ", "; using the game's Classic\n",
          "/config/tarvel/SETTINGS_tarvel.cfg:2: LIFE_OPTION: ", "; using the game's Normal\n",
          "/config/tarvel/SETTINGS_tarvel.cfg:4: BEST_SCORE: ", "; using the game's 0\n",
          "/config/tarvel/SETTINGS_tarvel.cfg:5: MAX_FRAME_RATE: ", "; using the game's 60\n"}},
        {"a negative frame rate and a tiny window in the settings",
         {},
         "MAX_FRAME_RATE == -1\nSCREEN_HEIGHT == 20\n",
         {},
         GOES_ON,
         {"/config/tarvel/SETTINGS_tarvel.cfg:1: MAX_FRAME_RATE: ", "; using the game's 60\n",
          "/config/tarvel/SETTINGS_tarvel.cfg:2: SCREEN_HEIGHT: ", "; using the game's 600\n"}},
        {"a negative wave time",
         {"HERD_WAVES_0==1:-8, 1:1"},
         "",
         {},
         1,
         {"tarvel: the rules cannot be played: HERD_WAVES_0 == 1:-8, 1:1 (level 0): "
          "\"1:-8\": the duration must be"}},
        {"a wave that is no wave, in a style not being played",
         {},
         "",
         [](const TestSupport::TempDir& dir) {
             replaceIn(dir, "tarvel.cfg", "Stampede == 7:5, 9:6,", "Stampede == 7:5, 9,");
         },
         1,
         {": HERD_WAVES_3: case Stampede: \"9\" is not a wave (waves <cows>:<seconds> separated "
          "by commas, like 3:6, 0:2)\n"}},
        {"a missing picture",
         {},
         "",
         [](const TestSupport::TempDir& dir) {
             std::filesystem::remove(dir.file("materials/cow.NMIP.NCMP.tga"));
         },
         GOES_ON,
         {"WARNING: Can't load texture materials/cow.NMIP.NCMP.tga: no such file"}},
        {"a picture cut short",
         {},
         "",
         [](const TestSupport::TempDir& dir) {
             std::filesystem::resize_file(dir.file("materials/badger.NMIP.NCMP.tga"), 100);
         },
         GOES_ON,
         {"WARNING: Can't load texture materials/badger.NMIP.NCMP.tga: the file ends inside"}},
        {"a missing material definition",
         {},
         "",
         [](const TestSupport::TempDir& dir) {
             std::filesystem::remove(dir.file("materials/COW.matdef"));
         },
         GOES_ON,
         {"WARNING: Can't read material COW from materials/COW.matdef: no such file"}},
        {"an unknown material",
         {"COW_MATERIAL==NOPE"},
         "",
         {},
         GOES_ON,
         {"WARNING: Material NOPE is not defined in materials/materials.cfg"}},
        {"a shader that does not compile",
         {"USE_SHADERS==YES"},
         "",
         [](const TestSupport::TempDir& dir) {
             dir.write("materials/texture.FS.glsl", "void main() { syntax error }\n");
         },
         GOES_ON,
         {"WARNING: Can't compile shader materials/texture.FS.glsl: 0:1("}},
        {"a missing model file",
         {"COW_MODEL_FILE==nope.pmf"},
         "",
         {},
         1,
         {"tarvel: GameGraphics - Failed to get Model for: COW: PMF: Failed to read "
          "models/nope.pmf: no such file"}},
        {"a model the file lacks",
         {"COW_MODEL_NAME==calf"},
         "",
         {},
         1,
         {"tarvel: GameGraphics - Failed to get Model for: COW: models/cow.pmf has no model calf "
          "(it has cow)"}},
        {"a missing sound",
         {},
         "",
         [](const TestSupport::TempDir& dir) {
             std::filesystem::remove(dir.file("sounds/shoot.ogg"));
         },
         GOES_ON,
         {"WARNING: Can't load sound sounds/shoot.ogg: no such file"}},
        {"a sound cut short",
         {},
         "",
         [](const TestSupport::TempDir& dir) {
             std::filesystem::resize_file(dir.file("sounds/woohoo.ogg"), 200);
         },
         GOES_ON,
         {"WARNING: Can't load sound sounds/woohoo.ogg: it is an Ogg file without whole Vorbis "
          "headers"}},
        {"an unknown key in an input layout",
         {},
         "",
         [](const TestSupport::TempDir& dir) {
             replaceIn(dir, "input/anyinput.cfg", "KEY:SPACE", "KEY:SPCE");
         },
         1,
         {"input/anyinput.cfg:8: ANYINPUT_SPACE_TRIGGER: \"KEY:SPCE\": unknown key \"SPCE\" "
          "(KEY:<key>, MOUSE:<button>, JPAD:<flag>, DWELL or ENTERLEAVE)\n"}},
        {"three delays in an input layout",
         {},
         "",
         [](const TestSupport::TempDir& dir) {
             replaceIn(dir, "input/anyinput.cfg", "ANYINPUT_RETURN_DELAYS == 0, 0, 0, 0",
                       "ANYINPUT_RETURN_DELAYS == 0, 0, 0");
         },
         1,
         {"input/anyinput.cfg:14: ANYINPUT_RETURN_DELAYS: 3 numbers (4 numbers separated by "
          "commas from 0 to 3600000 ms)\n"}},
    };
    // A quick splash, and a sound device that takes everything, so that every sound is loaded.
    const std::vector<std::string> quick = {"SPLASH_FADE_START_DELAY==100",
                                            "SPLASH_FADE_DURATION==100"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir dir;
        std::vector<std::string> args = quick;
        args.insert(args.end(), c.args.begin(), c.args.end());
        GameRun game(dir, c.settings, args, [&c](const TestSupport::TempDir& data) {
            data.write("alsoft.conf", "[general]\ndrivers=null\n");
            if (c.edit) {
                c.edit(data);
            }
        });
        if (c.status == GOES_ON) {
            EXPECT_TRUE(game.waitFor("SPLASH -> MENUS")) << game.errors();
        } else {
            const Result result = game.finish();
            EXPECT_EQ(result.status, c.status) << result.errors;
        }
        const std::string errors = game.errors();
        for (const std::string& words : c.words) {
            EXPECT_EQ(occurrences(errors, words), 1u) << words << "\n" << errors;
        }
        EXPECT_EQ(errors.find("terminate called"), std::string::npos) << errors;
    }
}

TEST(Startup, TheShippedDataStartsWithoutAWord) {
    // With and without the GLSL programs the materials can use.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, std::vector<std::string>{"USE_SHADERS==YES"}}) {
        SCOPED_TRACE(args.empty() ? "as shipped" : args.front());
        TestSupport::TempDir dir;
        // A sound device that takes everything, where the tests' usual one is missing.
        GameRun game(dir, "", args, [](const TestSupport::TempDir& data) {
            data.write("alsoft.conf", "[general]\ndrivers=null\n");
        });
        ASSERT_TRUE(game.waitFor("SPLASH -> MENUS")) << game.errors();
        // Nothing but the trace of what the game does and shows.
        std::istringstream lines(game.errors());
        std::string line;
        while (std::getline(lines, line)) {
            EXPECT_TRUE(line.rfind("STATE: ", 0) == 0 || line.rfind("FRAME: ", 0) == 0 ||
                        line.rfind("MENU: ", 0) == 0 || line.rfind("HUD: ", 0) == 0)
                << line;
        }
    }
}

// A text that is no UTF-8 (a settings file saved as Latin-1, a byte given on the command line)
// shows U+FFFD where its bad bytes are, in the menu and in a game's HUD, and each is named once.
TEST(Startup, TextsThatAreNoUtf8AreShownRepairedAndNamedOnce) {
    TestSupport::TempDir dir;
    std::vector<std::string> args = QUICK_LEVEL;
    args.push_back("MAIN_MENU_START==\xffStart");
    GameRun game(dir, "HUD_SCORE_TEXT == Sc\xf6re: [SCORE]\n", args);
    ASSERT_TRUE(game.waitFor("MENU: TARVEL | 0: \xef\xbf\xbdStart")) << game.errors();
    ASSERT_TRUE(game.tap("Return", "-> RUNNING")) << game.errors();
    ASSERT_TRUE(game.waitFor("HUD: ")) << game.errors();
    ASSERT_TRUE(game.closeWindow());
    const Result result = game.finish();
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::string notText = " is not UTF-8 text";
    EXPECT_EQ(occurrences(result.errors, "MAIN_MENU_START on the command line" + notText), 1u)
        << result.errors;
    EXPECT_EQ(occurrences(result.errors, "HUD_SCORE_TEXT in " + settingsFile(dir) + notText), 1u)
        << result.errors;
}

// tarvel-sim takes its options as the game does, refuses what it cannot play before playing,
// and says when a replay parts from its recording.
TEST(Startup, TheSimulatorRefusesWhatItCannotPlayAndNamesADifference) {
    TestSupport::TempDir dir;
    const std::string golden = TestSupport::readFile(TestSupport::dataPath("replays/golden.tvr"));
    ASSERT_FALSE(golden.empty());
    auto edited = [&golden](const std::string& from, const std::string& to) {
        std::string text = golden;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // A level's end recorded where the game played is still in its level: once played as two
    // hundred level ends, which counted as levels completed beside a recording of none.
    std::string levelEnds;
    for (int i = 0; i < 200; ++i) {
        levelEnds += "next-level\n";
    }
    dir.write("early.tvr", edited("\nenter\n", "\nenter\n" + levelEnds));
    dir.write("long.tvr", edited("\nenter\n", "\nenter\n3600000\n"));
    const std::string data = "--data=" + std::string(TARVEL_DATA_DIR);
    const struct {
        std::vector<std::string> args;
        int status;
        std::vector<std::string> words;
    } cases[] = {
        {{"--turbo"}, 2, {"unknown option \"--turbo\"", "usage: tarvel-sim"}},
        {{"--games=0"}, 2, {"the option --games does not take \"0\""}},
        {{"==5"}, 2, {"\"==5\" is not KEY==value"}},
        {{"--replay", "early.tvr", "--games", "2"}, 2, {"--replay", "it takes no --games"}},
        {{"--replay", "early.tvr", "--record=x.tvr"}, 2, {"it takes no --record"}},
        // Once endless searches of the built-in player.
        {{data, "PLAYER_MIN_ANGLE==-1e30"},
         2,
         {"the command line: PLAYER_MIN_ANGLE: -1e30 is out of range (a number from -360 to 360 "
          "degrees)\n"}},
        {{data, "BADGER_ALIVE_TIME==99999999999"},
         2,
         {"the command line: BADGER_ALIVE_TIME: 99999999999 is out of range (a whole number from "
          "0 to 60000 ms, in digits only)\n"}},
        {{data, "--replay", "long.tvr"}, 1, {"\"3600000\": a pass lasts 0 to 1000 ms"}},
        {{data, "--replay", "early.tvr"},
         3,
         {"the recorded game goes on to its next level, the game played has not ended its level"}},
        {{data, "--games=1", "--levels=1"}, 0, {"tarvel-sim: 1 games of at most 1 levels"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Result result = runTarvel(dir, c.args, false, {}, TARVEL_SIM_BINARY);
        EXPECT_EQ(result.status, c.status) << result.errors << result.output;
        for (const std::string& words : c.words) {
            EXPECT_NE((result.errors + result.output).find(words), std::string::npos)
                << words << "\n"
                << result.errors << result.output;
        }
    }
}

// Watching a replay to its end leaves everything of the player's as it was: a settings file
// stays byte for byte, comments and all, none is made where there was none, and no replays
// folder appears.
TEST(Startup, WatchingAReplayWritesNothing) {
    const std::string settings = "# my own words\nMUSIC_ON == NO\nMY_KEY == mine\n";
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given ? "a settings file" : "no settings file");
        TestSupport::TempDir dir;
        const std::vector<std::string> args = {
            "SPLASH_FADE_START_DELAY==100", "SPLASH_FADE_DURATION==100", "--replay",
            TestSupport::dataPath("replays/short-game-over.tvr")};
        GameRun game(dir, settings, args, [given](const TestSupport::TempDir& data) {
            if (!given) {
                std::filesystem::remove(settingsFile(data));
                // An earlier version's settings in the data folder are not carried over either.
                data.write("SETTINGS_tarvel.cfg", "MUSIC_ON == NO\n");
            }
        });
        ASSERT_TRUE(game.waitFor("ENDLEVEL -> EXIT")) << game.errors();
        const Result result = game.finish();
        ASSERT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(result.errors.find("did not play as it was recorded"), std::string::npos)
            << result.errors;
        if (given) {
            EXPECT_EQ(TestSupport::readFile(settingsFile(dir)), settings);
        } else {
            EXPECT_FALSE(std::filesystem::exists(settingsFile(dir)));
        }
        EXPECT_FALSE(std::filesystem::exists(dir.file("config/tarvel/replays")));
    }
}

// A style given for one run, on the command line or by an extra file, chooses nothing for later
// runs, not even by way of the options page, which saves when it is left, or by the Quit: the
// style and mouse aiming stay the game's, and the next plain run starts with the game's style.
TEST(Startup, AGameStyleForOneRunIsNotSaved) {
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* style;
    } cases[] = {
        {"on the command line", {"GAME_STYLE==HEADTRACKER"}, "HEADTRACKER"},
        {"in an extra file", {"mygame.cfg"}, "Hayride"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir dir;
        std::vector<std::string> args = c.args;
        args.push_back("SPLASH_FADE_START_DELAY==100");
        GameRun game(dir, "MY_KEY == mine\n", args, [](const TestSupport::TempDir& data) {
            data.write("mygame.cfg", "GAME_STYLES_LIST == Classic, Stampede, Hayride\n"
                                     "GAME_STYLE == Hayride\n");
        });
        ASSERT_TRUE(game.waitFor("MENU: TARVEL | 0: Start game")) << game.errors();
        ASSERT_TRUE(game.tap("Down", "MENU: TARVEL | 1: Options")) << game.errors();
        ASSERT_TRUE(game.tap("Return", "MENU: Options | 0:")) << game.errors();
        ASSERT_TRUE(game.tap("Down", std::string("MENU: Options | 1: Game style = ") + c.style))
            << game.errors();
        ASSERT_TRUE(game.tap("Escape", "MENU: TARVEL | 1: Options")) << game.errors();
        for (const char* item : {"2: High scores", "3: Controls", "4: Quit"}) {
            ASSERT_TRUE(game.tap("Down", std::string("MENU: TARVEL | ") + item)) << game.errors();
        }
        ASSERT_TRUE(game.tap("Return", "-> EXIT")) << game.errors();
        const Result result = game.finish();
        ASSERT_EQ(result.status, 0) << result.errors;
        const std::string settings = TestSupport::readFile(settingsFile(dir));
        EXPECT_EQ(savedValue(settings, "GAME_STYLE"), "<none>") << settings;
        EXPECT_EQ(savedValue(settings, "MOUSE_AIM_ON"), "<none>") << settings;
        EXPECT_EQ(settings.find(c.style), std::string::npos) << settings;
        EXPECT_EQ(savedValue(settings, "MY_KEY"), "mine") << settings;
    }
}

// --no-settings: a game maker's run that reads nothing of the player's (the menu shows the
// game's music, not the file's) and writes nothing, whatever is chosen and however it ends.
TEST(Startup, NoSettingsNeitherReadsNorWritesThePlayersFile) {
    TestSupport::TempDir dir;
    const std::string mine = "# my own words\nMUSIC_ON == NO\nMY_KEY == mine\n";
    GameRun game(dir, mine,
                 {"--no-settings", "SPLASH_FADE_START_DELAY==100", "STARTUP_REPORT_KEYS==MY_KEY"});
    ASSERT_TRUE(game.waitFor("MENU: TARVEL | 0: Start game")) << game.errors();
    ASSERT_TRUE(game.tap("Down", "MENU: TARVEL | 1: Options")) << game.errors();
    ASSERT_TRUE(game.tap("Return", "MENU: Options | 0:")) << game.errors();
    for (const char* item :
         {"1: Game style", "2: Mouse aiming", "3: Fire", "4: Sound", "5: Music = On"}) {
        ASSERT_TRUE(game.tap("Down", std::string("MENU: Options | ") + item)) << game.errors();
    }
    ASSERT_TRUE(game.tap("Return", "MENU: Options | 5: Music = Off")) << game.errors();
    ASSERT_TRUE(game.tap("Escape", "MENU: TARVEL | 1: Options")) << game.errors();
    ASSERT_TRUE(game.closeWindow());
    const Result result = game.finish();
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.reported("MY_KEY"), "");
    EXPECT_EQ(TestSupport::readFile(settingsFile(dir)), mine);
    EXPECT_EQ(result.errors.find("Settings not saved"), std::string::npos) << result.errors;
    EXPECT_FALSE(std::filesystem::exists(dir.file("config/tarvel/replays")));
}

// A copy of the shipped data with one mistake of each kind a game maker makes: --check names
// every one of them, once, at its file and line, in one run; the shipped data gives nothing
// but the summary.
TEST(Startup, TheCheckNamesEveryMistakeOfTheDataInOneRun) {
    TestSupport::TempDir shipped;
    std::filesystem::copy(TARVEL_DATA_DIR, shipped.path(),
                          std::filesystem::copy_options::recursive);
    const Result clean = runTarvel(shipped, {"--check"}, false);
    EXPECT_EQ(clean.status, 0) << clean.output << clean.errors;
    EXPECT_EQ(clean.output, "tarvel --check: 0 errors, 0 warnings\n");
    EXPECT_EQ(clean.errors, "");

    TestSupport::TempDir dir;
    std::filesystem::copy(TARVEL_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
    const std::string config = TestSupport::readFile(dir.file("tarvel.cfg"));
    const auto lines = std::count(config.begin(), config.end(), '\n');
    const auto at = [&lines](int n) { return "tarvel.cfg:" + std::to_string(lines + n) + ": "; };
    dir.write("tarvel.cfg", config + "MAX_LEVLE == 9\n"
                                     "PLAYER_START_AMMO = 3\n"
                                     "COW_SCALE_MAX ?? GAME_STYEL\n"
                                     "* == 1.2\n"
                                     "GAME_STYEL\n"
                                     "CLEAR_COLOR == 5A2D6E\n"
                                     "RECORD_REPLAYS == sure\n"
                                     "EXTRA_COWS_MULT ?? GAME_STYLE\n"
                                     "* == 3\n");
    dir.write("tarvel.cfg.MOD", "# mine\nMAX_LEVEL == 12x\n");
    replaceIn(dir, "sounds/sounds.cfg", "SFX: WOOHOO,", "SFX: WOOHO,");
    dir.write("input/menu.cfg", "This file was meant to be an input layout.\n");
    const Result result = runTarvel(dir, {"--check", "GAME_STYL==Stampede"}, false);
    EXPECT_EQ(result.status, 1) << result.output << result.errors;
    for (const std::string& message : {
             at(1) + "MAX_LEVLE: unknown key (did you mean MAX_LEVEL?)",
             at(2) + "\"PLAYER_START_AMMO = 3\" is no entry, comment or block line (an entry is "
                     "KEY == value, a comment starts with #)",
             at(3) + "COW_SCALE_MAX: the block selects on GAME_STYEL, which is no key the game "
                     "reads (did you mean GAME_STYLE?)",
             at(6) + "CLEAR_COLOR: \"5A2D6E\" is not a colour (eight hexadecimal digits, red, "
                     "green, blue and opacity, like 5A2D6EFF)",
             at(7) + "RECORD_REPLAYS: \"sure\" is neither YES nor NO (YES or NO)",
             at(8) + "EXTRA_COWS_MULT: the block opened here is never closed (a line "
                     "GAME_STYLE ends it)",
             std::string("tarvel.cfg.MOD:2: MAX_LEVEL: \"12x\" is not a whole number (a whole "
                         "number from 0 to 1000, in digits only)"),
             std::string("the command line: GAME_STYL: unknown key (did you mean GAME_STYLE?)"),
             std::string("sounds/sounds.cfg:11: GAME_EFFECTS: effect WOOHO: the game plays no "
                         "effect of that name (did you mean WOOHOO?)"),
             std::string("input/menu.cfg: holds no entry at all (an input layout holds KEY == "
                         "value lines)"),
         }) {
        EXPECT_EQ(occurrences(result.output, message + "\n"), 1u) << message << "\n"
                                                                  << result.output;
    }
    EXPECT_NE(result.output.find("tarvel --check: 6 errors, "), std::string::npos) << result.output;
}

// At start-up the same check runs before any window: an error stops the game with status 1
// and its message, a warning is named once and the game goes on.
TEST(Startup, AConfigurationErrorStopsTheGameBeforeAnyWindowAndAWarningDoesNot) {
    TestSupport::TempDir dir;
    std::filesystem::copy(TARVEL_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
    const Result stopped = runTarvel(dir, {"COW_MAX_SPEED==-15"}, false);
    EXPECT_EQ(stopped.status, 1) << stopped.errors;
    EXPECT_EQ(stopped.errors,
              "the command line: COW_MAX_SPEED: -15 is out of range (a number from 0.01 to 1000000 "
              "world units per second)\n"
              "tarvel: the game cannot start with the configuration above (tarvel --check names "
              "every problem; docs/keys.md lists every key)\n");

    TestSupport::TempDir warned;
    GameRun game(warned, "", {"GAME_STYL==Stampede"});
    ASSERT_TRUE(game.waitFor("SPLASH -> MENUS")) << game.errors();
    EXPECT_EQ(occurrences(game.errors(),
                          "the command line: GAME_STYL: unknown key (did you mean GAME_STYLE?)\n"),
              1u)
        << game.errors();
}

// A settings file's value that is no value of its kind is named, the game's is used, and the
// next save leaves the entry out while keeping the player's own.
TEST(Startup, ASettingsValueTheCheckRefusesIsNotSavedAgain) {
    TestSupport::TempDir dir;
    GameRun game(dir, "SOUND_ON == maybe\nMY_KEY == mine\n", {"SPLASH_FADE_START_DELAY==100"});
    ASSERT_TRUE(game.waitFor("SPLASH -> MENUS")) << game.errors();
    ASSERT_TRUE(game.closeWindow());
    const Result result = game.finish();
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(occurrences(result.errors, settingsFile(dir) +
                                             ":1: SOUND_ON: \"maybe\" is neither YES nor NO (YES "
                                             "or NO); using the game's YES\n"),
              1u)
        << result.errors;
    const std::string saved = TestSupport::readFile(settingsFile(dir));
    EXPECT_EQ(savedValue(saved, "SOUND_ON"), "<none>") << saved;
    EXPECT_EQ(savedValue(saved, "MY_KEY"), "mine") << saved;
}

} // namespace
