/*
 * Reads and writes replays as text: a header (magic and format version, program, rules version,
 * seed), a "set" line for every rule key and herd table, "play", one line per step, and an end
 * line with the outcome. fromText reads the header, keys, steps and end in that order through a
 * LineReader. It stops at the first problem and returns it, usually prefixed with the line it was
 * found on. An empty string means the replay was read. toText writes the same layout back, with
 * aim slopes in hexadecimal so that they read back as the same floats.
 */
#include "replay/Replay.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "Files/FileContents.h"
#include "Util/ConversionError.h"
#include "Util/StrToNum.h"
#include "Util/StringUtils.h"
#include "rules/Event_AimAt.h"
#include "rules/GameSession.h"
#include "rules/GameWorld.h"
#include "rules/Globals.h"
#include "rules/MyEventType.h"
#include "rules/RuleKeys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>

namespace Tarvel {

namespace {

// The first line is this text, a space and the format version number.
const std::string MAGIC = "TARVEL REPLAY";
const std::string HERD_PREFIX = RuleKeys::HERD_PREFIX;

// Rule keys that came with a later rules version, and the value that gives a game recorded
// before them the rule it was played under.
struct LaterKey {
    // A rule key this program knows.
    const char* name;
    // The first rules version that has the key.
    int since;
    // The earlier rule's value, or the key whose recorded value it copies.
    const char* earlier;
    // True when earlier names a key whose value is copied, false when earlier is the value itself.
    bool copies;
};

// A replay whose rules version is below since may not set the key, and is given earlier in its
// place. For example, a replay under rules 1 gets FIRE_ON_REST set to whatever it recorded for
// MOUSE_AIM_ON.
constexpr std::array LATER_KEYS = {
    // Every entry of the game once topped up the ammunition, a resume after a pause too.
    LaterKey{"RESUME_ADDS_AMMO", 2, "YES", false},
    // Mouse aiming once always fired when the pointer rested.
    LaterKey{"FIRE_ON_REST", 2, "MOUSE_AIM_ON", true},
};

struct StepName {
    Replay::Kind kind;
    const char* name;
    int eventType;
};

// The word each step kind is written as, and the game event it replays. Steps that no key raises
// (enter, next-level, resume, leave) have 0. A pass has no entry because it is written as its bare
// number.
constexpr std::array STEP_NAMES = {
    StepName{Replay::Kind::ENTER, "enter", 0},
    StepName{Replay::Kind::NEXT_LEVEL, "next-level", 0},
    StepName{Replay::Kind::RESUME, "resume", 0},
    StepName{Replay::Kind::LEAVE, "leave", 0},
    StepName{Replay::Kind::FIRE, "fire", ET_FIRE},
    StepName{Replay::Kind::TURN_CW, "turn-cw", ET_TURN_CW},
    StepName{Replay::Kind::TURN_CCW, "turn-ccw", ET_TURN_CCW},
    StepName{Replay::Kind::START_TURN_CW, "start-turn-cw", ET_START_TURN_CW},
    StepName{Replay::Kind::START_TURN_CCW, "start-turn-ccw", ET_START_TURN_CCW},
    StepName{Replay::Kind::STOP_TURN_CW, "stop-turn-cw", ET_STOP_TURN_CW},
    StepName{Replay::Kind::STOP_TURN_CCW, "stop-turn-ccw", ET_STOP_TURN_CCW},
    StepName{Replay::Kind::AIM, "aim", ET_AIM_AT},
};

const char* stepName(Replay::Kind kind) {
    for (const StepName& step : STEP_NAMES) {
        if (step.kind == kind) {
            return step.name;
        }
    }
    // Only a kind without an entry gets here, which is PASS; toText writes a pass as a number and
    // never calls this for it.
    return "?";
}

// A whole token as a number of type T, in decimal, or nothing.
template <typename T>
bool wholeNumber(std::string_view token, T& out) {
    if (token.empty()) {
        return false;
    }
    const char* end = token.data() + token.size();
    // Signed types accept a leading minus, but not a plus or spaces. Overflow and trailing text
    // both fail, so "12x" and a value too large for T are refused.
    const auto [ptr, error] = std::from_chars(token.data(), end, out);
    return error == std::errc() && ptr == end;
}

// A whole token as a float written by %a (or in decimal), infinities and NaN included.
bool wholeFloat(const std::string& token, float& out) {
    // The length cap keeps strtof off very long input; no float needs 64 characters.
    if (token.empty() || token.size() > 64) {
        return false;
    }
    char* end = nullptr;
    out = std::strtof(token.c_str(), &end);
    // Only the end position is checked, so the whole token must be the number.
    return end == token.c_str() + token.size();
}

std::string hexFloat(float value) {
    std::array<char, 64> text{};
    // The hexadecimal form is exact, so strtof in wholeFloat reads back the very same float.
    std::snprintf(text.data(), text.size(), "%a", static_cast<double>(value));
    return text.data();
}

// Whether the key came with a rules version after the given one.
bool laterThan(const std::string& name, int rules) {
    // For example, FIRE_ON_REST came with rules version 2, so laterThan gives true under rules 1
    // and false under rules 2.
    return std::any_of(LATER_KEYS.begin(), LATER_KEYS.end(), [&](const LaterKey& later) {
        return name == later.name && rules < later.since;
    });
}

// Reads the lines of a replay one by one, remembering where it is for the report.
class LineReader final {
public:
    // The reader views the text without copying it, so the text must outlive the reader.
    explicit LineReader(std::string_view text) : m_text(text) {}

