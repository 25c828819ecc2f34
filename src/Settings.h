#pragma once

#include "Util/Singleton.h"

#include <string>
#include <vector>

namespace CFG {
class Info;
}
namespace Game {
class GameManager;
}

namespace Tarvel {

// The player's choices and the best score. They are read through the global configuration, so
// the overriding store (which the settings file is read into at start-up) wins, and changed
// in the overriding store; saveToFile writes them back for the next run.
class Settings : public Util::Singleton<Settings> {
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

    // out receives the choices of "LIFE_OPTIONS_LIST"; the result is the position of
    // "LIFE_OPTION" among them. A choice that is not in the list stops the program.
    int getLifeOptions(std::vector<std::string>& out) const;
    void setLifeOption(const std::string& option);
    // As getLifeOptions, with "GAME_STYLES_LIST" and "GAME_STYLE".
    int getGameStyles(std::vector<std::string>& out) const;
    void setGameStyle(const std::string& style);

    // out receives the display's window sizes as "WxH", the current size appended when the
    // display does not offer it; the result is the position of the current size.
    int getResolutions(std::vector<std::string>& out) const;
    // "WxH" resizes the window at once; text that is not two sizes does nothing.
    void setResolution(const std::string& resolution);

    // Writes the keys of the file already there (sorted, with their current values) and then
    // the settings keys it lacks. The file is replaced only once the new one is completely
    // on disk, so a failure leaves the old one whole. False when nothing was written.
    bool saveToFile(const std::string& fileName);
    // saveToFile of the file named by "SETTINGS_FILE", once a run: the exit state and the end
    // of the main loop both ask, and whichever comes first saves. Later calls do nothing.
    void saveAtExit();

private:
    // Takes the game manager from Globals and the window sizes from its window application.
    Settings();

    void setFlag(const std::string& key, bool on);
    void getScreenSize(int& width, int& height) const;

    CFG::Info* store;
    Game::GameManager* gameManager;
    std::vector<std::string> resolutions;
    bool savedAtExit = false;
};

} // namespace Tarvel
