#include "Game/SettingsCheck.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "Util/Warning.h"

#include <map>

namespace Game {

namespace {

// The entries of the settings file that this run refused (empty text) or read as another value.
std::map<std::string, std::string>& replaced() {
    static std::map<std::string, std::string> l_replaced;
    return l_replaced;
}

} // namespace

bool SettingsCheck::fromSettingsFile(const std::string& key) {
    std::string before;
    return !CFG::getBeforeRunOverride(key, before) &&
           !CFG::getDefaultOverrides()->written(key).empty();
}

int SettingsCheck::lineOf(const std::string& fileName, const std::string& key) {
    // The configuration reader's own places: its last top-level definition in the file itself.
    CFG::Info file;
    file.addConfig(fileName);
    int line = 0;
    file.forEachEntry([&](const CFG::WrittenEntry& entry) {
        if (entry.caseName.empty() && entry.key == key && *entry.place.source == fileName) {
            line = entry.place.line;
        }
    });
    return line;
}

void SettingsCheck::refuse(const std::string& fileName, const std::string& key,
                           const std::string& problem, const std::string& gameDefault) {
    // An empty entry in the overriding store reads as none, so the game's configuration answers.
    CFG::getDefaultOverrides()->add(key, "");
    replaced()[key] = "";
    std::string gameValue = CFG::get(key);
    if (gameValue.empty()) {
        gameValue = gameDefault;
    }
    const int line = lineOf(fileName, key);
    Util::warnOnce(fileName + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + key +
                   ": " + problem + "; using the game's " + gameValue);
}

void SettingsCheck::replace(const std::string& key, const std::string& value) {
    CFG::getDefaultOverrides()->add(key, value);
    replaced()[key] = value;
}

bool SettingsCheck::replacement(const std::string& key, std::string& value) {
    const auto found = replaced().find(key);
    if (found == replaced().end()) {
        return false;
    }
    value = found->second;
    return true;
}

} // namespace Game
