/*
 * Puts a render controller into flat pixel drawing: each set2D overload ends in the four-number
 * form, which installs the view2D projection and then a fixed camera at the origin looking down -z
 * with y up. With a null controller every call does nothing.
 */
#include "GameHelper/RenderHelper.h"

#include "GameHelper/ViewBoxHelper.h"
#include "MathStuff/Orientation.h"
#include "Render/I_RenderController.h"
#include "Render/ViewData.h"

namespace GameHelper {

RenderHelper::RenderHelper(Render::I_RenderController* renderController)
    : m_renderController(renderController) {}

void RenderHelper::set2D(int x, int y, int width, int height) {
    if (!m_renderController) {
        return;
    }
    m_renderController->setViewData(view2D(x, y, width, height));

    MathStuff::Orientation<float> camera;
    camera.position = {0.0f, 0.0f, 0.0f};
    camera.direction = {0.0f, 0.0f, -1.0f};
    camera.up = {0.0f, 1.0f, 0.0f};
    m_renderController->setCamera(camera);
}

// Apart from the box, every call gives the same settings: both scales 1 and vsync 1.
Render::ViewData RenderHelper::view2D(int x, int y, int width, int height) {
    return Render::ViewData{
        .minZ = -1.0f,
        .maxZ = 1.0f,
        .x = x,
        .y = y,
        .width = width,
        .height = height,
        .xScale = 1.0f,
        .yScale = 1.0f,
        .vsync = 1,
        .is3D = false,
    };
}

void RenderHelper::set2D(int width, int height) {
    set2D(0, 0, width, height);
}

// Uses the helper's box in pixels, as it last worked it out from its percents and its screen size.
void RenderHelper::set2D(const ViewBoxHelper& viewBox) {
    const Game::ViewBox box = viewBox.getViewBox();
    set2D(box.x, box.y, box.width, box.height);
}

} // namespace GameHelper
