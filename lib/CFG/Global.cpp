/*
 * Keeps one process-wide configuration store, built over a separate store of default overrides,
 * and offers loading, lookup and checks on it. Command-line overrides go into the overrides store,
 * and each key's value from before its first override is remembered.
 */
#include "CFG/Global.h"

#include "CFG/Info.h"
#include "CFG/InfoParser.h"
#include "CFG/KeyCatalog.h"
#include "Util/Utf8.h"

#include <map>
#include <utility>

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

Info* getGlobalConfig() {
    return &globalConfig();
}

Problems checkGlobalConfiguration(const KeyCatalog& keys) {
    Info& global = globalConfig();
    Info& overrides = *getDefaultOverrides();
    Problems problems = overrides.problems();
    problems.insert(problems.end(), global.problems().begin(), global.problems().end());
    checkEntries(global, keys, problems);

    Problems overridden;
    // The overrides' problems are collected apart from the others so they can be adjusted before
    // they are appended.
    checkEntries(overrides, keys, overridden, &global);
    const Place commandLine = commandLinePlace();
    for (Problem& problem : overridden) {
        // An error in an override from a file is replaced by an empty value at the same place and
        // turned into a warning naming the global store's value, or "default" when that is empty.
        // Errors from the command line or an unknown place stay errors.
        const bool fromFile = problem.place.known() && problem.place.source != commandLine.source;
        if (fromFile && problem.isError()) {
            overrides.add(problem.key, "", problem.place);
            const std::string own = global.get(problem.key);
            problem.what += "; using the game's " + (own.empty() ? "default" : own);
            problem.severity = Problem::Severity::WARNING;
        }
        problems.push_back(std::move(problem));
    }
    return problems;
}

bool addRunOverride(const std::string& key, const std::string& value, bool isText) {
    // try_emplace keeps only the first recorded value, so overriding a key twice still leaves the
    // value read before the first override.
    beforeRunOverrides().try_emplace(key, get(key));
    return getDefaultOverrides()->add(
        key, isText ? Util::utf8TextOf(value, key + " on the command line") : value,
        commandLinePlace());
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
    // Unlike addConfig, this empties the store before loading, so entries from earlier files are
    // gone.
    globalConfig().reset();
    return globalConfig().addConfig(fileName);
}

bool addConfig(const std::string& fileName) {
    return globalConfig().addConfig(fileName);
}

std::string get(const std::string& key) {
    return globalConfig().get(key);
}

void setReadWatcher(std::function<void(const std::string&)> watcher) {
    globalConfig().setReadWatcher(std::move(watcher));
}

void setReadLog(std::function<void(const std::string&)> log) {
    globalConfig().setReadLog(std::move(log));
}

InfoParser& parser() {
    static InfoParser l_theParser(&globalConfig());
    return l_theParser;
}

} // namespace CFG
