#include "Game/SettingsCheck.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "Files/TextFile.h"
#include "Util/StringUtils.h"
#include "Util/Warning.h"

#include <map>
#include <string_view>
#include <vector>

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
    std::string text;
    if (!Files::TextFile::load(fileName, text, "\n")) {
        return 0;
    }
    std::vector<std::string> lines;
    Util::splitString(text, "\n", lines, true, false);
    // Read as the configuration reader reads a file: selector blocks end at the line that
    // repeats their selector, and a quoted value runs on to the line that closes its quote.
    std::vector<std::string> openBlocks;
    int found = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Util::trim(lines[i]);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const int number = static_cast<int>(i) + 1;
        if (const auto sep = line.find(CFG::KEY_VALUE_SEPARATOR); sep != std::string::npos) {
            if (openBlocks.empty() && Util::trim(std::string_view(line).substr(0, sep)) == key) {
                found = number;
            }
            std::string value =
                Util::trim(std::string_view(line).substr(sep + CFG::KEY_VALUE_SEPARATOR.size()));
            if (CFG::opensQuote(value)) {
                while (i + 1 < lines.size() && (value.empty() || value.back() != '"')) {
                    value = Util::trim(lines[++i]);
                }
            }
        } else if (const auto sel = line.find(CFG::SELECTOR_SEPARATOR); sel != std::string::npos) {
            if (openBlocks.empty() && Util::trim(std::string_view(line).substr(0, sel)) == key) {
                found = number;
            }
            openBlocks.push_back(
                Util::trim(std::string_view(line).substr(sel + CFG::SELECTOR_SEPARATOR.size())));
        } else if (!openBlocks.empty() && line == openBlocks.back()) {
            openBlocks.pop_back();
        } else if (openBlocks.empty() && line == CFG::END_OF_FILE_MARKER) {
            break;
        }
    }
    return found;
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
