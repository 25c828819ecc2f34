#pragma once

#include <string>

namespace Game {

// A value of the player's settings file that the game cannot use (the data no longer offers
// it, or it is no value of its kind) never ends a run: it is named with the file and the line
// that sets it, and the game's own value is used in its place. The entry is taken out of the
// overriding store, so every reader of the configuration sees the game's value, and the next
// save of the settings leaves it out.
class SettingsCheck final {
public:
    SettingsCheck() = delete;

    // Whether the value key reads now is the settings file's: the overriding store (which the
    // file is read into at start-up) has one, and no pair given for this run replaced it.
    // Meant for start-up, before the game puts values of its own there.
    static bool fromSettingsFile(const std::string& key);
    // The line (from 1) where the file defines key at its top level, the last definition when
    // there are several; 0 when there is none or the file cannot be read.
    static int lineOf(const std::string& fileName, const std::string& key);

    // Writes the warning "<file>:<line>: KEY: <problem>; using the game's <value>" and takes
    // the file's value out of the overriding store. The game's value is what the configuration
    // reads then, or gameDefault where it reads nothing. problem says what is wrong and, in
    // parentheses, what is expected.
    static void refuse(const std::string& fileName, const std::string& key,
                       const std::string& problem, const std::string& gameDefault = "");
    // The file's value of key is read as value from now on (an older file's way of writing
    // what is value today); the next save writes value.
    static void replace(const std::string& key, const std::string& value);
    // Whether this run refused or replaced the file's value of key; value receives what a save
    // writes for the entry instead, empty text when it leaves the entry out.
    static bool replacement(const std::string& key, std::string& value);
};

} // namespace Game
