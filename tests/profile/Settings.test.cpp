#include "profile/Settings.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Screen.h"
#include "EVT/Event_Sound.h"
#include "Game/GLFWApp/GLFWApp.h"
#include "Game/GameManager.h"
#include "Game/SoundManager.h"
#include "rules/Globals.h"

#include "support/TempDir.h"
#include "support/game/LogicStateTestSupport.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using StateTest::readFile;
using Tarvel::Settings;

// A game manager in Globals that has heard of a window of the given size, as the settings see
// it after start-up.
struct Game640x480 {
    Game640x480() {
        Tarvel::Globals::instance().gameManager = &manager;
        EVT::Event_Screen screen(EVT::ET_SCREEN, 640, 480);
        EVT::EventBus::instance().raiseEvent(&screen, false);
    }
    ~Game640x480() { Tarvel::Globals::instance().gameManager = nullptr; }
    Game::GameManager manager{nullptr, nullptr};
};

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* entry = readdir(d)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        closedir(d);
    }
    return names;
}

TEST(Settings, SaveWritesTheFilesKeysSortedThenWhatTheRunChanged) {
    Game640x480 game;
    TestSupport::TempDir dir;
    const std::string file = dir.write("settings.cfg", "# my settings\n"
                                                       "ZOOM == 3\n"
                                                       "apple == ::COLOUR::\n"
                                                       "# keep me?\n"
                                                       "MUSIC_ON == NO\n"
                                                       "BEST_SCORE == 5\n");
    // As at start-up: the file goes into the overriding store.
    CFG::Info* overrides = CFG::getDefaultOverrides();
    ASSERT_TRUE(overrides->addConfig(file));
    overrides->add("ZOOM", "4");
    overrides->add("COLOUR", "green");
    overrides->add("INPUT_METHOD", "MOUSE");
    Tarvel::Globals::VARS.bestScore = 17;
    Settings::instance().setSoundOn(true);

    ASSERT_TRUE(Settings::instance().saveToFile(file));

    // The file's own entries as written, comments gone, then what the run changed: the window
    // size and the player's choice. A value no choice put there (INPUT_METHOD) is not saved.
    EXPECT_EQ(readFile(file),
              "# THIS FILE IS WRITTEN ON EXIT. ADDITIONS WILL BE KEPT, COMMENTS WILL BE LOST.\n"
              "BEST_SCORE == 17\n"
              "MUSIC_ON == NO\n"
              "ZOOM == 3\n"
              "apple == ::COLOUR::\n"
              "SCREEN_HEIGHT == 480\n"
              "SCREEN_WIDTH == 640\n"
              "SOUND_ON == YES\n");
    // The next run reads it back.
    CFG::Info reread(file);
    EXPECT_EQ(reread.get("ZOOM"), "3");
    EXPECT_EQ(reread.get("SCREEN_HEIGHT"), "480");
    EXPECT_EQ(reread.get("USE_SHADERS"), "");
}

TEST(Settings, SaveReplacesTheOldFileOnlyWhenTheNewOneIsWhole) {
    Game640x480 game;
    TestSupport::TempDir dir;
    const std::string old = "# old\nSOUND_ON == NO\n";
    const std::string file = dir.write("settings.cfg", old);
    ASSERT_TRUE(CFG::getDefaultOverrides()->addConfig(file));
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    // A reader of the old file while the save runs.
    std::ifstream reader(file, std::ios::binary);
    ASSERT_TRUE(reader.is_open());

    ASSERT_TRUE(Settings::instance().saveToFile(file));

    // The old file was never written to: the reader still sees all of it.
    std::ostringstream seen;
    seen << reader.rdbuf();
    EXPECT_EQ(seen.str(), old);
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "a new file renamed over the old one";
    EXPECT_EQ(after.st_mode & 07777, 0640u) << "the player's file keeps its mode";
    EXPECT_NE(readFile(file).find("SOUND_ON == NO\n"), std::string::npos);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"settings.cfg"});
}

