#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Tarvel {

// The keys the rules read, each with the form and the range of the values a game can be
// played with, as config/GameKeys declares them. One check for the game before its window opens,
// for the replay reader and for tarvel-sim: what one of them takes, the others take too. Beyond the
// ranges a value would overflow the score or the ammunition, make a search of the built-in player
// endless, or ask for more cows or time than any game can use.
class RuleKeys final {
public:
    enum class Form {
        // A decimal number ("2", "-1.5", "3e2"), finite.
        NUMBER,
        // A whole number in decimal digits, with an optional minus sign.
        WHOLE,
        // A whole number in decimal digits only.
        COUNT,
        // Two or three numbers separated by commas.
        POINT,
        // Three points separated by spaces.
        FRAME,
        // A name: letters, digits, spaces, '_', '-' and '.'.
        TEXT,
    };

    struct Key {
        const char* name;
        Form form;
        double min;
        double max;
    };

    // The bounds of the herd tables ("HERD_WAVES_<level>" == "<cows>:<seconds>, ...").
    static constexpr int MAX_LEVEL_LIMIT = 1000;
    static constexpr int MAX_COWS_PER_WAVE = 10000;
    static constexpr int MAX_COWS_PER_TABLE = 100000;
    static constexpr int MAX_WAVE_SECONDS = 3600;
    static constexpr int MAX_EXTRA_COWS_MULT = 1000;
    static constexpr const char* HERD_PREFIX = "HERD_WAVES_";

    // Every rule key besides the herd tables, in the order a replay records them.
    static std::span<const Key> keys();
    static const Key* find(std::string_view name);
    // The level of a herd table's key ("HERD_WAVES_3" is 3), or -1. Only the names the game
    // reads count: "HERD_WAVES_03" would pass for a level's table without ever being read.
    static int herdLevel(std::string_view name);

    // What is wrong with value for the rule key or herd table name; empty when a game can be
    // played with it.
    static std::string valueProblem(const std::string& name, const std::string& value);
    // What is wrong with a herd table; empty when it can be played.
    static std::string herdTableProblem(const std::string& value);

    // The first rule key of the configuration, as it reads now, that a game cannot be played
    // with, as "<key> == <value>: <what is wrong>"; empty when there is none.
    static std::string problemNow();
    // As problemNow, under every game style of "GAME_STYLES_LIST" and every life option of
    // "LIFE_OPTIONS_LIST" (and the ones in use), as the player may choose them; the problem
    // names the style and life option. The configuration reads as before afterwards.
    static std::string checkConfiguration();
};

} // namespace Tarvel