    // The next line that is not blank, without its line break; false at the end. A line ends
    // at a line feed, a carriage return and line feed, or a carriage return alone, as each
    // system writes them: were a carriage return left on a value, the value would be written
    // back as a line that reads without it.
    bool next(std::string& line) {
        while (m_pos < m_text.size()) {
            // Where no line break is left, the line runs to the end of the text.
            const std::size_t end = std::min(m_text.find_first_of("\r\n", m_pos), m_text.size());
            const std::string_view piece = m_text.substr(m_pos, end - m_pos);
            m_pos = end + 1;
            // A carriage return followed by a line feed is one break. Without this skip, the line
            // feed would read as an extra blank line and throw the line count off by one.
            if (end + 1 < m_text.size() && m_text[end] == '\r' && m_text[end + 1] == '\n') {
                ++m_pos;
            }
            // Blank lines are counted though skipped, so where() names the same line an editor
            // shows.
            ++m_number;
            if (!piece.empty()) {
                line.assign(piece);
                return true;
            }
        }
        return false;
    }

    // About how many lines are left: enough for a file with one kind of line end.
    std::size_t linesLeft() const {
        const std::string_view rest = m_text.substr(std::min(m_pos, m_text.size()));
        return static_cast<std::size_t>(std::max(std::count(rest.begin(), rest.end(), '\n'),
                                                 std::count(rest.begin(), rest.end(), '\r'))) +
               1;
    }

