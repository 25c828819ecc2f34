#pragma once

#include "CFG/Problem.h"

#include <functional>
#include <string>

namespace CFG {

class Info;
class InfoParser;
class KeyCatalog;

// The process-wide stores: the overriding store (no parent) and the global configuration,
// whose parent is the overriding store. Both are created on first use.

// Empties the global configuration, then reads the file (and its ".MOD" chain) into it.
bool setConfig(const std::string& fileName);
// Adds the file (and its ".MOD" chain) to the global configuration.
bool addConfig(const std::string& fileName);
// A lookup in the global configuration (the overriding store is asked first).
std::string get(const std::string& key);
// The typed reader over the global configuration.
InfoParser& parser();
// Tells watcher the key of every lookup in the global configuration from now on (a record of
// the keys the code reads); an empty function stops it.
void setReadWatcher(std::function<void(const std::string&)> watcher);
// As setReadWatcher, beside any watcher: a record of the keys read kept for the whole process.
void setReadLog(std::function<void(const std::string&)> log);
// The overriding store, parent of the global configuration and of single-file stores.
Info* getDefaultOverrides();
// The global configuration itself.
Info* getGlobalConfig();
// Checks the configuration as the run reads it against the keys the program reads: what
// reading its files found wrong, every entry of the configuration files, of the files read
// into the overriding store (the player's settings) and of the command line's pairs (the
// required keys are checkRequired's). A value from a file read into the overriding store that does
// not fit its key is a warning, and the entry is dropped so that the configuration's own value is
// used: such a file holds what the player chose once, and must never stop the game.
Problems checkGlobalConfiguration(const KeyCatalog& keys);

// Adds a pair to the overriding store for this run only (the command line's pairs): what the
// key read before is remembered, so that what is kept for later runs can leave the pair out.
// A text value that is not UTF-8 is added as Info::addConfig keeps one, with a warning that
// names the key and the command line; a file name (not text) is kept byte for byte.
bool addRunOverride(const std::string& key, const std::string& value, bool isText = true);
// True when the key was given by addRunOverride; before then receives what the key read before
// its first such pair (empty text when it had no value).
bool getBeforeRunOverride(const std::string& key, std::string& before);

} // namespace CFG
