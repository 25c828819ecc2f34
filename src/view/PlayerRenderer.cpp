/*
 * Holds the cannon to draw and draws it each frame as two oriented parts through the world
 * renderer. The scale key is read once, at the first render.
 */
#include "view/PlayerRenderer.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "MathStuff/AxisRotation.h"
#include "rules/Player.h"
#include "view/GameGraphics.h"
#include "view/WorldRenderer.h"

#include <vector>

namespace Tarvel {

PlayerRenderer::PlayerRenderer(WorldRenderer* renderer) : m_worldRenderer(renderer) {}

PlayerRenderer::~PlayerRenderer() = default;

void PlayerRenderer::setPlayer(const Player* cannon) {
    m_player = cannon;
}

const Player* PlayerRenderer::getPlayer() const {
    return m_player;
}

void PlayerRenderer::turnAndRaise(MathStuff::Orientation<float>& o, float angle, float lookUp) {
    o.direction = MathStuff::rotateAboutAxis(o.direction, o.up, angle);
    MathStuff::Vector3<float> axis = crossProduct(o.up, o.direction);
    // The cross product is only as long as the sine of the angle between up and the facing, so it
    // is normalised before it serves as a rotation axis.
    axis.normalise();
    o.direction = MathStuff::rotateAboutAxis(o.direction, axis, -lookUp);
    o.up = MathStuff::rotateAboutAxis(o.up, axis, -lookUp);
}

void PlayerRenderer::onRender() {
    if (!m_player || !m_worldRenderer) {
        return;
    }
    static const float l_scale = CFG::parser().getNumber<float>("PLAYER_SCALE");
    std::vector<MathStuff::Orientation<float>> parts(2, m_player->getOrientation());
    parts[0].direction =
        MathStuff::rotateAboutAxis(parts[0].direction, parts[0].up, m_player->getAngle());
    parts[0].scale = {l_scale, l_scale, l_scale};
    // The barrel starts again from the cannon's own orientation, so it is not turned twice.
    parts[1] = m_player->getOrientation();
    turnAndRaise(parts[1], m_player->getAngle(), m_player->getLookUp());
    parts[1].scale = parts[0].scale;
    m_worldRenderer->drawThing(GameGraphics::PLAYER, parts);
}

} // namespace Tarvel
