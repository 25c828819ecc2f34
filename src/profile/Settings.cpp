#include "profile/Settings.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "CFG/InfoParser.h"
#include "CFG/WrittenEntries.h"
#include "Files/ReplaceFile.h"
#include "Game/GameManager.h"
#include "Game/I_WindowApp.h"
#include "Game/SettingsCheck.h"
#include "Game/SoundManager.h"
#include "Util/ConversionError.h"
#include "Util/StrToNum.h"
#include "Util/StringUtils.h"
#include "rules/Globals.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <map>
#include <set>
#include <utility>

namespace Tarvel {

const std::string Settings::FILE_HEADER =
    "# THIS FILE IS WRITTEN ON EXIT. ADDITIONS WILL BE KEPT, COMMENTS WILL BE LOST.\n";

namespace {

// The option lists the rules select on: the key and its list of ids.
const struct {
    const char* key;
    const char* listKey;
} OPTION_LISTS[] = {{"LIFE_OPTION", "LIFE_OPTIONS_LIST"}, {"GAME_STYLE", "GAME_STYLES_LIST"}};

// "GAME_STYLE_LABEL_Classic": the key of the menu's label of an id.
const std::string LABEL_INFIX = "_LABEL_";

const std::string TITLE_MUSIC = "TITLE_MUSIC";

std::string yesNo(bool on) {
    return on ? "YES" : "NO";
}

// The number the text starts with, or the fallback when it starts with none.
int numberOr(const std::string& text, int fallback) {
    try {
        return Util::strToNum<int>(text, 10);
    } catch (const Util::ConversionError&) {
        return fallback;
    }
}

std::string sizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// "WxH" as two sizes above 0; false for any other text.
bool sizeOf(const std::string& text, Game::I_WindowApp::Size& size) {
    std::vector<std::string> pieces;
    Util::splitString(text, "x", pieces, true, true);
    if (pieces.size() != 2) {
        return false;
    }
    size = {numberOr(pieces[0], 0), numberOr(pieces[1], 0)};
    return size.first > 0 && size.second > 0;
}

// The label the menu shows for an id of key's list; the id where the configuration names none.
std::string labelOf(const std::string& key, const std::string& id) {
    const std::string label = CFG::get(key + LABEL_INFIX + id);
    return label.empty() ? id : label;
}

Settings::Choices findChoices(const std::string& listKey, const std::string& key) {
    Settings::Choices choices;
    CFG::parser().getStrings(listKey, choices.ids);
    const std::string value = CFG::get(key);
    auto found = std::find(choices.ids.begin(), choices.ids.end(), value);
    if (found == choices.ids.end()) {
        choices.ids.push_back(value);
        found = choices.ids.end() - 1;
    }
    choices.current = static_cast<int>(found - choices.ids.begin());
    for (const std::string& id : choices.ids) {
        choices.labels.push_back(labelOf(key, id));
    }
    return choices;
}

// A whole number from 0 in decimal digits, the whole text.
bool isCount(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= 0;
}

} // namespace

Settings::Settings()
    : m_store(CFG::getDefaultOverrides()), m_gameManager(Globals::instance().gameManager) {}

Game::I_WindowApp* Settings::windowApp() const {
    return m_gameManager ? m_gameManager->getWindowApp() : nullptr;
}

void Settings::findResolutions() {
    m_resolutions.clear();
    Game::I_WindowApp* app = windowApp();
    if (!app) {
        return;
    }
    // The display's modes and the usual window sizes, as far as they fit on the screen: a
    // screen with one mode still offers the sizes below it.
    std::vector<Game::I_WindowApp::Size> sizes;
    app->getAllowedSizes(sizes);
    std::vector<std::string> usual;
    CFG::parser().getStrings("WINDOW_SIZES", usual);
    for (const std::string& text : usual) {
        if (Game::I_WindowApp::Size size; sizeOf(text, size)) {
            sizes.push_back(size);
        }
    }
    const Game::I_WindowApp::Size largest = app->getLargestWindow();
    if (largest.first > 0 && largest.second > 0) {
        std::erase_if(sizes, [&largest](const Game::I_WindowApp::Size& size) {
            return size.first > largest.first || size.second > largest.second;
        });
    }
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    for (const Game::I_WindowApp::Size& size : sizes) {
        m_resolutions.push_back(sizeText(size.first, size.second));
    }
}

void Settings::setFlag(const std::string& key, bool on) {
    if (CFG::parser().getFlag(key) != on) {
        m_chosen.insert(key);
    }
    m_store->add(key, yesNo(on));
}

void Settings::setChoice(const std::string& key, const std::string& value) {
    if (CFG::get(key) != value) {
        m_chosen.insert(key);
    }
    m_store->add(key, value);
}

void Settings::getScreenSize(int& width, int& height) const {
    width = 0;
    height = 0;
    if (m_gameManager) {
        m_gameManager->getScreenSize(width, height);
    }
}

bool Settings::getFullscreen() const {
    return CFG::parser().getFlag("FULLSCREEN_ON");
}

void Settings::setFullscreen(bool on) {
    setFlag("FULLSCREEN_ON", on);
}

bool Settings::getMusicOn() const {
    return CFG::parser().getFlag("MUSIC_ON");
}

void Settings::setMusicOn(bool on) {
    setFlag("MUSIC_ON", on);
    if (Game::SoundManager* sound = Globals::instance().soundManager) {
        sound->setMusic(on ? TITLE_MUSIC : std::string());
    }
}

bool Settings::getSoundOn() const {
    return CFG::parser().getFlag("SOUND_ON");
}

void Settings::setSoundOn(bool on) {
    setFlag("SOUND_ON", on);
    if (Game::SoundManager* sound = Globals::instance().soundManager) {
        sound->setEffects(on);
    }
}

bool Settings::getMouseAimOn() const {
    return CFG::parser().getFlag("MOUSE_AIM_ON");
}

void Settings::setMouseAimOn(bool on) {
    setFlag("MOUSE_AIM_ON", on);
}

bool Settings::getFireOnRest() const {
    return CFG::parser().getFlag("FIRE_ON_REST");
}

void Settings::setFireOnRest(bool on) {
    setFlag("FIRE_ON_REST", on);
}

Settings::Choices Settings::getLifeOptions() const {
    return findChoices("LIFE_OPTIONS_LIST", "LIFE_OPTION");
}

void Settings::setLifeOption(const std::string& option) {
    setChoice("LIFE_OPTION", option);
}

Settings::Choices Settings::getGameStyles() const {
    return findChoices("GAME_STYLES_LIST", "GAME_STYLE");
}

void Settings::setGameStyle(const std::string& style) {
    setChoice("GAME_STYLE", style);
}

void Settings::checkFileValues() {
    const std::string file = CFG::get("SETTINGS_FILE");
    for (const auto& list : OPTION_LISTS) {
        std::vector<std::string> ids;
        CFG::parser().getStrings(list.listKey, ids);
        if (ids.empty() || !Game::SettingsCheck::fromSettingsFile(list.key)) {
            continue;
        }
        const std::string value = CFG::get(list.key);
        if (std::find(ids.begin(), ids.end(), value) != ids.end()) {
            continue;
        }
        // Earlier versions saved what the menu showed.
        const auto labelled = std::find_if(ids.begin(), ids.end(), [&](const std::string& id) {
            return labelOf(list.key, id) == value;
        });
        if (labelled != ids.end()) {
            Game::SettingsCheck::replace(list.key, *labelled);
            continue;
        }
        std::string known;
        for (const std::string& id : ids) {
            known += (known.empty() ? "" : ", ") + id;
        }
        Game::SettingsCheck::refuse(file, list.key,
                                    value + " is not one of " + list.listKey + " (" + known + ")");
    }
    if (Game::SettingsCheck::fromSettingsFile("BEST_SCORE")) {
        if (const std::string best = Util::trim(CFG::get("BEST_SCORE")); !isCount(best)) {
            Game::SettingsCheck::refuse(file, "BEST_SCORE",
                                        best + " is no score (a whole number from 0)", "0");
        }
    }
}

int Settings::getResolutions(std::vector<std::string>& out) {
    // Asked afresh each time: the window may have moved to another screen or been resized.
    findResolutions();
    out = m_resolutions;
    int width = 0;
    int height = 0;
    getScreenSize(width, height);
    const std::string current = sizeText(width, height);
    const auto found = std::find(out.begin(), out.end(), current);
    if (found != out.end()) {
        return static_cast<int>(found - out.begin());
    }
    out.push_back(current);
    return static_cast<int>(out.size()) - 1;
}

void Settings::setActionKey(const std::string& key, const std::string& keyName) {
    setChoice(key, keyName);
}

void Settings::setResolution(const std::string& resolution) {
    // The menu lists other texts after the sizes; those are no sizes and change nothing.
    Game::I_WindowApp* app = windowApp();
    if (Game::I_WindowApp::Size size; app && sizeOf(resolution, size)) {
        app->setSize(size);
    }
}

void Settings::loadHighScores() {
    m_highScores.load([](const std::string& key) { return CFG::get(key); });
    m_highScores.keepBest(Globals::VARS.bestScore, CFG::get("HIGH_SCORES_EARLIER_NAME"));
    Globals::VARS.bestScore = m_highScores.best();
}

void Settings::recordGame(int score, int level) {
    HighScores::Entry entry;
    entry.name = CFG::get("HIGH_SCORES_NO_NAME");
    entry.score = score;
    entry.level = level;
    entry.date = HighScores::today();
    m_recordedGame = m_highScores.add(entry);
    if (m_recordedGame >= 0) {
        m_highScoresChanged = true;
        Globals::VARS.bestScore = std::max(Globals::VARS.bestScore, m_highScores.best());
        // On disk at once: a logout before the next Quit keeps the game.
        save();
    }
}

int Settings::takeRecordedGame() {
    return std::exchange(m_recordedGame, -1);
}

void Settings::setHighScoreName(int index, const std::string& name) {
    m_highScores.setName(index, name);
    m_highScoresChanged = true;
}

bool Settings::saveToFile(const std::string& fileName) {
    if (m_fileLeftAlone) {
        return false;
    }
    int width = 0;
    int height = 0;
    getScreenSize(width, height);
    const int best = Globals::VARS.bestScore;
    // Before the first "SCREEN" the size is unknown; writing 0 would give the next run a
    // window of nothing, so the size read at start-up is kept. A window in full screen has
    // the screen's size, which is no size of the player's window.
    const Game::I_WindowApp* app = windowApp();
    const bool sizeKnown = width > 0 && height > 0 && !(app && app->isFullscreen());
    std::string problem;
    std::string text;
    if (!fileName.empty()) {
        CFG::WrittenEntries earlier;
        const CFG::WrittenEntries::Status status = earlier.read(fileName);
        if (status == CFG::WrittenEntries::Status::UNREADABLE ||
            status == CFG::WrittenEntries::Status::MALFORMED) {
            // What it holds cannot be kept, so it is not replaced.
            problem = "it cannot be read (" + earlier.problem() + ") and is left as it is";
        } else {
            text = settingsText(fileName, earlier.entries(), sizeKnown, width, height, best);
        }
    }
    if (sizeKnown) {
        m_store->add("SCREEN_WIDTH", std::to_string(width));
        m_store->add("SCREEN_HEIGHT", std::to_string(height));
    }
    m_store->add("BEST_SCORE", std::to_string(best));
    if (fileName.empty()) {
        return false;
    }
    if (problem.empty()) {
        problem = Files::replaceFile(fileName, text);
    }
    if (!problem.empty()) {
        std::cerr << "Settings not saved to " << fileName << ": " << problem << std::endl;
    }
    return problem.empty();
}

std::string Settings::settingsText(const std::string& fileName,
                                   const std::map<std::string, std::string>& entries,
                                   bool sizeKnown, int width, int height, int best) const {
    // What a key read before the pairs given for this run only.
    auto lowerValue = [](const std::string& key) {
        std::string value;
        if (!CFG::getBeforeRunOverride(key, value)) {
            value = CFG::get(key);
        }
        return value;
    };

    // What this run changed: the player's choices, the window size, and a best score that a
    // game of this run set. The size and the best score the run started with still stand in
    // the overriding store, which only a save changes.
    std::map<std::string, std::string> changed;
    for (const std::string& key : m_chosen) {
        changed[key] = CFG::get(key);
    }
    if (sizeKnown && (width != numberOr(CFG::get("SCREEN_WIDTH"), 0) ||
                      height != numberOr(CFG::get("SCREEN_HEIGHT"), 0))) {
        changed["SCREEN_WIDTH"] = std::to_string(width);
        changed["SCREEN_HEIGHT"] = std::to_string(height);
    }
    // A lower best given for this run only does not replace the file's.
    const std::string earlierBest = entries.count("BEST_SCORE")
                                        ? CFG::Info(fileName).get("BEST_SCORE")
                                        : lowerValue("BEST_SCORE");
    if (best > numberOr(CFG::get("BEST_SCORE"), 0) && best > numberOr(earlierBest, 0)) {
        changed["BEST_SCORE"] = std::to_string(best);
    }

    // The whole table, and the best score as its top entry's; slots the table no longer
    // fills are emptied where the file has them.
    if (m_highScoresChanged) {
        const std::vector<HighScores::Entry>& table = m_highScores.entries();
        for (std::size_t i = 0; i < HighScores::MAX_ENTRIES; ++i) {
            if (i < table.size()) {
                changed[HighScores::key(i)] = HighScores::encode(table[i]);
            } else if (entries.count(HighScores::key(i))) {
                changed[HighScores::key(i)] = "";
            }
        }
        changed["BEST_SCORE"] = std::to_string(std::max(best, m_highScores.best()));
    }

    // An entry that the start-up emptied in the overriding store (a value the configuration's
    // check refused) is not kept either: the file's value is in the store with the same key
    // until then. A block's selected case may be empty on its own, and a key added to the file
    // while the game runs is not in the store at all; both are kept.
    std::vector<std::string> storeKeys;
    m_store->keys(storeKeys);
    const CFG::Info file(fileName);
    auto emptiedAtStartUp = [&](const std::string& key, const std::string& written) {
        std::string before;
        const bool isBlock = written.substr(0, written.find('\n')).find(CFG::KEY_VALUE_SEPARATOR) ==
                             std::string::npos;
        return !isBlock && !CFG::getBeforeRunOverride(key, before) &&
               std::binary_search(storeKeys.begin(), storeKeys.end(), key) &&
               m_store->written(key).empty() && !file.written(key).empty();
    };

    std::string text = FILE_HEADER;
    for (const auto& [key, written] : entries) {
        std::string replacement;
        if (const auto found = changed.find(key); found != changed.end()) {
            text += key + " == " + found->second + "\n";
        } else if (Game::SettingsCheck::replacement(key, replacement)) {
            if (!replacement.empty()) {
                text += key + " == " + replacement + "\n";
            }
        } else if (!emptiedAtStartUp(key, written)) {
            text += written;
        }
    }
    // What this run changed that the file lacks.
    for (const auto& [key, value] : changed) {
        if (!entries.count(key)) {
            text += key + " == " + value + "\n";
        }
    }
    return text;
}

bool Settings::save() {
    return saveToFile(CFG::get("SETTINGS_FILE"));
}

void Settings::saveAtExit() {
    m_savedAtExit = true;
    saveToFile(CFG::get("SETTINGS_FILE"));
}

bool Settings::isSavedAtExit() const {
    return m_savedAtExit;
}

void Settings::leaveFileAlone() {
    m_fileLeftAlone = true;
}

} // namespace Tarvel
