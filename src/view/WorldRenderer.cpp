/*
 * Draws the game world into the render queue taken from the game manager when the renderer is
 * built. onRender draws the ground model at the world's ground position, sized by the
 * GROUND_SCALE_XYZ setting, then walks the cow and badger lists through DisplayFunctor four times:
 * first the flying ones with their own graphics, then the exploding ones with the explode
 * graphics. Each drawThing overload looks the graphic up in the shared GameGraphics and hands its
 * model the queue. A missing GameGraphics or model draws nothing, and so does a null world, which
 * is the state until setWorld is called.
 */
#include "view/WorldRenderer.h"

#include "CFG/Global.h"
#include "Game/GameManager.h"
#include "MathStuff/PointsStringXY.h"
#include "ModelSys/Model.h"
#include "Render/I_RenderController.h"
#include "rules/BadgerList.h"
#include "rules/CowList.h"
#include "rules/ESA.h"
#include "rules/GameWorld.h"
#include "rules/Globals.h"

namespace Tarvel {

namespace {

// Walks from Globals to the game manager's render controller. A missing manager or controller
// gives a null queue instead of a failed call, and since the constructor takes the queue once, the
// renderer keeps whatever this returned then.
Render::I_RenderQueue* gameRenderQueue() {
    Game::GameManager* manager = Globals::instance().gameManager;
    Render::I_RenderController* controller = manager ? manager->getRenderController() : nullptr;
    return controller ? controller->getRenderQueue() : nullptr;
}

// Takes the first point that PointsStringXY parses from the setting. A setting with no point gives
// a default-constructed vector.
MathStuff::Vector3<float> groundScale() {
    std::vector<MathStuff::Vector3<float>> points;
    MathStuff::PointsStringXY(0).parse(CFG::get("GROUND_SCALE_XYZ"), points, false);
    return points.empty() ? MathStuff::Vector3<float>() : points.front();
}

} // namespace

// Draws the flying objects of one kind (exploding or not) with one graphic, each at its own
// orientation sized to its scale: its size in flight, its radius while exploding.
class WorldRenderer::DisplayFunctor final {
public:
    DisplayFunctor(WorldRenderer& renderer, GameGraphics::Graphic graphic, bool exploding)
        : m_renderer(renderer), m_graphic(graphic), m_exploding(exploding) {}

    // Skips each object whose exploding state differs from this functor's, so each list is walked
    // once per kind. Only the local copy of the orientation is rescaled, and uniformly: getScale
    // 2.5 gives scale {2.5, 2.5, 2.5}.
    void operator()(const ESAList& list) const {
        for (const ESA* esa : list.getCollection()) {
            if (esa->isExploding() != m_exploding) {
                continue;
            }
            MathStuff::Orientation<float> at = esa->getOrientation();
            const float s = esa->getScale();
            at.scale = {s, s, s};
            m_renderer.drawThing(m_graphic, at);
        }
    }

private:
    WorldRenderer& m_renderer;
    GameGraphics::Graphic m_graphic;
    bool m_exploding;
};

WorldRenderer::WorldRenderer(const GameView* gameView)
    : m_view(gameView), m_renderQueue(gameRenderQueue()),
      m_gameGraphics(Globals::instance().gameGraphics) {}

WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::setWorld(const GameWorld* gameWorld) {
    m_world = gameWorld;
}

const GameWorld* WorldRenderer::getWorld() const {
    return m_world;
}

void WorldRenderer::onRender() {
    renderGround();
    renderThings();
}

void WorldRenderer::renderGround() {
    if (!m_world) {
        return;
    }
    // Static, so the setting is read only on the first call; a later change to GROUND_SCALE_XYZ
    // does not resize the ground.
    static const MathStuff::Vector3<float> l_groundScale = groundScale();
    MathStuff::Orientation<float> ground;
    ground.position = m_world->getGroundPos();
    // Direction and up are fixed, so the ground is never turned. Only its position follows the
    // world and its scale follows the setting.
    ground.direction = {0.0f, 0.0f, 1.0f};
    ground.up = {0.0f, 1.0f, 0.0f};
    ground.scale = l_groundScale;
    drawThing(GameGraphics::GROUND, ground);
}

void WorldRenderer::renderThings() {
    if (!m_world) {
        return;
    }
    // The order matters: flying cows, then flying badgers, then exploding cows, then exploding
    // badgers, so explosions are queued after everything that flies.
    DisplayFunctor(*this, GameGraphics::COW, false)(*m_world->getCows());
    DisplayFunctor(*this, GameGraphics::BADGER, false)(*m_world->getBadgers());
    DisplayFunctor(*this, GameGraphics::COW_EXPLODE, true)(*m_world->getCows());
    DisplayFunctor(*this, GameGraphics::BADGER_EXPLODE, true)(*m_world->getBadgers());
}

void WorldRenderer::drawThing(GameGraphics::Graphic graphic,
                              const MathStuff::Orientation<float>& orientation) {
    drawThing(graphic, orientation, graphic);
}

void WorldRenderer::drawThing(GameGraphics::Graphic graphic,
                              const MathStuff::Orientation<float>& orientation,
                              GameGraphics::Graphic materialOf) {
    if (!m_gameGraphics) {
        return;
    }
    // The model comes from graphic's pair and the material from materialOf's pair. Drawing COW
    // with materialOf COW_EXPLODE shows the cow model in the explode material.
    ModelSys::Model* model = m_gameGraphics->get(graphic).first;
    if (model) {
        model->display(m_renderQueue, orientation, m_gameGraphics->get(materialOf).second);
    }
}

void WorldRenderer::drawThing(GameGraphics::Graphic graphic,
                              const std::vector<MathStuff::Orientation<float>>& orientations) {
    if (!m_gameGraphics) {
        return;
    }
    ModelSys::Model* model = m_gameGraphics->get(graphic).first;
    if (model) {
        // An empty material argument, so each part is drawn with its own material.
        model->display(m_renderQueue, orientations, {});
    }
}

} // namespace Tarvel
