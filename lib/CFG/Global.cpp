#include "CFG/Global.h"

#include "CFG/Info.h"
#include "CFG/InfoParser.h"
#include "Util/Utf8.h"
#include "Util/Warning.h"

#include <map>

namespace CFG {

namespace {

Info& globalConfig() {
    static Info l_globalConfig(getDefaultOverrides());
    return l_globalConfig;
}

// Key and what it read before the run's own pairs.
std::map<std::string, std::string>& beforeRunOverrides() {
    static std::map<std::string, std::string> l_before;
    return l_before;
}

} // namespace

Info* getDefaultOverrides() {
    static Info l_overrides(nullptr);
    return &l_overrides;
}

bool addRunOverride(const std::string& key, const std::string& value, bool isText) {
    beforeRunOverrides().try_emplace(key, get(key));
    if (!isText || Util::isWellFormedUtf8(value)) {
        return getDefaultOverrides()->add(key, value);
    }
    Util::warnOnce(Util::repairedUtf8(key) +
                   " on the command line is not UTF-8 text: each byte that starts no UTF-8 "
                   "character reads as U+FFFD");
    return getDefaultOverrides()->add(key, Util::repairedUtf8(value));
}

bool getBeforeRunOverride(const std::string& key, std::string& before) {
    const auto found = beforeRunOverrides().find(key);
    if (found == beforeRunOverrides().end()) {
        return false;
    }
    before = found->second;
    return true;
}

bool setConfig(const std::string& fileName) {
    globalConfig().reset();
    return globalConfig().addConfig(fileName);
}

bool addConfig(const std::string& fileName) {
    return globalConfig().addConfig(fileName);
}

std::string get(const std::string& key) {
    return globalConfig().get(key);
}

InfoParser& parser() {
    static InfoParser l_theParser(&globalConfig());
    return l_theParser;
}

} // namespace CFG
