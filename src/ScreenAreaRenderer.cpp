/*
 * Draws 2D models into rectangles given in percent of a view box, the box read from
 * "GAME_INPUT_BOX" and replaced by "<name>_INPUT_BOX" when setUsedBy marks an area used. The
 * constructor takes the render controller, its queue and the model system from Globals, and any of
 * them may be null. init loads the materials and then the models. Drawing happens between
 * startRender, which pushes the view and sets a flat projection over the box, and stopRender,
 * which pops it again.
 */
#include "ScreenAreaRenderer.h"

#include "Game/GameManager.h"
#include "GameHelper/RenderHelper.h"
#include "GameHelper/ViewBoxHelper.h"
#include "Globals.h"
#include "ModelSys/Model.h"
#include "ModelSys/ModelSystemFacade.h"
#include "Render/I_RenderController.h"

namespace Tarvel {

namespace {

Render::I_RenderController* renderControllerOf(Game::GameManager* manager) {
    return manager ? manager->getRenderController() : nullptr;
}

} // namespace

ScreenAreaRenderer::ScreenAreaRenderer()
    : GameHelper::ScreenWatcher(Globals::instance().gameManager),
      renderController(renderControllerOf(Globals::instance().gameManager)),
      renderQueue(renderController ? renderController->getRenderQueue() : nullptr),
      modelSystem(Globals::instance().modelSystem),
      inputBox(std::make_unique<GameHelper::ViewBoxHelper>("GAME_INPUT_BOX")) {
    watchScreen();
}

ScreenAreaRenderer::~ScreenAreaRenderer() = default;

// init stops at the first material or model that fails. Models made before a failure stay
// registered.
bool ScreenAreaRenderer::init(const NameSet& modelNames, const NameSet& materialNames) {
    if (!modelSystem) {
        return false;
    }
    for (const std::string& material : materialNames) {
        if (!modelSystem->addMaterial(material)) {
            return false;
        }
    }
    // The areas' models live as long as the model system.
    modelSystem->setFacadeOwnsModels(true);
    // The break, rather than a return, lets the ownership flag be reset even when a model fails.
    bool made = true;
    for (const std::string& name : modelNames) {
        ModelSys::Model* model = modelSystem->makeViaSingleMesh(name);
        if (!model) {
            made = false;
            break;
        }
        models.add(name, model);
    }
    modelSystem->setFacadeOwnsModels(false);
    return made;
}

void ScreenAreaRenderer::setUsedBy(const std::string& name, bool used) {
    // Passing false changes nothing; the box stays as last set.
    if (used) {
        inputBox->init(name + "_INPUT_BOX");
    }
}

Geom::Rect<int> ScreenAreaRenderer::getInputBox() {
    const Game::ViewBox box = inputBox->getViewBox();
    int screenWidth = 0;
    int screenHeight = 0;
    inputBox->getScreenSize(screenWidth, screenHeight);
    // Converts the box's y to the other edge of the screen. With screen height 600, box y 100 and
    // height 200, the result y is 600 - 100 - 200 = 300.
    return {box.x, screenHeight - box.y - box.height, box.width, box.height};
}

void ScreenAreaRenderer::startRender() {
    if (renderController) {
        renderController->pushViewData();
        GameHelper::RenderHelper(renderController).set2D(*inputBox);
    }
}

void ScreenAreaRenderer::stopRender() {
    if (renderController) {
        renderController->popViewData();
    }
}

bool ScreenAreaRenderer::draw(const Geom::Rect<float>& rect, const std::string& modelName,
                              const std::string& materialName) {
    // An empty or unknown model name draws nothing but still returns true.
    ModelSys::Model* model = modelName.empty() ? nullptr : models.find(modelName);
    if (!model) {
        return true;
    }
    // The flat projection spans the box, so the rectangle is measured against the box's
    // pixels; y runs up from the box's bottom edge.
    const Game::ViewBox box = inputBox->getViewBox();
    const auto width = static_cast<float>(box.width);
    const auto height = static_cast<float>(box.height);
    // Position is the centre and scale the half-extents. Example: box 800×600, rect x 10, y 20, w
    // 50, h 25 gives halfWidth 200 and halfHeight 75, at (80 + 200, 480 - 75) = (280, 405).
    const float halfWidth = rect.width * width / 100.0f * 0.5f;
    const float halfHeight = rect.height * height / 100.0f * 0.5f;
    MathStuff::Orientation<float> at;
    at.position = {rect.x * width / 100.0f + halfWidth,
                   (100.0f - rect.y) * height / 100.0f - halfHeight, 0.0f};
    at.direction = {0.0f, 0.0f, 1.0f};
    at.up = {0.0f, 1.0f, 0.0f};
    at.scale = {halfWidth, halfHeight, 0.0f};
    model->display(renderQueue, at, modelSystem->getMaterial(materialName));
    return true;
}

void ScreenAreaRenderer::setScreenSize(int width, int height) {
    // This only passes the size to the box helper; getInputBox reads it back from there.
    inputBox->setScreenSize(width, height);
}

} // namespace Tarvel