TEST(Settings, AFailedSaveLeavesTheOldFileWhole) {
    Game640x480 game;
    TestSupport::TempDir dir;
    const std::string old = "SOUND_ON == NO\n";
    const std::string file = dir.write("settings.cfg", old);

    // A disk that fills up after 40 bytes: the header alone is longer.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit full{40, limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    const bool saved = Settings::instance().saveToFile(file);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(file), old);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"settings.cfg"})
        << "the half-written file is removed";

    // A folder that is not there yet is made, as on the first save into the player's config
    // folder; no file name saves nothing.
    EXPECT_TRUE(Settings::instance().saveToFile(dir.file("missing/settings.cfg")));
    EXPECT_NE(readFile(dir.file("missing/settings.cfg")), "");
    EXPECT_FALSE(Settings::instance().saveToFile(""));
}

TEST(Settings, PairsForThisRunOnlyAreNotSavedButThePlayersChoicesAre) {
    Game640x480 game;
    TestSupport::TempDir dir;
    CFG::setConfig(dir.write("game.cfg", "GAME_STYLE == Classic\n"
                                         "LIFE_OPTION == Normal\n"
                                         "SCREEN_WIDTH == 800\n"
                                         "SCREEN_HEIGHT == 600\n"));
    const std::string file = dir.write("settings.cfg", "MUSIC_ON == YES\n"
                                                       "SOUND_ON == YES\n"
                                                       "BEST_SCORE == 50\n");
    ASSERT_TRUE(CFG::getDefaultOverrides()->addConfig(file));
    // As the command line gives them.
    for (const auto& [key, value] : std::map<std::string, std::string>{{"MUSIC_ON", "NO"},
                                                                       {"SOUND_ON", "NO"},
                                                                       {"GAME_STYLE", "Stampede"},
                                                                       {"LIFE_OPTION", "Hard"},
                                                                       {"SCREEN_WIDTH", "640"},
                                                                       {"SCREEN_HEIGHT", "480"},
                                                                       {"BEST_SCORE", "0"}}) {
        ASSERT_TRUE(CFG::addRunOverride(key, value));
    }
    Settings& settings = Settings::instance();
    // Applying what is there, as start-up does, is no choice.
    settings.setMusicOn(settings.getMusicOn());
    settings.setSoundOn(true);
    settings.setLifeOption("Easy");
    // A game of this run beats the best it started with, not the saved one.
    Tarvel::Globals::VARS.bestScore = 20;

    ASSERT_TRUE(settings.saveToFile(file));

    const std::string saved = readFile(file);
    CFG::Info reread(file);
    EXPECT_EQ(reread.get("MUSIC_ON"), "YES") << saved;
    EXPECT_EQ(reread.get("SOUND_ON"), "YES") << saved;
    // Left to the game's configuration.
    EXPECT_EQ(reread.get("GAME_STYLE"), "") << saved;
    EXPECT_EQ(reread.get("LIFE_OPTION"), "Easy") << saved;
    EXPECT_EQ(reread.get("SCREEN_WIDTH"), "") << saved;
    EXPECT_EQ(reread.get("SCREEN_HEIGHT"), "") << saved;
    EXPECT_EQ(reread.get("BEST_SCORE"), "50") << saved;
}

TEST(Settings, EntriesTheGameDoesNotOwnAreKeptAsWritten) {
    Game640x480 game;
    TestSupport::TempDir dir;
    const std::string block = "LIFE ?? LIFE_OPTION\n"
                              "  Easy == 9\n"
                              "\n"
                              "  # more for the hard way\n"
                              "  * == 3\n"
                              "LIFE_OPTION\n";
    const std::string kept[] = {"  INDENTED   ==  two  words  \r\n", block,
                                "MULTI == \"first\n   second\"\n", "MY_REF == ::LATER::\n",
                                "SPACED ==   \"  spaced  \"\n"};
    const std::string file = dir.write("settings.cfg", "# mine\n"
                                                       "MY_REF == ::GAME_TITLE::\n"
                                                       "SPACED ==   \"  spaced  \"\n"
                                                       "MULTI == \"first\n"
                                                       "   second\"\n"
                                                       "  INDENTED   ==  two  words  \r\n"
                                                       "SOUND_ON == NO\n"
                                                       "MUSIC_ON ==  YES\n" +
                                                           block + "MY_REF == ::LATER::\n");
    CFG::Info* overrides = CFG::getDefaultOverrides();
    ASSERT_TRUE(overrides->addConfig(file));
    overrides->add("GAME_TITLE", "Tarvel");
    Settings::instance().setSoundOn(true);

    ASSERT_TRUE(Settings::instance().saveToFile(file));

    // Keys in order; the last definition of a key is the one kept. A setting the player did
    // not change is kept as written too.
    EXPECT_EQ(readFile(file), Settings::FILE_HEADER + kept[0] + kept[1] + kept[2] +
                                  "MUSIC_ON ==  YES\n" + kept[3] + "SOUND_ON == YES\n" + kept[4] +
                                  "SCREEN_HEIGHT == 480\n"
                                  "SCREEN_WIDTH == 640\n");
    // And again at the next save.
    ASSERT_TRUE(Settings::instance().saveToFile(file));
    const std::string again = readFile(file);
    for (const std::string& entry : kept) {
        EXPECT_NE(again.find(entry), std::string::npos) << entry;
    }
    CFG::Info reread(file);
    EXPECT_EQ(reread.get("SPACED"), "  spaced  ");
    EXPECT_EQ(reread.get("MULTI"), "first\nsecond");
}

