#pragma once

#include "Game/I_View.h"
#include "GameCore/Timer.h"

#include <memory>
#include <string>
#include <vector>

namespace Render {
class I_RenderController;
}

namespace GameHelper {

class ImageFader;
class ScreenImage;
class ScreenImageMaker;
class ViewBoxHelper;

// Shows its images one after another for ever: each is held, faded out with the fader, and
// the next one faded back in. The view box and the fader become the view's; the controller
// and the maker are not owned.
class SlideshowView : public Game::I_View {
public:
    SlideshowView(Render::I_RenderController* renderController, ScreenImageMaker* maker,
                  ViewBoxHelper* viewBox, ImageFader* fader, unsigned long holdTime);
    SlideshowView(const SlideshowView&) = delete;
    SlideshowView& operator=(const SlideshowView&) = delete;
    ~SlideshowView() override;

    // Makes the image with the maker's makeViaConfig; an image that cannot be made is left
    // out. The first one starts the show.
    virtual void addImage(const std::string& key, const std::string& textureName);
    virtual void addImages(const std::string& key, const std::vector<std::string>& textureNames);
    virtual void imageTimerFired(Game::Timer<SlideshowView>* timer);

    void setPause(bool paused) override;
    void setScreenSize(int width, int height) override;
    void onUpdate(long elapsed) override;
    void onRender() override;
    EVT::I_Event* onInput(EVT::I_Event* event) override;
    Game::ViewBox getViewBox() const override;

private:
    unsigned long fadeDuration() const;

    Render::I_RenderController* m_renderController;
    ScreenImageMaker* m_maker;
    std::unique_ptr<ViewBoxHelper> m_viewBox;
    std::unique_ptr<ImageFader> m_fader;
    unsigned long m_holdTime;
    std::vector<std::unique_ptr<ScreenImage>> m_images;
    std::size_t m_current = 0;
    // False while an image is shown, true while it fades out.
    bool m_fading = false;
    Game::Timer<SlideshowView> m_timer{this, &SlideshowView::imageTimerFired};
};

} // namespace GameHelper
