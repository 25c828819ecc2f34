/*
 * Cycles through screen images on one timer, with m_fading switching between two phases. The shown
 * phase lasts the fade time plus the hold time, and the fade-out phase lasts the fade time. After
 * the fade-out, the next image is given to the fader and faded back in. onRender draws only the
 * current image in a flat pixel projection over the view box.
 */
#include "GameHelper/SlideshowView.h"

#include "GameHelper/ImageFader.h"
#include "GameHelper/RenderHelper.h"
#include "GameHelper/ScreenImage.h"
#include "GameHelper/ScreenImageMaker.h"
#include "GameHelper/ViewBoxHelper.h"
#include "Render/I_RenderController.h"

#include <algorithm>

namespace GameHelper {

SlideshowView::SlideshowView(Render::I_RenderController* renderController, ScreenImageMaker* maker,
                             ViewBoxHelper* viewBox, ImageFader* fader, unsigned long holdTime)
    : m_renderController(renderController), m_maker(maker),
      m_viewBox(viewBox ? viewBox : new ViewBoxHelper()), m_fader(fader), m_holdTime(holdTime) {}

SlideshowView::~SlideshowView() {
    // The fader points at an image; it goes first.
    m_timer.stop();
    m_fader.reset();
}

void SlideshowView::addImage(const std::string& key, const std::string& textureName) {
    ScreenImage* image = m_maker ? m_maker->makeViaConfig(key, textureName) : nullptr;
    if (!image) {
        return;
    }
    m_images.emplace_back(image);
    // Only the first image sets up the fader and starts the timer; later images just join the
    // list.
    if (m_images.size() == 1) {
        m_current = 0;
        if (m_fader) {
            m_fader->setImage(image);
        }
        m_fading = false;
        // Example: a fade of 500 and a hold of 3000 fire after 3500. The max keeps the delay at 1
        // or more when both are 0.
        m_timer.start(std::max(fadeDuration() + m_holdTime, 1UL));
    }
}

void SlideshowView::addImages(const std::string& key,
                              const std::vector<std::string>& textureNames) {
    for (const std::string& name : textureNames) {
        addImage(key, name);
    }
}

void SlideshowView::imageTimerFired(Game::Timer<SlideshowView>*) {
    if (m_images.empty()) {
        return;
    }
    if (!m_fading) {
        if (m_fader) {
            m_fader->startFade(0);
        }
        // A timer started with no delay never fires: the show would stop.
        m_timer.start(std::max(fadeDuration(), 1UL));
        m_fading = true;
        return;
    }
    // Wraps to the first image after the last; with one image, the same picture fades back in.
    m_current = (m_current + 1) % m_images.size();
    if (m_fader) {
        m_fader->setImage(m_images[m_current].get());
        // The new image fades in during the shown phase, which is why that phase lasts the fade
        // time plus the hold time.
        m_fader->startReverseFade(0);
    }
    m_timer.start(std::max(fadeDuration() + m_holdTime, 1UL));
    m_fading = false;
}

void SlideshowView::setPause(bool) {}

void SlideshowView::setScreenSize(int width, int height) {
    m_viewBox->setScreenSize(width, height);
}

void SlideshowView::onUpdate(long) {}

void SlideshowView::onRender() {
    if (m_images.empty() || !m_renderController) {
        return;
    }
    m_renderController->pushViewData();
    // The matching popViewData restores the controller's previous view after the image is drawn.
    RenderHelper(m_renderController).set2D(*m_viewBox);
    m_images[m_current]->display();
    m_renderController->popViewData();
}

EVT::I_Event* SlideshowView::onInput(EVT::I_Event* event) {
    return event;
}

Game::ViewBox SlideshowView::getViewBox() const {
    return m_viewBox->getViewBox();
}

unsigned long SlideshowView::fadeDuration() const {
    // Without a fader, the shown phase lasts the hold time (at least 1) and the fade phase lasts
    // 1.
    return m_fader ? m_fader->getFadeDuration() : 0;
}

} // namespace GameHelper
