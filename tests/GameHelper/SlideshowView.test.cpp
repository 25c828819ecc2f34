#include "GameHelper/SlideshowView.h"

#include "EVT/Event.h"
#include "GameCore/TimerBase.h"
#include "GameHelper/ImageFader.h"
#include "GameHelper/ViewBoxHelper.h"

#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using GameHelper::ImageFader;
using GameHelper::SlideshowView;
using GameHelper::ViewBoxHelper;
using Pixel = std::vector<unsigned char>;

const Util::RGBA WHITE(255, 255, 255, 255);
const Util::RGBA BLACK(0, 0, 0, 255);

ViewBoxHelper* wholeScreen() {
    auto* box = new ViewBoxHelper();
    box->setBoxPercents(0, 0, 100, 100, false);
    return box;
}

// Draws the view as the view manager does and reads the middle pixel.
Pixel shown(ImageTest::Scene& scene, SlideshowView& view) {
    scene.clear();
    view.onRender();
    return scene.rgb(8, 8);
}

// Fade 100 ms, hold 200 ms: each image is shown for 300 ms from the moment it starts to
// come in, then fades out over 100 ms.
TEST(SlideshowView, OneImageFadesOutAndBackInForEver) {
    ImageTest::Scene scene(16, 16);
    SlideshowView view(&scene.controller, scene.maker.get(), wholeScreen(),
                       new ImageFader(nullptr, WHITE, BLACK, 100), 200);
    view.setScreenSize(16, 16);
    EXPECT_EQ(view.getViewBox(), (Game::ViewBox{0, 0, 16, 16}));
    scene.clear();
    view.onRender();
    EXPECT_EQ(scene.rgb(8, 8), (Pixel{0, 0, 0})); // nothing to show yet

    view.addImage("SLIDE", scene.picture("white", 16, 16, 255, 255, 255));
    EXPECT_EQ(shown(scene, view), (Pixel{255, 255, 255}));
    Game::TimerBase::onUpdate(299);
    EXPECT_EQ(shown(scene, view), (Pixel{255, 255, 255}));
    Game::TimerBase::onUpdate(1); // the fade out starts
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        Game::TimerBase::onUpdate(1);
        Game::TimerBase::onUpdate(50);
        const Pixel half = shown(scene, view);
        EXPECT_GT(half[0], 100);
        EXPECT_LT(half[0], 155);
        Game::TimerBase::onUpdate(49); // out; the same image starts to come back
        EXPECT_LT(shown(scene, view)[0], 10);
        Game::TimerBase::onUpdate(50);
        const Pixel back = shown(scene, view);
        EXPECT_GT(back[0], 100);
        EXPECT_LT(back[0], 155);
        Game::TimerBase::onUpdate(50);
        EXPECT_EQ(shown(scene, view), (Pixel{255, 255, 255}));
        Game::TimerBase::onUpdate(200); // held, then the next fade out starts
    }
}

TEST(SlideshowView, ImagesFollowOneAnotherInTheOrderAdded) {
    ImageTest::Scene scene(16, 16);
    SlideshowView view(&scene.controller, scene.maker.get(), wholeScreen(),
                       new ImageFader(nullptr, WHITE, BLACK, 100), 200);
    view.setScreenSize(16, 16);
    view.addImages("SLIDE", {scene.picture("red", 16, 16, 255, 0, 0), "missing.tga",
                             scene.picture("blue", 16, 16, 0, 0, 255)});

    EXPECT_EQ(shown(scene, view), (Pixel{255, 0, 0}));
    Game::TimerBase::onUpdate(300); // red fades out
    Game::TimerBase::onUpdate(100); // blue comes in
    Game::TimerBase::onUpdate(100);
    EXPECT_EQ(shown(scene, view), (Pixel{0, 0, 255}));
    Game::TimerBase::onUpdate(200); // blue fades out: the missing picture was left out
    Game::TimerBase::onUpdate(100);
    Game::TimerBase::onUpdate(100);
    EXPECT_EQ(shown(scene, view), (Pixel{255, 0, 0}));

    EVT::Event event(EVT::ET_KEY);
    EXPECT_EQ(view.onInput(&event), &event);
}

} // namespace