// Runs the save as the player, not as root (for whom no file is unreadable and no folder
// read-only), in a child process that ends with 0 when nothing was saved.
void saveAsPlayer(const std::string& file) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
        std::exit(3);
    }
    std::exit(Settings::instance().saveToFile(file) ? 1 : 0);
}

// The start of a program file, and something like an entry.
const char GARBAGE[] = "\x7f"
                       "ELF\x02\x01\x01\0\0\0\n\xff\xfe BEST_SCORE == 90\n";

TEST(Settings, AFileThatCannotBeReadIsReportedAndLeftAlone) {
    Game640x480 game;
    TestSupport::TempDir dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
    Tarvel::Globals::VARS.bestScore = 17;
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", std::string(GARBAGE, sizeof GARBAGE - 1)},
        {"an unfinished quote", "BEST_SCORE == 90\nMY_KEY == \"open\nand never closed\n"},
        {"a stray line", "BEST_SCORE == 90\nMY_KEY = mine\n"},
    };
    for (const auto& [what, contents] : cases) {
        SCOPED_TRACE(what);
        const std::string file = dir.write("settings.cfg", contents);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Settings::instance().saveToFile(file));
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find("Settings not saved"), std::string::npos) << errors;
        EXPECT_NE(errors.find(file), std::string::npos) << errors;
        EXPECT_EQ(readFile(file), contents);
    }

    const std::string locked = dir.write("locked.cfg", "BEST_SCORE == 90\nMY_KEY == mine\n");
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    EXPECT_EXIT(saveAsPlayer(locked), testing::ExitedWithCode(0), "Settings not saved.*locked.cfg");
    ASSERT_EQ(chmod(locked.c_str(), 0600), 0);
    EXPECT_EQ(readFile(locked), "BEST_SCORE == 90\nMY_KEY == mine\n");
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"locked.cfg", "settings.cfg"}));
}

TEST(Settings, AFailedSaveSaysSoAndWhere) {
    Game640x480 game;
    TestSupport::TempDir dir;
    const std::string folder = dir.file("folder.cfg");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::string plain = dir.write("plain", "");
    for (const std::string& file : {folder, plain + "/settings.cfg"}) {
        SCOPED_TRACE(file);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Settings::instance().saveToFile(file));
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find("Settings not saved"), std::string::npos) << errors;
        EXPECT_NE(errors.find(file), std::string::npos) << errors;
    }

    const std::string old = "SOUND_ON == NO\n";
    const std::string readOnly = dir.file("read-only");
    ASSERT_EQ(mkdir(readOnly.c_str(), 0755), 0);
    const std::string file = dir.write("read-only/settings.cfg", old);
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(readOnly.c_str(), 0555), 0);
    EXPECT_EXIT(saveAsPlayer(file), testing::ExitedWithCode(0),
                "Settings not saved.*read-only/settings.cfg");
    EXPECT_EQ(readFile(file), old);
    ASSERT_EQ(chmod(readOnly.c_str(), 0755), 0);
}

