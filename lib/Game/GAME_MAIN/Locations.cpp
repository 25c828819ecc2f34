/*
 * Finds the game's data folder and the player's settings file, and copies a settings file from the
 * old place to the new one. findDataFolder tries four sources in order: the named folder, then
 * TARVEL_DATA, then a folder relative to the program's resolved path, then the source checkout
 * when built with both TARVEL_BUILD_TREE and TARVEL_CHECKOUT_DATA. Only the last two sources must
 * hold the configuration file. On failure each function returns an empty string and puts the
 * reason in its problem argument. fromWorkingFolder makes paths absolute against the current
 * folder, so it must run before the process changes folder.
 */
#include "Game/GAME_MAIN/Locations.h"

#include "CFG/WrittenEntries.h"
#include "Files/FileContents.h"
#include "Files/ReplaceFile.h"
#include "Files/TextFile.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace GameMain {

namespace {

namespace fs = std::filesystem;

constexpr const char* DATA_VARIABLE = "TARVEL_DATA";
// Taken from the program's folder, so a program at /usr/games/tarvel looks in
// /usr/games/../share/games/tarvel, which normalizes to /usr/share/games/tarvel.
constexpr const char* INSTALLED_DATA = "../share/games/tarvel";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and one set to nothing both give an empty string, and callers treat both
    // as absent.
    return value ? value : "";
}

bool holds(const fs::path& folder, const std::string& file) {
    std::error_code error;
    // A missing folder, an unreadable folder or a non-regular entry of that name all give false
    // instead of throwing.
    return fs::is_regular_file(folder / file, error);
}

// A folder the player named, or why it cannot be the data folder.
std::string namedFolder(const std::string& named, const std::string& where, std::string& problem) {
    std::error_code error;
    const fs::path folder = fromWorkingFolder(named);
    if (!fs::is_directory(folder, error)) {
        // The message tells a path that exists but is no folder apart from one that does not
        // exist.
        problem = "the data folder " + named + " (" + where + ") is " +
                  (fs::exists(folder, error) ? "no folder" : "not there");
        return {};
    }
    return folder.string();
}

// The program's own file, links resolved.
fs::path programFile() {
    std::error_code error;
    // Resolving links lets a program started through a link find data beside its real file. On
    // failure the empty path makes findDataFolder search no place.
    fs::path program = fs::canonical("/proc/self/exe", error);
    return error ? fs::path() : program;
}

bool isInside(const fs::path& path, const fs::path& folder) {
    // Compares path components pairwise, and folder contains path exactly when folder runs out
    // first. For /b/build and /b/build/bin/tarvel this is true; for /b/build2/tarvel it stops at
    // "build2" and is false.
    const auto [end, inside] =
        std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

} // namespace

std::string findDataFolder(const std::string& named, const std::string& configFile,
                           std::string& problem) {
    if (!named.empty()) {
        return namedFolder(named, "--data", problem);
    }
    if (const std::string fromEnvironment = environment(DATA_VARIABLE); !fromEnvironment.empty()) {
        return namedFolder(fromEnvironment, std::string("from ") + DATA_VARIABLE, problem);
    }
    std::vector<std::string> lookedAt;
    const fs::path program = programFile();
    if (!program.empty()) {
        const fs::path installed = (program.parent_path() / INSTALLED_DATA).lexically_normal();
        if (holds(installed, configFile)) {
            return installed.string();
        }
        lookedAt.push_back(installed.string() + " (installed beside the program)");
#if defined(TARVEL_BUILD_TREE) && defined(TARVEL_CHECKOUT_DATA)
        std::error_code error;
        // The build tree is made canonical like the program path, so links cannot defeat the
        // comparison. A tree that does not resolve skips the checkout.
        const fs::path buildTree = fs::canonical(TARVEL_BUILD_TREE, error);
        if (!error && isInside(program, buildTree)) {
            if (holds(TARVEL_CHECKOUT_DATA, configFile)) {
                return TARVEL_CHECKOUT_DATA;
            }
            lookedAt.push_back(std::string(TARVEL_CHECKOUT_DATA) + " (the source checkout)");
        }
#endif
    }
    problem =
        "can't find the game's data folder (the folder that holds " + configFile + "). Looked in";
    for (const std::string& place : lookedAt) {
        problem += "\n  " + place;
    }
    // This is reached only when programFile failed, because otherwise the installed place is
    // always listed.
    if (lookedAt.empty()) {
        problem += " no place: the program's own path is unknown";
    }
    problem +=
        "\nName it with --data DIR or the environment variable " + std::string(DATA_VARIABLE) + ".";
    return {};
}

std::string playerSettingsFile(const std::string& name, std::string& problem) {
    // A relative XDG_CONFIG_HOME is to be ignored, as the base directory rules say.
    fs::path config = environment("XDG_CONFIG_HOME");
    if (config.empty() || config.is_relative()) {
        // HOME wins; the password database is asked only when HOME is empty.
        fs::path home = environment("HOME");
        if (home.empty()) {
            if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) {
                home = entry->pw_dir;
            }
        }
        if (home.empty() || home.is_relative()) {
            problem = "no home folder is known (HOME is not set), so there is no place for the "
                      "player's settings";
            return {};
        }
        config = home / ".config";
    }
    // For example, XDG_CONFIG_HOME=/h/.config/ and the name SETTINGS_tarvel.cfg give
    // /h/.config/tarvel/SETTINGS_tarvel.cfg.
    return (config / "tarvel" / name).lexically_normal().string();
}

std::string carryOverSettings(const std::string& oldFile, const std::string& newFile) {
    std::error_code error;
    // The function never overwrites an existing new file. An existence check that fails counts as
    // "not there".
    if (oldFile.empty() || newFile.empty() || fs::exists(newFile, error) ||
        !fs::exists(oldFile, error)) {
        return {};
    }
    auto notCarried = [&](const std::string& problem) {
        return "The settings file " + oldFile + " was not carried over to " + newFile + ": " +
               problem + ".";
    };
    // A file that cannot be read, or that is no settings file, stays where it is; the run
    // goes on from the defaults and starts the new file afresh.
    CFG::WrittenEntries entries;
    // The old file is parsed only to validate it. Its bytes are copied unchanged, not rewritten
    // from the entries.
    const CFG::WrittenEntries::Status status = entries.read(oldFile);
    if (status == CFG::WrittenEntries::Status::NONE) {
        return {};
    }
    if (status != CFG::WrittenEntries::Status::READ) {
        return notCarried(entries.problem());
    }
    // An empty file is accepted, and text beyond Files::TextFile::MAX_BYTES is not read. An empty
    // result from replaceFile means success.
    const Files::FileContents contents = Files::FileContents::read(
        oldFile, Files::TextFile::MAX_BYTES, Files::FileContents::Empty::ACCEPTED);
    if (const std::string problem = contents.ok()
                                        ? Files::replaceFile(newFile, std::string(contents.text()))
                                        : contents.problem();
        !problem.empty()) {
        return notCarried(problem);
    }
    return "Settings carried over from " + oldFile + " to " + newFile + ".";
}

std::string fromWorkingFolder(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    // When the path cannot be made absolute it is returned as given.
    return error ? path : absolute.lexically_normal().string();
}

} // namespace GameMain
