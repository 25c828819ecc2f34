/*
 * Draws the player model as two parts with one shared scale. Part 0 is turned only by the cannon
 * angle; part 1 is turned and then raised by the look-up angle, the same rotations Player applies
 * to its barrel but without the tip offset. The player and the world renderer are held without
 * ownership, and onRender draws nothing until both are set.
 */
#include "PlayerRenderer.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "GameGraphics.h"
#include "MathStuff/AxisRotation.h"
#include "Player.h"
#include "WorldRenderer.h"

#include <vector>

namespace Tarvel {

PlayerRenderer::PlayerRenderer(WorldRenderer* renderer) : worldRenderer(renderer) {}

PlayerRenderer::~PlayerRenderer() = default;

void PlayerRenderer::setPlayer(const Player* cannon) {
    player = cannon;
}

const Player* PlayerRenderer::getPlayer() const {
    return player;
}

// The order matters: the yaw about up comes first, so the pitch axis is up × the turned direction.
void PlayerRenderer::turnAndRaise(MathStuff::Orientation<float>& o, float angle, float lookUp) {
    o.direction = MathStuff::rotateAboutAxis(o.direction, o.up, angle);
    MathStuff::Vector3<float> axis = crossProduct(o.up, o.direction);
    axis.normalise();
    o.direction = MathStuff::rotateAboutAxis(o.direction, axis, -lookUp);
    o.up = MathStuff::rotateAboutAxis(o.up, axis, -lookUp);
}

void PlayerRenderer::onRender() {
    if (!player || !worldRenderer) {
        return;
    }
    // Read once, at the first render.
    static const float l_scale = CFG::parser().getNumber<float>("PLAYER_SCALE");
    std::vector<MathStuff::Orientation<float>> parts(2, player->getOrientation());
    parts[0].direction =
        MathStuff::rotateAboutAxis(parts[0].direction, parts[0].up, player->getAngle());
    parts[0].scale = {l_scale, l_scale, l_scale};
    parts[1] = player->getOrientation();
    turnAndRaise(parts[1], player->getAngle(), player->getLookUp());
    parts[1].scale = parts[0].scale;
    // Both parts go to the one PLAYER model in a single call, as a vector of orientations.
    worldRenderer->drawThing(GameGraphics::PLAYER, parts);
}

} // namespace Tarvel
