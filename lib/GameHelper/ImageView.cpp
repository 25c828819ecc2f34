/*
 * Keeps named screen images made by a maker and draws them in a 2D view box, with a fixed camera
 * at the origin looking along negative z. Updates and input go only to the optional input
 * controller. Rendering is skipped when no maker, game manager or render controller can be
 * reached.
 */
#include "GameHelper/ImageView.h"

#include "Game/GameManager.h"
#include "GameHelper/RenderHelper.h"
#include "GameHelper/ScreenImage.h"
#include "GameHelper/ScreenImageMaker.h"
#include "GameHelper/ViewBoxHelper.h"
#include "Input/InputController.h"
#include "Render/I_RenderController.h"

namespace GameHelper {

ImageView::ImageView(ScreenImageMaker* maker, Input::InputController* inputController,
                     const std::string& boxKey)
    : m_maker(maker), m_inputController(inputController),
      m_viewBox(std::make_unique<ViewBoxHelper>()) {
    if (boxKey.empty()) {
        m_viewBox->setBoxPercents(0, 0, 100, 100, false);
    } else {
        m_viewBox->init(boxKey);
    }
    m_camera.position = {0.0f, 0.0f, 0.0f};
    m_camera.direction = {0.0f, 0.0f, -1.0f};
    m_camera.up = {0.0f, 1.0f, 0.0f};
    m_camera.scale = {1.0f, 1.0f, 1.0f};
}

ImageView::~ImageView() = default;

ScreenImage* ImageView::store(const std::string& name, ScreenImage* image) {
    // Owns the image until the store accepts it. If add returns another pointer, the name was
    // taken, and the new image is deleted when made goes out of scope.
    std::unique_ptr<ScreenImage> made(image);
    if (!made) {
        return nullptr;
    }
    ScreenImage* stored = m_images.add(name, made.get());
    if (stored == made.get()) {
        made.release();
    }
    return stored;
}

ScreenImage* ImageView::addImage(const std::string& name, const std::string& textureName) {
    // A missing maker yields null, which store returns unchanged.
    return store(name, m_maker ? m_maker->make(textureName) : nullptr);
}

ScreenImage* ImageView::addImageViaConfig(const std::string& name) {
    return store(name, m_maker ? m_maker->makeViaConfig(name, "") : nullptr);
}

ScreenImage* ImageView::getImage(const std::string& name) const {
    return m_images.get(name);
}

bool ImageView::destroyImage(const std::string& name) {
    return m_images.destroy(name);
}

void ImageView::setPause(bool) {}

void ImageView::setScreenSize(int width, int height) {
    m_viewBox->setScreenSize(width, height);
}

// Elapsed time goes only to the controller; the images get no updates here.
void ImageView::onUpdate(long elapsed) {
    if (m_inputController) {
        m_inputController->onUpdate(elapsed);
    }
}

EVT::I_Event* ImageView::onInput(EVT::I_Event* event) {
    return m_inputController ? m_inputController->onInput(event) : event;
}

Game::ViewBox ImageView::getViewBox() const {
    return m_viewBox->getViewBox();
}

void ImageView::onRender() {
    Game::GameManager* manager = m_maker ? m_maker->getGameManager() : nullptr;
    Render::I_RenderController* renderer = manager ? manager->getRenderController() : nullptr;
    if (!renderer) {
        return;
    }
    // View data is pushed before the 2D box and camera are set and popped at the end, so the
    // caller's view settings come back afterwards.
    renderer->pushViewData();
    RenderHelper(renderer).set2D(*m_viewBox);
    renderer->setCamera(m_camera);
    auto it = m_images.getPairIterator();
    for (it->first(); !it->isDone(); it->next()) {
        it->currentItem().second->display();
    }
    // The controller draws over the images, and only while it is active.
    if (m_inputController && m_inputController->isActive()) {
        m_inputController->onRender();
    }
    renderer->popViewData();
}

} // namespace GameHelper
