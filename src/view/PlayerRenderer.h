#pragma once

#include "MathStuff/Orientation.h"

namespace Tarvel {

class Player;
class WorldRenderer;

// Draws the cannon through the world renderer: its first part turned with the cannon, its
// second (the barrel) turned and raised.
class PlayerRenderer {
public:
    // Not owned.
    explicit PlayerRenderer(WorldRenderer* worldRenderer);
    PlayerRenderer(const PlayerRenderer&) = delete;
    PlayerRenderer& operator=(const PlayerRenderer&) = delete;
    virtual ~PlayerRenderer();

    // Not owned; null draws nothing.
    virtual void setPlayer(const Player* player);
    virtual const Player* getPlayer() const;
    virtual void onRender();

    // Turns the facing about up by angle, then facing and up about up x facing by -lookUp:
    // the way the barrel points. The camera that follows the cannon turns the same way.
    static void turnAndRaise(MathStuff::Orientation<float>& orientation, float angle, float lookUp);

private:
    WorldRenderer* m_worldRenderer;
    const Player* m_player = nullptr;
};

} // namespace Tarvel
