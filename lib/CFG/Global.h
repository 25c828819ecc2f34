#pragma once

#include <string>

namespace CFG {

class Info;
class InfoParser;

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
// The overriding store, parent of the global configuration and of single-file stores.
Info* getDefaultOverrides();

} // namespace CFG
