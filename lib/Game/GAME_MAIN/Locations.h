#pragma once

#include <string>
#include <vector>

// Where the program finds the game's data and keeps the player's settings.
namespace GameMain {

// The data folder: the one named on the command line, else by the environment variable
// TARVEL_DATA, else the one installed beside the program (../share/games/tarvel from the
// program's real path), else data/ of the source checkout when the program runs from its
// build tree. A folder named by the player is taken as it is, and is only refused when it is
// no folder; the other places count when they hold the game's configuration file. Empty when
// none is found; problem then says where it looked.
std::string findDataFolder(const std::string& named, const std::string& configFile,
                           std::string& problem);

// The player's settings file of that name: in $XDG_CONFIG_HOME/tarvel/, or ~/.config/tarvel/
// when that is not set. Empty when no home folder is known; problem says so.
std::string playerSettingsFile(const std::string& name, std::string& problem);

// A settings file written by earlier versions into the data folder is copied to its new place
// when there is none yet, so the player's choices and best score come along. What was done,
// for the player to read; empty when there was nothing to do. The old file is left as it was.
std::string carryOverSettings(const std::string& oldFile, const std::string& newFile);

// The path as the player meant it from the folder they started the program in.
std::string fromWorkingFolder(const std::string& path);

} // namespace GameMain
