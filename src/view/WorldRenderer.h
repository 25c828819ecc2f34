#pragma once

#include "MathStuff/Orientation.h"
#include "view/GameGraphics.h"

#include <vector>

namespace Render {
class I_RenderQueue;
}

namespace Tarvel {

class GameView;
class GameWorld;

// Draws the world: the ground, then the flying cows and badgers, then the exploding ones,
// each at its own size.
class WorldRenderer {
public:
    // The view is not owned; the render queue and the graphics come from Globals.
    explicit WorldRenderer(const GameView* view);
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;
    virtual ~WorldRenderer();

    // Not owned; null draws nothing.
    virtual void setWorld(const GameWorld* world);
    virtual const GameWorld* getWorld() const;
    // The ground, then the cows and badgers.
    virtual void onRender();
    // The two halves of onRender, for a view that draws something between them.
    void renderGround();
    void renderThings();
    // The graphic's model with its own material.
    virtual void drawThing(GameGraphics::Graphic graphic,
                           const MathStuff::Orientation<float>& orientation);
    // The graphic's model with the material of another graphic.
    virtual void drawThing(GameGraphics::Graphic graphic,
                           const MathStuff::Orientation<float>& orientation,
                           GameGraphics::Graphic materialOf);
    // A model of several parts, one orientation per part, drawn with the parts' own materials.
    virtual void drawThing(GameGraphics::Graphic graphic,
                           const std::vector<MathStuff::Orientation<float>>& orientations);

    const GameView* getView() const { return m_view; }

private:
    class DisplayFunctor;

    const GameView* m_view;
    Render::I_RenderQueue* m_renderQueue;
    const GameGraphics* m_gameGraphics;
    const GameWorld* m_world = nullptr;
};

} // namespace Tarvel
