#pragma once

#include "Util/Singleton.h"

namespace Tarvel {

// The game's shared services, filled in at start-up, and the record of the running game.
class Globals : public Util::Singleton<Globals> {
    friend class Util::Singleton<Globals>;

public:
    struct Vars {
        // Levels completed in the current game; 0 while the first level is played.
        int level = 0;
        // Ammunition left over at the last level end.
        int bonus = 0;
        int score = 0;
        int bestScore = 0;
    };

    static Vars VARS;

private:
    Globals() = default;
};

} // namespace Tarvel
