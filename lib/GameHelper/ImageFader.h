#pragma once

#include "GameCore/Timer.h"
#include "Util/RGBA.h"

namespace GameHelper {

class ScreenImage;

// Moves an image's colour from one colour to another over a fixed time, in steps of 25 ms
// of game time. The image is not owned.
class ImageFader {
public:
    ImageFader(ScreenImage* image, const Util::RGBA& from, const Util::RGBA& to,
               unsigned long duration);
    ImageFader(const ImageFader&) = delete;
    ImageFader& operator=(const ImageFader&) = delete;
    virtual ~ImageFader();

    virtual void setImage(ScreenImage* image);
    virtual unsigned long getFadeDuration() const;
    // From "from" to "to", the first step delay + 1 ms from now.
    virtual void startFade(unsigned long delay);
    // From "to" back to "from".
    virtual void startReverseFade(unsigned long delay);
    virtual bool isFading() const;
    virtual void fadeTimerFired(Game::Timer<ImageFader>* timer);
    // Shows the start colour at once and starts the steps.
    virtual void doFade(unsigned long delay);

private:
    ScreenImage* m_image;
    Util::RGBA m_from;
    Util::RGBA m_to;
    Util::RGBA m_start;
    Util::RGBA m_end;
    unsigned long m_duration;
    unsigned long m_elapsed = 0;
    Game::Timer<ImageFader> m_timer{this, &ImageFader::fadeTimerFired};
};

} // namespace GameHelper