    // Names the last line taken by next, blank ones included.
    std::string where() const { return "line " + std::to_string(m_number) + ": "; }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_number = 0;
};

std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    Util::splitString(line, " ", out, false, false);
    return out;
}

// "word N" with N a whole number.
template <typename T>
bool labelled(const std::string& line, const std::string& word, T& out) {
    // Exactly two tokens, as in "seed 42".
    const std::vector<std::string> parts = tokens(line);
    return parts.size() == 2 && parts[0] == word && wholeNumber(parts[1], out);
}

bool parseEnd(const std::string& line, Replay::End& end) {
    const std::vector<std::string> parts = tokens(line);
    // For example, "end game-over score 1200 levels 3 life 0" has the eight tokens checked here.
    if (parts.size() != 8 || parts[0] != "end" || parts[2] != "score" || parts[4] != "levels" ||
        parts[6] != "life") {
        return false;
    }
    if (parts[1] != "game-over" && parts[1] != "quit") {
        return false;
    }
    end.gameOver = parts[1] == "game-over";
    // Levels must be at least 0; score and life may be negative.
    return wholeNumber(parts[3], end.score) && wholeNumber(parts[5], end.levels) &&
           end.levels >= 0 && wholeNumber(parts[7], end.life);
}

// Adds the step of line to out; what is wrong with it otherwise.
std::string parseStep(const std::string& line, Replay& out) {
    // At most 40 characters of the line go into a report, so a long line does not flood it.
    const std::string quoted = "\"" + line.substr(0, 40) + "\"";
    long ms = 0;
    // A line that is a whole number is a pass of that many milliseconds. The range check makes the
    // conversion to the unsigned value exact.
    if (wholeNumber(std::string_view(line), ms)) {
        if (ms < 0 || ms > GameSession::MAX_PASS_MS) {
            return quoted + ": a pass lasts 0 to " + std::to_string(GameSession::MAX_PASS_MS) +
                   " ms";
        }
        out.steps.push_back({.kind = Replay::Kind::PASS, .value = static_cast<std::uint32_t>(ms)});
        return {};
    }
    const std::vector<std::string> parts = tokens(line);
    // The first token must equal a name whole, so "turn-cw" and "start-turn-cw" never match each
    // other.
    for (const StepName& name : STEP_NAMES) {
        if (parts.empty() || parts[0] != name.name) {
            continue;
        }
        if (name.kind != Replay::Kind::AIM) {
            if (parts.size() != 1) {
                return quoted + " is not a step";
            }
            out.steps.push_back({.kind = name.kind});
            return {};
        }
        Replay::Aim aim;
        // An aim holds the pointer's x and y as whole numbers and three slopes as floats.
        if (parts.size() != 6 || !wholeNumber(parts[1], aim.x) || !wholeNumber(parts[2], aim.y) ||
            !wholeFloat(parts[3], aim.slopes[0]) || !wholeFloat(parts[4], aim.slopes[1]) ||
            !wholeFloat(parts[5], aim.slopes[2])) {
            return quoted + " is not \"aim X Y SX SY SZ\"";
        }
        if (std::abs(aim.x) > Event_AimAt::MAX_POINTER ||
            std::abs(aim.y) > Event_AimAt::MAX_POINTER) {
            return quoted + ": the pointer is more than " +
                   std::to_string(Event_AimAt::MAX_POINTER) + " pixels out";
        }
        // addAim keeps the aim in aims; the step holds its index.
        out.addAim(aim);
        return {};
    }
    return quoted + " is not a step";
}

std::string readHeader(LineReader& lines, Replay& out) {
    std::string line;
    int format = 0;
    // The four header lines come in a fixed order, each required.
    if (!lines.next(line) || !line.starts_with(MAGIC + " ")) {
        return "not a Tarvel replay";
    }
    if (!wholeNumber(std::string_view(line).substr(MAGIC.size() + 1), format)) {
        return lines.where() + "no format version after \"" + MAGIC + "\"";
    }
    // Only this exact format version is read, older and newer ones alike are refused.
    if (format != Replay::FORMAT_VERSION) {
        return "replay format version " + std::to_string(format) + "; this program reads version " +
               std::to_string(Replay::FORMAT_VERSION);
    }
    // The program text, everything after "program ", is at most 72 characters.
    if (!lines.next(line) || !line.starts_with("program ") || line.size() > 80) {
        return lines.where() + "expected \"program <version>\"";
    }
    out.program = line.substr(8);
    if (!lines.next(line) || !labelled(line, "rules", out.rules)) {
        return lines.where() + "expected \"rules <version>\"";
    }
    // A rules version outside this program's range is refused rather than played differently.
    if (out.rules < Replay::OLDEST_RULES_VERSION || out.rules > Replay::RULES_VERSION) {
        return "recorded under rules version " + std::to_string(out.rules) + " (by tarvel " +
               out.program + "); this program plays rules versions " +
               std::to_string(Replay::OLDEST_RULES_VERSION) + " to " +
               std::to_string(Replay::RULES_VERSION) + ", so the game would not play the same";
    }
    if (!lines.next(line) || !labelled(line, "seed", out.seed)) {
        return lines.where() + "expected \"seed <number>\"";
    }
    return "";
}

std::string readKeys(LineReader& lines, Replay& out) {
    std::string line;
    // The values by name, used to find a key set twice and, after "play", to check that none is
    // missing.
    std::map<std::string, std::string> seen;
    while (true) {
        if (!lines.next(line)) {
            return lines.where() + "the file ends before \"play\"";
        }
        if (line == "play") {
            break;
        }
        if (!line.starts_with("set ")) {
            return lines.where() + "expected \"set <key> <value>\" or \"play\"";
        }
        // For example, "set MAX_LEVEL 10" gives the name "MAX_LEVEL" and the value "10"; "set X"
        // gives "X" and an empty value.
        const std::size_t space = line.find(' ', 4);
        const std::string name = line.substr(4, space == std::string::npos ? space : space - 4);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        const RuleKeys::Key* key = RuleKeys::find(name);
        // A key newer than the replay's rules is treated as unknown, so such a replay may not set
        // it.
        if (key && laterThan(name, out.rules)) {
            key = nullptr;
        }
        // A herd table name passes here without being in RuleKeys.
        if (!key && RuleKeys::herdLevel(name) < 0) {
            return lines.where() + "\"" + name.substr(0, 40) + "\" is not a rule key";
        }
        if (seen.count(name) != 0) {
            return lines.where() + name + " is set twice";
        }
        // A value is taken as it stands: no references to other keys, no choices.
        if (value.find("::") != std::string::npos || value.find("??") != std::string::npos) {
            return lines.where() + name + ": a value may not refer to other keys";
        }
        if (const std::string why = RuleKeys::valueProblem(name, value); !why.empty()) {
            return lines.where() + name + ": " + why;
        }
        seen[name] = value;
        out.keys.emplace_back(name, value);
    }
    // A game recorded before a key existed plays under the rule of its time (applyKeys); the
    // keys stay as recorded, so the replay writes out as it was read.
    for (const LaterKey& later : LATER_KEYS) {
        if (out.rules < later.since) {
            // This fills in only seen, for the completeness check below; out.keys is not changed.
            seen[later.name] = later.copies ? seen[later.earlier] : later.earlier;
        }
    }
    // Every rule key of this program must have a value by now, recorded or filled in.
    for (const RuleKeys::Key& key : RuleKeys::keys()) {
        if (seen.count(key.name) == 0) {
            return "the rule key " + std::string(key.name) + " is missing";
        }
    }
    // The herd tables from level 0 to MAX_LEVEL must all be present. For example, MAX_LEVEL 2
    // needs the tables for levels 0, 1 and 2.
    const int maxLevel = Util::strToNum<int>(seen["MAX_LEVEL"], 10);
    for (int level = 0; level <= maxLevel; ++level) {
        if (seen.count(HERD_PREFIX + std::to_string(level)) == 0) {
            return "the herd table " + HERD_PREFIX + std::to_string(level) + " is missing";
        }
    }
    return "";
}

} // namespace