// The display's modes and the usual sizes that fit on the screen, ascending, then the window's
// own size when it is none of them. Choosing one keeps the others on offer, even where the
// display has a single mode.
TEST(Settings, ResolutionsListTheSizesThatFitAndTheWindowsOwn) {
    Game::GameManager manager(nullptr, nullptr);
    Tarvel::Globals::instance().gameManager = &manager;
    ASSERT_TRUE(CFG::getDefaultOverrides()->add(
        "WINDOW_SIZES", "800x600, 640x480, 1024x768, 1280x1024, 99999x99999, 7, x"));
    // No list offers this size.
    Game::GLFWApp app("Settings test", 333, 222, false, 0, true, nullptr, nullptr);
    manager.setWindowApp(&app);
    std::vector<Game::I_WindowApp::Size> modes;
    app.getAllowedSizes(modes);
    const Game::I_WindowApp::Size largest = app.getLargestWindow();
    // The test display is 1024x768 without a window manager.
    ASSERT_EQ(largest, Game::I_WindowApp::Size(1024, 768));
    Settings& settings = Settings::instance();

    std::vector<std::string> list;
    const int current = settings.getResolutions(list);
    ASSERT_GE(list.size(), 4u);
    EXPECT_EQ(current, static_cast<int>(list.size()) - 1);
    EXPECT_EQ(list.back(), "333x222");
    EXPECT_EQ(list[0], "640x480");
    EXPECT_EQ(list[1], "800x600");
    EXPECT_NE(std::find(list.begin(), list.end(), "1024x768"), list.end());
    EXPECT_EQ(std::find(list.begin(), list.end(), "1280x1024"), list.end());
    for (const Game::I_WindowApp::Size& mode : modes) {
        const std::string text = std::to_string(mode.first) + "x" + std::to_string(mode.second);
        const bool fits = mode.first <= largest.first && mode.second <= largest.second;
        EXPECT_EQ(std::find(list.begin(), list.end(), text) != list.end(), fits) << text;
    }

    // Choosing a listed size resizes the window at once; it is then found, not appended, and
    // the sizes it left are still offered.
    const std::string first = "640x480";
    settings.setResolution("800x600");
    settings.setResolution(first);
    int width = 0;
    int height = 0;
    manager.getScreenSize(width, height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    EXPECT_EQ(settings.getResolutions(list), 0);
    EXPECT_NE(std::find(list.begin(), list.end(), "800x600"), list.end());
    EXPECT_EQ(std::find(list.begin(), list.end(), "333x222"), list.end());

    // Texts that are not two sizes change nothing.
    for (const char* text : {"", "800", "800x", "x600", "axb", "1x2x3", "0x600", "Windowed"}) {
        settings.setResolution(text);
        manager.getScreenSize(width, height);
        EXPECT_EQ(width, 640) << text;
        EXPECT_EQ(height, 480) << text;
    }
    Tarvel::Globals::instance().gameManager = nullptr;
}

struct Choice {
    const char* listKey;
    const char* key;
    Settings::Choices (Settings::*get)() const;
    void (Settings::*set)(const std::string&);
};

const Choice CHOICES[] = {
    {"LIFE_OPTIONS_LIST", "LIFE_OPTION", &Settings::getLifeOptions, &Settings::setLifeOption},
    {"GAME_STYLES_LIST", "GAME_STYLE", &Settings::getGameStyles, &Settings::setGameStyle},
};

// The menu shows labels, the settings hold ids; a value the list lacks is offered after the
// list's, never fatal.
TEST(Settings, ChoicesAreIdsShownByTheirLabels) {
    Settings& settings = Settings::instance();
    for (const Choice& choice : CHOICES) {
        SCOPED_TRACE(choice.key);
        CFG::Info* overrides = CFG::getDefaultOverrides();
        overrides->add(choice.listKey, " EASY, NORMAL ,, HARD,");
        overrides->add(std::string(choice.key) + "_LABEL_HARD", "Schwer");
        (settings.*choice.set)("HARD");
        EXPECT_EQ(overrides->get(choice.key), "HARD");
        Settings::Choices choices = (settings.*choice.get)();
        EXPECT_EQ(choices.current, 2);
        EXPECT_EQ(choices.ids, (std::vector<std::string>{"EASY", "NORMAL", "HARD"}));
        EXPECT_EQ(choices.labels, (std::vector<std::string>{"EASY", "NORMAL", "Schwer"}));

        (settings.*choice.set)("hard");
        choices = (settings.*choice.get)();
        EXPECT_EQ(choices.current, 3);
        EXPECT_EQ(choices.ids, (std::vector<std::string>{"EASY", "NORMAL", "HARD", "hard"}));
        EXPECT_EQ(choices.labels.back(), "hard");
    }
}

// A value of the settings file that the game's data does not allow or that is no value of its
// kind is named with the file and its line, and the game's is used; the save leaves it out. A
// label an older file holds is read, and saved, as its id.
TEST(Settings, FileValuesTheGameCannotUseAreNamedAndLeftOut) {
    TestSupport::TempDir dir;
    CFG::setConfig(dir.write("game.cfg", "LIFE_OPTIONS_LIST == Easy, Normal, Hard\n"
                                         "LIFE_OPTION == Normal\n"
                                         "LIFE_OPTION_LABEL_Easy == Leicht\n"
                                         "GAME_STYLES_LIST == Classic, Stampede\n"
                                         "GAME_STYLE == Classic\n"
                                         "BEST_SCORE == 0\n"));
    const std::string file = dir.write("settings.cfg", "# mine\n"
                                                       "GAME_STYLE == Hayride\n"
                                                       "\n"
                                                       "LIFE_OPTION == Leicht\n"
                                                       "BEST_SCORE == lots\n"
                                                       "MY_KEY == mine\n");
    CFG::Info* overrides = CFG::getDefaultOverrides();
    ASSERT_TRUE(overrides->addConfig(file));
    overrides->add("SETTINGS_FILE", file);

    testing::internal::CaptureStderr();
    Settings::checkFileValues();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "WARNING: " + file +
                  ":2: GAME_STYLE: Hayride is not one of GAME_STYLES_LIST (Classic, Stampede); "
                  "using the game's Classic\n"
                  "WARNING: " +
                  file +
                  ":5: BEST_SCORE: lots is no score (a whole number from 0); using the "
                  "game's 0\n");
    EXPECT_EQ(CFG::get("GAME_STYLE"), "Classic");
    EXPECT_EQ(CFG::get("LIFE_OPTION"), "Easy");
    EXPECT_EQ(CFG::get("BEST_SCORE"), "0");
    EXPECT_EQ(Settings::instance().getLifeOptions().labels[0], "Leicht");

    ASSERT_TRUE(Settings::instance().saveToFile(file));
    EXPECT_EQ(readFile(file), Settings::FILE_HEADER + "LIFE_OPTION == Easy\nMY_KEY == mine\n");
}

