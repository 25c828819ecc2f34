/*
 * Draws the input controllers' screen areas as models in a flat projection of an input box and
 * reports that box in window coordinates. init loads the materials and the models by name.
 * setUsedBy points the box at the active controller's configuration. Each draw must come between
 * startRender and stopRender, which push and pop the render controller's view data. ScreenWatcher
 * feeds screen size changes into the box.
 */
#include "view/ScreenAreaRenderer.h"

#include "Game/GameManager.h"
#include "GameHelper/RenderHelper.h"
#include "GameHelper/ViewBoxHelper.h"
#include "ModelSys/Model.h"
#include "ModelSys/ModelSystemFacade.h"
#include "Render/I_RenderController.h"
#include "rules/Globals.h"

namespace Tarvel {

namespace {

Render::I_RenderController* renderControllerOf(Game::GameManager* manager) {
    return manager ? manager->getRenderController() : nullptr;
}

} // namespace

ScreenAreaRenderer::ScreenAreaRenderer()
    : GameHelper::ScreenWatcher(Globals::instance().gameManager),
      m_renderController(renderControllerOf(Globals::instance().gameManager)),
      m_renderQueue(m_renderController ? m_renderController->getRenderQueue() : nullptr),
      m_modelSystem(Globals::instance().modelSystem),
      m_inputBox(std::make_unique<GameHelper::ViewBoxHelper>("GAME_INPUT_BOX")) {
    // Starts watching straight away, so screen size changes reach the input box through
    // setScreenSize.
    watchScreen();
}

ScreenAreaRenderer::~ScreenAreaRenderer() = default;

bool ScreenAreaRenderer::init(const NameSet& modelNames, const NameSet& materialNames) {
    if (!m_modelSystem) {
        return false;
    }
    for (const std::string& material : materialNames) {
        if (!m_modelSystem->addMaterial(material)) {
            // A failing material ends init before the ownership flag is touched.
            return false;
        }
    }
    // The areas' models live as long as the model system.
    m_modelSystem->setFacadeOwnsModels(true);
    bool made = true;
    for (const std::string& name : modelNames) {
        ModelSys::Model* model = m_modelSystem->makeViaSingleMesh(name);
        if (!model) {
            made = false;
            break;
        }
        m_models.add(name, model);
    }
    // The flag is reset even after a failed model, because the loop only breaks and still reaches
    // this line.
    m_modelSystem->setFacadeOwnsModels(false);
    return made;
}

void ScreenAreaRenderer::setUsedBy(const std::string& name, bool used) {
    if (used) {
        // Turning a controller off leaves the box as it was; only the one turned on chooses the
        // box.
        m_inputBox->init(name + "_INPUT_BOX");
    }
}

Geom::Rect<int> ScreenAreaRenderer::getInputBox() {
    const Game::ViewBox box = m_inputBox->getViewBox();
    int screenWidth = 0;
    int screenHeight = 0;
    m_inputBox->getScreenSize(screenWidth, screenHeight);
    // Y is flipped to count from the window's top: with screen height 600, box y 100 and height
    // 200, the top edge is at 600 - 100 - 200 = 300.
    return {box.x, screenHeight - box.y - box.height, box.width, box.height};
}

void ScreenAreaRenderer::startRender() {
    if (m_renderController) {
        m_renderController->pushViewData();
        GameHelper::RenderHelper(m_renderController).set2D(*m_inputBox);
    }
}

void ScreenAreaRenderer::stopRender() {
    if (m_renderController) {
        m_renderController->popViewData();
    }
}

bool ScreenAreaRenderer::draw(const Geom::Rect<float>& rect, const std::string& modelName,
                              const std::string& materialName) {
    ModelSys::Model* model = modelName.empty() ? nullptr : m_models.find(modelName);
    if (!model) {
        return true;
    }
    // The flat projection spans the box, so the rectangle is measured against the box's
    // pixels; y runs up from the box's bottom edge.
    const Game::ViewBox box = m_inputBox->getViewBox();
    const auto width = static_cast<float>(box.width);
    const auto height = static_cast<float>(box.height);
    // For a 400x200 box and a rect at 10, 20 sized 50 by 50, halfWidth is 100 and halfHeight 50.
    // The centre is then at x 40 + 100 = 140 and y 80 * 2 - 50 = 110.
    const float halfWidth = rect.width * width / 100.0f * 0.5f;
    const float halfHeight = rect.height * height / 100.0f * 0.5f;
    MathStuff::Orientation<float> at;
    at.position = {rect.x * width / 100.0f + halfWidth,
                   (100.0f - rect.y) * height / 100.0f - halfHeight, 0.0f};
    at.direction = {0.0f, 0.0f, 1.0f};
    at.up = {0.0f, 1.0f, 0.0f};
    // The scale is half the rectangle's pixel size on each axis and the position is its centre.
    at.scale = {halfWidth, halfHeight, 0.0f};
    model->display(m_renderQueue, at, m_modelSystem->getMaterial(materialName));
    return true;
}

void ScreenAreaRenderer::setScreenSize(int width, int height) {
    m_inputBox->setScreenSize(width, height);
}

} // namespace Tarvel