// Gives 0 for each kind that raises no event, PASS included.
int Replay::eventType(Kind kind) {
    for (const StepName& step : STEP_NAMES) {
        if (step.kind == kind) {
            return step.eventType;
        }
    }
    return 0;
}

// Entries without an event are skipped, so event type 0 never maps to "enter".
bool Replay::actionKind(int type, Kind& kind) {
    for (const StepName& step : STEP_NAMES) {
        if (step.eventType != 0 && step.eventType == type) {
            kind = step.kind;
            return true;
        }
    }
    return false;
}

// The values in use now, for recording a game, in the order of RuleKeys::keys followed by the herd
// tables.
std::vector<std::pair<std::string, std::string>> Replay::ruleKeysNow() {
    std::vector<std::pair<std::string, std::string>> keys;
    for (const RuleKeys::Key& key : RuleKeys::keys()) {
        keys.emplace_back(key.name, CFG::get(key.name));
    }
    int maxLevel = 0;
    try {
        // MAX_LEVEL is clamped to 0 up to RuleKeys::MAX_LEVEL_LIMIT. A value that cannot be read
        // counts as 0, which records only the level-0 herd table.
        maxLevel =
            std::clamp(CFG::parser().getNumber<int>("MAX_LEVEL"), 0, RuleKeys::MAX_LEVEL_LIMIT);
    } catch (const Util::ConversionError&) {
        maxLevel = 0;
    }
    for (int level = 0; level <= maxLevel; ++level) {
        const std::string name = HERD_PREFIX + std::to_string(level);
        keys.emplace_back(name, CFG::get(name));
    }
    return keys;
}