// What an extra file or a pair of the command line sets is the game's for the run, not the
// player's: it is saved only once the player chooses it in the menus.
TEST(Settings, OnlyWhatThePlayerChoseIsSaved) {
    TestSupport::TempDir dir;
    CFG::setConfig(dir.write("game.cfg", "GAME_STYLES_LIST == Classic, Stampede\n"
                                         "GAME_STYLE == Classic\n"
                                         "LIFE_OPTION == Normal\n"));
    CFG::addConfig(dir.write("mygame.cfg", "GAME_STYLES_LIST == Classic, Stampede, Hayride\n"
                                           "GAME_STYLE == Hayride\n"));
    ASSERT_TRUE(CFG::addRunOverride("LIFE_OPTION", "Hard"));
    const std::string file = dir.write("settings.cfg", "MY_KEY == mine\n");
    ASSERT_TRUE(CFG::getDefaultOverrides()->addConfig(file));
    Settings& settings = Settings::instance();
    // The menu showing the style in use is no choice.
    const Settings::Choices styles = settings.getGameStyles();
    settings.setGameStyle(styles.ids[static_cast<std::size_t>(styles.current)]);

    ASSERT_TRUE(settings.saveToFile(file));
    EXPECT_EQ(readFile(file), Settings::FILE_HEADER + "MY_KEY == mine\n");

    settings.setGameStyle("Stampede");
    settings.setGameStyle("Hayride");
    ASSERT_TRUE(settings.saveToFile(file));
    EXPECT_EQ(readFile(file), Settings::FILE_HEADER + "MY_KEY == mine\nGAME_STYLE == Hayride\n");
}

