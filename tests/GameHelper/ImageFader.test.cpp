/*
 * Drives an image fader with the shared timer update and checks the colour it gives a screen
 * image. A fade starts on the start colour and moves in steps counted from its start. It stops
 * exactly on the end colour. A reverse fade first waits out its delay on the end colour, and a
 * zero-length fade ends at its first step.
 */
#include "GameHelper/ImageFader.h"

#include "GameCore/TimerBase.h"
#include "GameHelper/RenderHelper.h"
#include "GameHelper/ScreenImage.h"

#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using GameHelper::ImageFader;
using GameHelper::ScreenImage;
using Util::RGBA;

const RGBA BLACK(0, 0, 0, 255);
const RGBA ORANGE(200, 100, 50, 255);

// Expected colour after elapsed of duration milliseconds, by the same linear blend; from is taken
// by value, so the caller's colour is left as it was.
RGBA partWay(RGBA from, const RGBA& to, unsigned long elapsed, unsigned long duration) {
    from.lerpTo(to, static_cast<float>(elapsed) / static_cast<float>(duration));
    return from;
}

// A white picture over the whole window, so the pixels show the image's colour.
std::unique_ptr<ScreenImage> whiteImage(ImageTest::Scene& scene) {
    std::unique_ptr<ScreenImage> image(
        scene.maker->make(scene.picture("white", 4, 4, 255, 255, 255)));
    if (image) {
        image->setImageBox(0, 0, 100, 100);
    }
    return image;
}

TEST(ImageFader, StepsFromTheStartToExactlyTheEndColour) {
    ImageTest::Scene scene(16, 16);
    std::unique_ptr<ScreenImage> image = whiteImage(scene);
    ASSERT_NE(image, nullptr);
    ImageFader fader(image.get(), BLACK, ORANGE, 100);
    EXPECT_EQ(fader.getFadeDuration(), 100u);
    EXPECT_FALSE(fader.isFading());

    fader.startFade(0);
    EXPECT_TRUE(fader.isFading());
    EXPECT_EQ(image->getColor(), BLACK);
    // The first step comes 1 ms on and counts as 1 ms of the fade; then every 25 ms.
    struct Step {
        unsigned long update, elapsed;
    };
    // After 26 ms, an update of 24 is short of the next 25 ms step, so the colour holds; the
    // following 1 ms completes the step and brings the fade to 51.
    const Step steps[] = {{1, 1}, {25, 26}, {24, 26}, {1, 51}, {25, 76}};
    for (const Step& step : steps) {
        Game::TimerBase::onUpdate(step.update);
        EXPECT_EQ(image->getColor(), partWay(BLACK, ORANGE, step.elapsed, 100)) << step.elapsed;
        EXPECT_TRUE(fader.isFading());
    }
    // At 76% of the way from black, 200, 100 and 50 times 0.76 give 152, 76 and 38.
    EXPECT_EQ(image->getColor(), RGBA(152, 76, 38, 255));

    // The colour reaches the screen.
    scene.clear();
    GameHelper::RenderHelper(&scene.controller).set2D(16, 16);
    image->display();
    const std::vector<unsigned char> pixel = scene.rgb(8, 8);
    // A tolerance of one allows for rounding in the frame buffer.
    EXPECT_NEAR(pixel[0], 152, 1);
    EXPECT_NEAR(pixel[1], 76, 1);
    EXPECT_NEAR(pixel[2], 38, 1);

    // 101 ms would overshoot: the last step lands on the end colour and the fade is over.
    Game::TimerBase::onUpdate(25);
    EXPECT_EQ(image->getColor(), ORANGE);
    EXPECT_FALSE(fader.isFading());
    Game::TimerBase::onUpdate(25);
    EXPECT_EQ(image->getColor(), ORANGE);
}

TEST(ImageFader, AReverseFadeGoesBackAfterItsDelay) {
    ImageTest::Scene scene(16, 16);
    std::unique_ptr<ScreenImage> image = whiteImage(scene);
    ASSERT_NE(image, nullptr);
    ImageFader fader(image.get(), BLACK, ORANGE, 50);

    // The 10 ms delay passes with the end colour still shown; the first step after it counts as 1
    // ms.
    fader.startReverseFade(10);
    EXPECT_EQ(image->getColor(), ORANGE);
    Game::TimerBase::onUpdate(10);
    EXPECT_EQ(image->getColor(), ORANGE);
    Game::TimerBase::onUpdate(1);
    EXPECT_EQ(image->getColor(), partWay(ORANGE, BLACK, 1, 50));
    Game::TimerBase::onUpdate(25);
    // 1 + 25 + 25 = 51 ms is past the 50 ms duration, so the fade ends on black.
    Game::TimerBase::onUpdate(25);
    EXPECT_EQ(image->getColor(), BLACK);
    EXPECT_FALSE(fader.isFading());

    // Starting again begins from the start colour, whatever was shown.
    fader.startFade(0);
    EXPECT_EQ(image->getColor(), BLACK);
}

TEST(ImageFader, AFadeOfNoTimeEndsOnTheEndColourAtItsFirstStep) {
    ImageTest::Scene scene(16, 16);
    std::unique_ptr<ScreenImage> image = whiteImage(scene);
    ASSERT_NE(image, nullptr);
    ImageFader fader(image.get(), BLACK, ORANGE, 0);
    // With a duration of zero, any elapsed time is past the end.
    fader.startFade(0);
    Game::TimerBase::onUpdate(1);
    EXPECT_EQ(image->getColor(), ORANGE);
    EXPECT_FALSE(fader.isFading());
}

} // namespace