void Replay::applyKeys() const {
    for (const auto& [key, value] : keys) {
        CFG::addRunOverride(key, value);
    }
    // This comes after the recorded keys, so a copied key reads the value the replay just set.
    for (const LaterKey& later : LATER_KEYS) {
        if (rules < later.since) {
            CFG::addRunOverride(later.name, later.copies ? CFG::get(later.earlier) : later.earlier);
        }
    }
}

// The form that parseEnd reads back.
std::string Replay::endText(const End& end) {
    return std::string("end ") + (end.gameOver ? "game-over" : "quit") + " score " +
           std::to_string(end.score) + " levels " + std::to_string(end.levels) + " life " +
           std::to_string(end.life);
}

void Replay::addAim(const Aim& aim) {
    // The index is taken before the push, so it is the index of the aim added next.
    steps.push_back({.kind = Kind::AIM, .value = static_cast<std::uint32_t>(aims.size())});
    aims.push_back(aim);
}

Replay::End Replay::endOf(const GameSession& session) {
    return {.gameOver = session.getOutcome() == GameSession::Outcome::GAME_OVER,
            .score = Globals::VARS.score,
            .levels = session.getLevelCount(),
            .life = session.getWorld()->getLife()};
}

std::string Replay::toText() const {
    // The layout here is the one fromText reads, so a replay read and written again keeps its keys
    // and steps.
    std::string text = MAGIC + " " + std::to_string(FORMAT_VERSION) + "\nprogram " + program +
                       "\nrules " + std::to_string(rules) + "\nseed " + std::to_string(seed) + "\n";
    for (const auto& [key, value] : keys) {
        text += "set " + key + " " + value + "\n";
    }
    text += "play\n";
    for (const Step& step : steps) {
        if (step.kind == Kind::PASS) {
            text += std::to_string(step.value);
        } else {
            text += stepName(step.kind);
        }
        if (step.kind == Kind::AIM) {
            const Aim& aim = aimOf(step);
            text += " " + std::to_string(aim.x) + " " + std::to_string(aim.y) + " " +
                    hexFloat(aim.slopes[0]) + " " + hexFloat(aim.slopes[1]) + " " +
                    hexFloat(aim.slopes[2]);
        }
        text += "\n";
    }
    return text + endText(end) + "\n";
}

std::string Replay::fromText(std::string_view text, Replay& out) {
    // The reset leaves nothing from an earlier read in out. On failure, out holds what was read
    // before the problem.
    out = Replay{};
    LineReader lines(text);
    std::string problem = readHeader(lines, out);
    if (problem.empty()) {
        problem = readKeys(lines, out);
    }
    if (!problem.empty()) {
        return problem;
    }
    // Each line is at most one step; held at once, they take no more than they need.
    out.steps.reserve(lines.linesLeft());
    std::string line;
    while (true) {
        if (!lines.next(line)) {
            return "the file ends before its \"end\" line (cut short?)";
        }
        // Every line starting with "end" must then be a valid end line.
        if (line.starts_with("end")) {
            if (!parseEnd(line, out.end)) {
                return lines.where() + "expected \"end game-over|quit score S levels L life F\"";
            }
            break;
        }
        if (const std::string problem = parseStep(line, out); !problem.empty()) {
            return lines.where() + problem;
        }
    }
    // Blank lines after the end line are allowed, because next skips them.
    if (lines.next(line)) {
        return lines.where() + "nothing may follow the \"end\" line";
    }
    // The first step must be "enter", so a file with no steps is refused too.
    if (out.steps.empty() || out.steps.front().kind != Kind::ENTER) {
        return "the game's steps must begin with \"enter\"";
    }
    return "";
}

std::string Replay::readFile(const std::string& path, Replay& out) {
    // Reading is limited to MAX_FILE_BYTES; each problem is prefixed with the path.
    const Files::FileContents file = Files::FileContents::read(path, MAX_FILE_BYTES);
    if (!file.ok()) {
        return "replay " + path + ": " + file.problem();
    }
    const std::string problem = fromText(file.text(), out);
    return problem.empty() ? problem : "replay " + path + ": " + problem;
}

} // namespace Tarvel
