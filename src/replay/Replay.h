#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvel {

class GameSession;

// One recorded game: the seed and rule keys it was played with, then every call its session
// had, in order (entries, leaves, passes and the game events raised between passes), and how
// it ended. Written as text, one line per entry:
//
//   TARVEL REPLAY 1                     the format and its version
//   program 0.91                        the program that recorded it
//   rules 1                             the version of the rules it was played under
//   seed 1234                           the game's seed
//   set WORLD_LIFE 10                   one per rule key, with its value in that game
//   play                                the calls follow
//   enter | next-level | resume         the game is entered
//   leave                               play stops (a pause, a level end, the end)
//   16                                  a pass of that many milliseconds
//   fire | turn-cw | turn-ccw | start-turn-cw | start-turn-ccw | stop-turn-cw | stop-turn-ccw
//   aim X Y SX SY SZ                    the pointer at window pixel X,Y with its aim slopes
//   end game-over|quit score S levels L life F
//
// Floats are written in hexadecimal (%a), so a replay plays with exactly the recorded values.
struct Replay {
    static constexpr int FORMAT_VERSION = 1;
    // Raised whenever a change to the rules makes recorded games play differently; the keys
    // that came with it say how the earlier rules played, so older games still play.
    static constexpr int RULES_VERSION = 2;
    static constexpr int OLDEST_RULES_VERSION = 1;
    // Larger files are refused before they are read.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{64} << 20;

    enum class Kind : std::uint8_t {
        ENTER,
        NEXT_LEVEL,
        RESUME,
        LEAVE,
        PASS,
        FIRE,
        TURN_CW,
        TURN_CCW,
        START_TURN_CW,
        START_TURN_CCW,
        STOP_TURN_CW,
        STOP_TURN_CCW,
        AIM,
    };

    // A step takes four bytes, so that a long game read into memory takes about what its file
    // does: the kind, and the pass length or, for an aim, its place in aims.
    struct Step {
        Kind kind : 8;
        std::uint32_t value : 24 = 0;
    };
    static_assert(sizeof(Step) == 4);

    // The pointer at window pixel x,y with its aim slopes.
    struct Aim {
        int x = 0;
        int y = 0;
        float slopes[3] = {};
    };

    struct End {
        bool gameOver = false;
        int score = 0;
        int levels = 0;
        int life = 0;

        bool operator==(const End&) const = default;
    };

    std::string program;
    int rules = RULES_VERSION;
    unsigned int seed = 0;
    // Rule key and value, in the order recorded.
    std::vector<std::pair<std::string, std::string>> keys;
    std::vector<Step> steps;
    std::vector<Aim> aims;
    End end;

    // Appends an aim step.
    void addAim(const Aim& aim);
    const Aim& aimOf(const Step& step) const { return aims[step.value]; }

    // The game event type of an action step; 0 for the other kinds.
    static int eventType(Kind kind);
    // The action kind of a game event type; false when the type is none of them.
    static bool actionKind(int eventType, Kind& kind);

    // The rule keys and their values in the configuration now: every key that the world, the
    // cows, the cannon, the badgers and mouse aiming read, and the herd tables of every level.
    static std::vector<std::pair<std::string, std::string>> ruleKeysNow();
    // Makes the replay's rule keys the values of this run (never saved), with the earlier
    // rule for each key that came after the replay's rules version.
    void applyKeys() const;

    std::string toText() const;
    // An empty problem when text is a replay this program plays; otherwise what is wrong,
    // with the line it was found on.
    static std::string fromText(std::string_view text, Replay& out);
    // As fromText, from a file; the problem names the file.
    static std::string readFile(const std::string& path, Replay& out);
    static std::string endText(const End& end);
    // How the session stands now, as a replay's end.
    static End endOf(const GameSession& session);
};

} // namespace Tarvel
