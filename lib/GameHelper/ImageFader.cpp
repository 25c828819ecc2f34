/*
 * Fades an image with a repeating timer. doFade shows the start colour and starts 25 ms steps.
 * Each step adds the game time passed and blends from start to end until the duration is reached,
 * and then the timer stops.
 */
#include "GameHelper/ImageFader.h"

#include "GameHelper/ScreenImage.h"

namespace GameHelper {

namespace {

constexpr unsigned long STEP_MS = 25;

} // namespace

ImageFader::ImageFader(ScreenImage* image, const Util::RGBA& from, const Util::RGBA& to,
                       unsigned long duration)
    : m_image(image), m_from(from), m_to(to), m_start(from), m_end(to), m_duration(duration) {}

ImageFader::~ImageFader() = default;

void ImageFader::setImage(ScreenImage* image) {
    m_image = image;
}

unsigned long ImageFader::getFadeDuration() const {
    return m_duration;
}

void ImageFader::startFade(unsigned long delay) {
    m_start = m_from;
    m_end = m_to;
    doFade(delay);
}

void ImageFader::startReverseFade(unsigned long delay) {
    m_start = m_to;
    m_end = m_from;
    doFade(delay);
}

bool ImageFader::isFading() const {
    return m_timer.isActive();
}

void ImageFader::doFade(unsigned long delay) {
    m_elapsed = 0;
    // The +1 matters because start() does nothing for a delay of 0, so a zero delay would never
    // fade.
    m_timer.start(delay + 1, STEP_MS);
    if (m_image) {
        m_image->setColor(m_start);
    }
}

void ImageFader::fadeTimerFired(Game::Timer<ImageFader>* timer) {
    // The first step counts as 1 ms, because the timer's passed time then covers the delay rather
    // than the fade. Later steps add the time since the last firing: with 25 ms updates, 1, 26,
    // 51.
    m_elapsed = m_elapsed == 0 ? 1 : m_elapsed + timer->getTimePassed();
    if (m_elapsed >= m_duration) {
        m_elapsed = m_duration;
        m_timer.stop();
    }
    // A fade of no time is over at its first step.
    const float t =
        m_duration == 0 ? 1.0f : static_cast<float>(m_elapsed) / static_cast<float>(m_duration);
    Util::RGBA colour = m_start;
    colour.lerpTo(m_end, t);
    if (m_image) {
        m_image->setColor(colour);
    }
}

} // namespace GameHelper
