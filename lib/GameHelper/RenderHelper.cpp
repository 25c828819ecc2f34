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
    Render::ViewData view;
    view.minZ = -1.0f;
    view.maxZ = 1.0f;
    view.x = x;
    view.y = y;
    view.width = width;
    view.height = height;
    view.xScale = 1.0f;
    view.yScale = 1.0f;
    view.vsync = 1;
    view.is3D = false;
    m_renderController->setViewData(view);

    MathStuff::Orientation<float> camera;
    camera.position = {0.0f, 0.0f, 0.0f};
    camera.direction = {0.0f, 0.0f, -1.0f};
    camera.up = {0.0f, 1.0f, 0.0f};
    m_renderController->setCamera(camera);
}

void RenderHelper::set2D(int width, int height) {
    set2D(0, 0, width, height);
}

void RenderHelper::set2D(const ViewBoxHelper& viewBox) {
    const Game::ViewBox box = viewBox.getViewBox();
    set2D(box.x, box.y, box.width, box.height);
}

} // namespace GameHelper
