#include "replay/ReplayFolder.h"

#include "Files/ReplaceFile.h"
#include "Util/StringUtils.h"
#include "Util/Warning.h"
#include "replay/Replay.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace Tarvel {

namespace {

const std::string GAME_PREFIX = "game-";
const std::string SUFFIX = ".tvr";

// Where a game file comes in the order of saving: by the time in its name, then by the number
// that sets apart games of the same second ("game-T.tvr", "game-T-2.tvr", ... "game-T-99.tvr").
// Plain name order would put "game-T-2.tvr" before "game-T.tvr", and "-10" before "-9".
std::pair<std::string, int> saveOrder(const std::filesystem::path& game) {
    std::string stem = game.filename().string();
    stem.resize(stem.size() - SUFFIX.size());
    const std::size_t dash = stem.rfind('-');
    int n = 1;
    if (dash != std::string::npos && stem.size() - dash <= 3) {
        const char* first = stem.data() + dash + 1;
        const char* last = stem.data() + stem.size();
        const auto [ptr, error] = std::from_chars(first, last, n);
        if (first != last && error == std::errc() && ptr == last &&
            std::isdigit(static_cast<unsigned char>(*first)) != 0) {
            stem.resize(dash);
        } else {
            n = 1;
        }
    }
    return {stem, n};
}

} // namespace

ReplayFolder::ReplayFolder(std::string folder, int keep)
    : m_folder(std::move(folder)), m_keep(std::max(keep, 0)) {}

std::string ReplayFolder::gameFileName(const std::string& when) {
    return GAME_PREFIX + when + SUFFIX;
}

int ReplayFolder::keptCount(const std::string& value) {
    const std::string text = Util::trim(value);
    int count = -1;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(first, last, count);
    // from_chars reads a sign too, but no count has one.
    if (first != last && std::isdigit(static_cast<unsigned char>(*first)) != 0 &&
        error == std::errc() && ptr == last) {
        return count;
    }
    Util::warnOnce((text.empty() ? std::string("REPLAYS_KEPT has no value")
                                 : "REPLAYS_KEPT == " + value + " is not a count of games") +
                   "; the newest " + std::to_string(DEFAULT_KEPT) + " are kept");
    return DEFAULT_KEPT;
}

std::string ReplayFolder::now() {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

std::string ReplayFolder::save(const Replay& replay, const std::string& when) const {
    namespace fs = std::filesystem;
    const std::string text = replay.toText();
    // Two games ending in the same second get their own files.
    std::string name = gameFileName(when);
    std::error_code error;
    for (int n = 2; fs::exists(fs::path(m_folder) / name, error) && n < 100; ++n) {
        name = GAME_PREFIX + when + "-" + std::to_string(n) + SUFFIX;
    }
    std::string problem;
    if (m_keep > 0) {
        const std::string file = (fs::path(m_folder) / name).string();
        if (const std::string failed = Files::replaceFile(file, text); !failed.empty()) {
            problem = file + ": " + failed;
        }
    }

    // The best game: kept when there is none yet, when it cannot be read, or when this one
    // scored more.
    const std::string bestFile = (fs::path(m_folder) / BEST_FILE).string();
    Replay best;
    if (!Replay::readFile(bestFile, best).empty() || replay.end.score > best.end.score) {
        if (const std::string failed = Files::replaceFile(bestFile, text); !failed.empty()) {
            problem = bestFile + ": " + failed;
        }
    }

    // The oldest games go.
    std::vector<fs::path> games;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, error)) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with(GAME_PREFIX) && file.ends_with(SUFFIX) &&
            entry.is_regular_file(error)) {
            games.push_back(entry.path());
        }
    }
    std::sort(games.begin(), games.end(),
              [](const fs::path& a, const fs::path& b) { return saveOrder(a) < saveOrder(b); });
    const std::size_t keep = static_cast<std::size_t>(m_keep);
    for (std::size_t i = 0; i + keep < games.size(); ++i) {
        fs::remove(games[i], error);
    }
    return problem;
}

} // namespace Tarvel
