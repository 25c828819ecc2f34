/*
 * Draws the game world each frame: the ground first, then the cows and badgers in flight, then the
 * exploding ones. Each is a GameGraphics model sent to the game's render queue. The queue and the
 * graphics come from Globals at construction and may be null, and drawThing does nothing without
 * graphics. The world is held without ownership and nothing is drawn until it is set.
 */
#include "WorldRenderer.h"

#include "BadgerList.h"
#include "CFG/Global.h"
#include "CowList.h"
#include "ESA.h"
#include "Game/GameManager.h"
#include "GameWorld.h"
#include "Globals.h"
#include "MathStuff/PointsStringXY.h"
#include "ModelSys/Model.h"
#include "Render/I_RenderController.h"

namespace Tarvel {

namespace {

// Null whenever the manager or its controller is missing.
Render::I_RenderQueue* gameRenderQueue() {
    Game::GameManager* manager = Globals::instance().gameManager;
    Render::I_RenderController* controller = manager ? manager->getRenderController() : nullptr;
    return controller ? controller->getRenderQueue() : nullptr;
}

// Takes the first point of "GROUND_SCALE_XYZ"; with no points parsed the scale is a default-built
// vector.
MathStuff::Vector3<float> groundScale() {
    std::vector<MathStuff::Vector3<float>> points;
    MathStuff::PointsStringXY(0).parse(CFG::get("GROUND_SCALE_XYZ"), points, false);
    return points.empty() ? MathStuff::Vector3<float>() : points.front();
}

} // namespace

// Draws the flying objects of one kind (exploding or not) with one graphic, each at its own
// orientation sized to its scale: its size in flight, its radius while exploding.
class WorldRenderer::DisplayFunctor {
public:
    DisplayFunctor(WorldRenderer& renderer, GameGraphics::Graphic graphic, bool exploding)
        : renderer(renderer), graphic(graphic), exploding(exploding) {}

    void operator()(const ESAList& list) const {
        for (const ESA* esa : list.getCollection()) {
            // One pass over the list draws only the matching state, so each list is walked twice
            // per frame.
            if (esa->isExploding() != exploding) {
                continue;
            }
            MathStuff::Orientation<float> at = esa->getOrientation();
            const float s = esa->getScale();
            at.scale = {s, s, s};
            renderer.drawThing(graphic, at);
        }
    }

private:
    WorldRenderer& renderer;
    GameGraphics::Graphic graphic;
    bool exploding;
};

WorldRenderer::WorldRenderer(const GameView* gameView)
    : view(gameView), renderQueue(gameRenderQueue()),
      gameGraphics(Globals::instance().gameGraphics) {}

WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::setWorld(const GameWorld* gameWorld) {
    world = gameWorld;
}

const GameWorld* WorldRenderer::getWorld() const {
    return world;
}

void WorldRenderer::onRender() {
    if (!world) {
        return;
    }
    // The ground scale is parsed once, at the first render.
    static const MathStuff::Vector3<float> l_groundScale = groundScale();
    MathStuff::Orientation<float> ground;
    ground.position = world->getGroundPos();
    ground.direction = {0.0f, 0.0f, 1.0f};
    ground.up = {0.0f, 1.0f, 0.0f};
    ground.scale = l_groundScale;
    drawThing(GameGraphics::GROUND, ground);

    // Everything in flight is drawn before anything exploding, so explosions come later in the
    // queue.
    DisplayFunctor(*this, GameGraphics::COW, false)(*world->getCows());
    DisplayFunctor(*this, GameGraphics::BADGER, false)(*world->getBadgers());
    DisplayFunctor(*this, GameGraphics::COW_EXPLODE, true)(*world->getCows());
    DisplayFunctor(*this, GameGraphics::BADGER_EXPLODE, true)(*world->getBadgers());
}

void WorldRenderer::drawThing(GameGraphics::Graphic graphic,
                              const MathStuff::Orientation<float>& orientation) {
    // The model and the material come from the same graphic.
    drawThing(graphic, orientation, graphic);
}

void WorldRenderer::drawThing(GameGraphics::Graphic graphic,
                              const MathStuff::Orientation<float>& orientation,
                              GameGraphics::Graphic materialOf) {
    if (!gameGraphics) {
        return;
    }
    ModelSys::Model* model = gameGraphics->get(graphic).first;
    if (model) {
        model->display(renderQueue, orientation, gameGraphics->get(materialOf).second);
    }
}

void WorldRenderer::drawThing(GameGraphics::Graphic graphic,
                              const std::vector<MathStuff::Orientation<float>>& orientations) {
    if (!gameGraphics) {
        return;
    }
    ModelSys::Model* model = gameGraphics->get(graphic).first;
    if (model) {
        // Unlike the single-pose overloads, this passes an empty material argument instead of the
        // graphic's own.
        model->display(renderQueue, orientations, {});
    }
}

} // namespace Tarvel