TEST(Settings, YesFlagsReadTheUsualSpellingsAndAreWrittenYesOrNo) {
    Settings& settings = Settings::instance();
    struct Flag {
        const char* key;
        bool (Settings::*get)() const;
        void (Settings::*set)(bool);
    };
    const Flag flags[] = {{"FULLSCREEN_ON", &Settings::getFullscreen, &Settings::setFullscreen},
                          {"MUSIC_ON", &Settings::getMusicOn, &Settings::setMusicOn},
                          {"SOUND_ON", &Settings::getSoundOn, &Settings::setSoundOn},
                          {"MOUSE_AIM_ON", &Settings::getMouseAimOn, &Settings::setMouseAimOn}};
    const std::pair<const char*, bool> values[] = {{"YES", true},  {"Y", true},   {"1", true},
                                                   {"yes", true},  {"NO", false}, {"", false},
                                                   {"2", false}};
    for (const Flag& flag : flags) {
        for (const auto& [value, on] : values) {
            CFG::getDefaultOverrides()->add(flag.key, value);
            EXPECT_EQ((settings.*flag.get)(), on) << flag.key << " " << value;
        }
        (settings.*flag.set)(true);
        EXPECT_EQ(CFG::getDefaultOverrides()->get(flag.key), "YES");
        (settings.*flag.set)(false);
        EXPECT_EQ(CFG::getDefaultOverrides()->get(flag.key), "NO");
    }
}

TEST(Settings, SoundAndMusicSwitchAtOnce) {
    StateTest::RecordingSound sound;
    Game::SoundManager manager(&sound, TestSupport::dataPath("states/F/sounds.cfg"));
    Tarvel::Globals::instance().soundManager = &manager;
    Settings& settings = Settings::instance();
    auto woohoo = [] {
        EVT::Event_Sound event(EVT::ET_SOUND, "WOOHOO", true);
        EVT::EventBus::instance().raiseEvent(&event, false);
    };

    settings.setSoundOn(true);
    woohoo();
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play 1 1"});
    sound.calls.clear();
    settings.setSoundOn(false);
    woohoo();
    std::sort(sound.calls.begin(), sound.calls.end());
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"stop 1", "stop 2"}))
        << "every effect stops and new ones stay silent";

    sound.calls.clear();
    settings.setMusicOn(true);
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play 2 2"}) << "the title music starts";
    sound.calls.clear();
    settings.setMusicOn(false);
    EXPECT_EQ(sound.calls, std::vector<std::string>{"stop 2"});
    Tarvel::Globals::instance().soundManager = nullptr;
}

} // namespace

// The table survives a restart: what one run records and names, the next run reads back from
// the settings file, with BEST_SCORE the top entry's score. A file from before the table (a
// best score alone) keeps that score as an entry.
TEST(Settings, HighScoresAreSavedAndReadBackByTheNextRun) {
    Game640x480 game;
    TestSupport::TempDir dir;
    const std::string file = dir.write("settings.cfg", "BEST_SCORE == 40\nMY_OWN_KEY == x\n");
    CFG::Info* overrides = CFG::getDefaultOverrides();
    ASSERT_TRUE(overrides->addConfig(file));
    overrides->add("HIGH_SCORES_EARLIER_NAME", "Before");
    overrides->add("HIGH_SCORES_NO_NAME", "Nobody");
    Tarvel::Globals::VARS.bestScore = 40;
    Settings& settings = Settings::instance();
    settings.loadHighScores();
    ASSERT_EQ(settings.getHighScores().entries().size(), 1u);
    EXPECT_EQ(settings.getHighScores().entries()[0],
              (Tarvel::HighScores::Entry{"Before", 40, 0, "-"}));

    settings.recordGame(55, 3);
    EXPECT_EQ(settings.takeRecordedGame(), 0);
    EXPECT_EQ(settings.takeRecordedGame(), -1) << "taken once";
    const std::string odd = "Zo\xc3\xab\n== #::X::";
    settings.setHighScoreName(0, odd);
    settings.recordGame(40, 2);
    EXPECT_EQ(settings.takeRecordedGame(), 2) << "a tie goes below the earlier 40";
    settings.recordGame(0, 1);
    EXPECT_EQ(settings.takeRecordedGame(), -1);
    EXPECT_EQ(Tarvel::Globals::VARS.bestScore, 55);
    const std::vector<Tarvel::HighScores::Entry> saved = settings.getHighScores().entries();
    EXPECT_EQ(saved[0].name, odd.substr(0, 13)) << "cut to twelve characters, the ë one of them";

    ASSERT_TRUE(settings.saveToFile(file));

    CFG::Info reread(file);
    EXPECT_EQ(reread.get("BEST_SCORE"), "55");
    EXPECT_EQ(reread.get("MY_OWN_KEY"), "x");
    Tarvel::HighScores next;
    next.load([&](const std::string& key) { return reread.get(key); });
    EXPECT_EQ(next.entries(), saved);
    EXPECT_EQ(next.entries()[2].name, "Nobody");
}
