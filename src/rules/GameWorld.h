#pragma once

#include "MathStuff/Vector3.h"

#include <memory>
#include <vector>

namespace Game {
class I_View;
}

namespace Tarvel {

class Badger;
class BadgerList;
class CowCreator;
class CowList;
class ESA;

// The cows, the badgers in flight, the ground and the world's life, and the rules that decide
// every hit, chain explosion, lost life and the end of the game.
class GameWorld {
public:
    // Points a hit has just scored, where the cow was, for the view to show for a while.
    struct ScoreCue {
        MathStuff::Vector3<float> position;
        int points = 0;
        long ageMs = 0;
    };
    // How long a cue is kept, in game time.
    static constexpr long SCORE_CUE_MS = 1000;

    // How the cows of the level have ended so far.
    struct Tally {
        int shot = 0;
        int chained = 0;
        int grounded = 0;
    };

    // The level is not used. Reads "WORLD_LIFE" and "GROUND_COW_ADJUST_Y".
    GameWorld(int level, const Game::I_View* view, const MathStuff::Vector3<float>& groundPos);
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;
    virtual ~GameWorld();

    // One pass: moves cows and badgers, then badger hits, chain explosions and grounding.
    virtual void onUpdate(long ms);
    // Hands the cow list to the creator.
    virtual void setCreator(CowCreator* creator);
    // Takes ownership of the badger.
    virtual void addBadger(Badger* badger);
    virtual const CowList* getCows() const;
    virtual const BadgerList* getBadgers() const;
    virtual const MathStuff::Vector3<float>& getGroundPos() const;
    virtual float getLifePercent() const;
    // Deletes every cow and badger and clears the tally; the life stays.
    virtual void newLevel(int level);
    const Tally& getTally() const { return m_tally; }
    const std::vector<ScoreCue>& getScoreCues() const { return m_scoreCues; }

    const Game::I_View* getView() const { return m_view; }
    int getLife() const { return m_life; }
    int getMaxLife() const { return m_maxLife; }

private:
    // Positions and radii of the objects taken part in a pass, gathered once so that the
    // all-pairs tests run over flat arrays.
    struct Bodies {
        std::vector<ESA*> objects;
        std::vector<float> x, y, z, r;

        void clear();
        void add(ESA* esa);
        std::size_t size() const { return objects.size(); }
    };

    void badgerHits();
    void chainExplosions();
    void grounding();

    const Game::I_View* m_view;
    std::unique_ptr<CowList> m_cows;
    std::unique_ptr<BadgerList> m_badgers;
    MathStuff::Vector3<float> m_groundPos;
    float m_groundCowAdjustY;
    int m_maxLife;
    int m_life;
    Tally m_tally;
    std::vector<ScoreCue> m_scoreCues;

    // Scratch space of the pass, kept to avoid allocating every pass.
    Bodies m_flying;
    Bodies m_targets;
};

} // namespace Tarvel
