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

    // out receives the choices of "LIFE_OPTIONS_LIST"; the result is the position of
    // "LIFE_OPTION" among them. A choice that is not in the list stops the program.
    int getLifeOptions(std::vector<std::string>& out) const;
    void setLifeOption(const std::string& option);
    // As getLifeOptions, with "GAME_STYLES_LIST" and "GAME_STYLE".
    int getGameStyles(std::vector<std::string>& out) const;
    void setGameStyle(const std::string& style);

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

    // Writes the keys of the file already there (sorted) and then the settings keys it lacks.
    // A settings key gets what this run changed (the player's choices, the window size, a new
    // best score); any other key of the file keeps its entry exactly as written; a settings key
    // the file lacks gets what it reads without the pairs given for this run only. A file that
    // cannot be read is left alone; the file is replaced only once the new one is completely on
    // disk, so a failure leaves the old one whole. Failures are reported on the error stream.
    // False when nothing was written.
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
