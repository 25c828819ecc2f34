#pragma once

#include "Util/Singleton.h"
#include "profile/HighScores.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace CFG {
class Info;
}
namespace Game {
class GameManager;
class I_WindowApp;
} // namespace Game

namespace Tarvel {

// The player's choices and the best score. They are read through the global configuration, so
// the overriding store (which the settings file is read into at start-up) wins, and changed
// in the overriding store; saveToFile writes them back for the next run.
class Settings final : public Util::Singleton<Settings> {
    friend class Util::Singleton<Settings>;

public:
    // The first line of every settings file written.
    static const std::string FILE_HEADER;

    bool getFullscreen() const;
    // Takes effect at the next start.
    void setFullscreen(bool on);
    bool getMusicOn() const;
    // Starts the title music or stops the music at once.
    void setMusicOn(bool on);
    bool getSoundOn() const;
    // Switches the sound effects on or off at once.
    void setSoundOn(bool on);
    bool getMouseAimOn() const;
    void setMouseAimOn(bool on);
    // With mouse aiming, the cannon fires when the pointer rests.
    bool getFireOnRest() const;
    void setFireOnRest(bool on);

    // The choices of an option list the rules select on ("LIFE_OPTIONS_LIST" for
    // "LIFE_OPTION", "GAME_STYLES_LIST" for "GAME_STYLE"). The rules, the settings file and
    // replays hold an id of the list, which never changes; the menu shows its label,
    // "<key>_LABEL_<id>" (the id itself where the configuration names none), so translating
    // the labels changes nothing in the rules.
    struct Choices {
        std::vector<std::string> ids;
        std::vector<std::string> labels;
        // The place of the value in use. A value the list lacks (given for this run, or by an
        // extra file) is offered after the list's, as the rules are checked with it too.
        int current = 0;
    };
    Choices getLifeOptions() const;
    // An id of "LIFE_OPTIONS_LIST".
    void setLifeOption(const std::string& option);
    Choices getGameStyles() const;
    // An id of "GAME_STYLES_LIST".
    void setGameStyle(const std::string& style);

    // At start-up, before the settings are used: the option ids and the best score the
    // player's settings file gives. One the game cannot use is refused with a warning naming
    // the file and its line, and the game's own value is used (Game::SettingsCheck); a label
    // that an older file holds where an id belongs is read as its id.
    static void checkFileValues();

    // out receives the window sizes as "WxH", ascending: the display's modes and the usual
    // sizes of "WINDOW_SIZES" that fit on the screen, then the current size when it is none of
    // them; the result is the position of the current size.
    int getResolutions(std::vector<std::string>& out);
    // "WxH" resizes the window at once; text that is not two sizes does nothing.
    void setResolution(const std::string& resolution);
    // The player's own keys for an action (KeyBindings): the settings key and the keys' names
    // as layouts write them, comma-separated ("o, ESC"); empty gives the action the layout's
    // keys again. Kept only once chosen, so the shipped layout's keys hold until then.
    void setActionKey(const std::string& key, const std::string& keyName);

    // The table of the best games, read by loadHighScores.
    const HighScores& getHighScores() const { return m_highScores; }
    // Reads the table from the "HIGH_SCORE_nn" keys. A best score above every entry (from a
    // settings file older than the table) comes in as an entry named "HIGH_SCORES_EARLIER_NAME";
    // the best score is then the top entry's.
    void loadHighScores();
    // A game the player played to its end goes into the table under the name
    // "HIGH_SCORES_NO_NAME" until the player names it. The best score follows the table.
    void recordGame(int score, int level);
    // The index of the entry of the last game recorded, -1 when it did not enter; then -1 until
    // the next game.
    int takeRecordedGame();
    void setHighScoreName(int index, const std::string& name);

    // Writes the keys of the file already there (sorted) and then the keys this run changed
    // that it lacks. What this run changed is written with its value now: the player's choices
    // in the menus, the window size, a new best score, the table of the best games. Any other
    // key of the file keeps its entry exactly as written, but one that the start-up refused
    // (Game::SettingsCheck) is left out and one it read as another value is written with that
    // value. Nothing else is written: not what an extra file or the pairs given for this run
    // set, nor the game's own values. A file that cannot be read is left alone; the file is
    // replaced only once the new one is completely on disk, so a failure leaves the old one
    // whole. Failures are reported on the error stream. False when nothing was written.
    bool saveToFile(const std::string& fileName);
    // saveToFile of the file named by "SETTINGS_FILE", at once: what the player changed is on
    // disk even when the run later ends without a Quit.
    bool save();
    // saveToFile of the file named by "SETTINGS_FILE", by the exit state; the end of the main
    // loop saves this way too unless the exit state has.
    void saveAtExit();
    bool isSavedAtExit() const;
    // A run that only watches a replay leaves the settings file as it is: from here on
    // saveToFile writes nothing, whatever ends the run.
    void leaveFileAlone();

private:
    // Takes the game manager from Globals and the window sizes from its window application.
    Settings();

    // Both change the overriding store; a value that differs from the current one is also the
    // player's choice, which the next run keeps.
    void setFlag(const std::string& key, bool on);
    void setChoice(const std::string& key, const std::string& value);
    void getScreenSize(int& width, int& height) const;
    Game::I_WindowApp* windowApp() const;
    // The window sizes offered, into m_resolutions.
    void findResolutions();
    // The new text of the settings file, whose entries as written are given; the size is the
    // window's when it is known.
    std::string settingsText(const std::string& fileName,
                             const std::map<std::string, std::string>& entries, bool sizeKnown,
                             int width, int height, int best) const;

    CFG::Info* m_store;
    Game::GameManager* m_gameManager;
    std::vector<std::string> m_resolutions;
    // The settings keys the player changed this run; they are saved with their current values.
    std::set<std::string> m_chosen;
    bool m_savedAtExit = false;
    bool m_fileLeftAlone = false;
    HighScores m_highScores;
    // Once the table changes, all of it is saved.
    bool m_highScoresChanged = false;
    int m_recordedGame = -1;
};

} // namespace Tarvel
