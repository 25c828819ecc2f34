/*
 * Draws screen images through an image view over the shared test scene. It checks how the view
 * keeps images by name, draws them in name order and places them inside its own view box. It also
 * checks that input, updates and rendering reach an optional input controller, and only while that
 * controller is active.
 */
#include "GameHelper/ImageView.h"

#include "CFG/CFG.h"
#include "EVT/Event_Key.h"
#include "GameHelper/ScreenImage.h"
#include "Input/I_ScreenAreaRenderer.h"
#include "Input/InputController.h"

#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using GameHelper::ImageView;
using GameHelper::ScreenImage;
using Pixel = std::vector<unsigned char>;

// Counts the renders it is asked for.
struct CountingRenderer : Input::I_ScreenAreaRenderer {
    bool init(const NameSet&, const NameSet&) override { return true; }
    void setUsedBy(const std::string&, bool) override {}
    Geom::Rect<int> getInputBox() override { return {0, 0, 100, 100}; }
    // Only startRender counts, so the count tells how many times the controller began drawing its
    // areas.
    void startRender() override { ++renders; }
    void stopRender() override {}
    bool draw(const Geom::Rect<float>&, const std::string&, const std::string&) override {
        return true;
    }
    int renders = 0;
};

TEST(ImageView, DrawsItsImagesInNameOrder) {
    ImageTest::Scene scene(40, 40);
    ImageView view(scene.maker.get(), nullptr, "");
    // With an empty key, the view box is the whole screen.
    view.setScreenSize(40, 40);
    EXPECT_EQ(view.getViewBox(), (Game::ViewBox{0, 0, 40, 40}));

    // Added front first, yet the back is drawn first, by its name.
    ScreenImage* front = view.addImage("b_front", scene.picture("red", 4, 4, 255, 0, 0));
    ScreenImage* back = view.addImage("a_back", scene.picture("blue", 4, 4, 0, 0, 255));
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    front->setKeepRatio(false);
    // Image boxes are in percent of the window: 25 to 75 of 40 pixels is 10 to 30, which holds
    // pixel (20, 20).
    front->setImageBox(25, 25, 50, 50);
    back->setKeepRatio(false);
    back->setImageBox(0, 0, 100, 100);

    scene.clear();
    view.onRender();
    EXPECT_EQ(scene.rgb(20, 20), (Pixel{255, 0, 0}));
    EXPECT_EQ(scene.rgb(2, 2), (Pixel{0, 0, 255}));

    EXPECT_EQ(view.getImage("b_front"), front);
    // A name that is taken keeps its image; a picture that cannot be had stores nothing.
    EXPECT_EQ(view.addImage("b_front", scene.picture("green", 4, 4, 0, 255, 0)), front);
    // No file of that name is in the scratch directory, so no image can be made.
    EXPECT_EQ(view.addImage("c", "missing.tga"), nullptr);
    EXPECT_EQ(view.getImage("c"), nullptr);
    EXPECT_TRUE(view.destroyImage("b_front"));
    EXPECT_FALSE(view.destroyImage("b_front"));
    scene.clear();
    view.onRender();
    // With the front image gone, the blue back shows at the centre.
    EXPECT_EQ(scene.rgb(20, 20), (Pixel{0, 0, 255}));
}

TEST(ImageView, DrawsInsideTheBoxOfItsKey) {
    ImageTest::Scene scene(40, 20);
    CFG::Info* cfg = CFG::getDefaultOverrides();
    cfg->add("VIEW_BOX", "50,0,50,100");
    cfg->add("TITLE", scene.picture("white", 4, 4, 255, 255, 255));
    cfg->add("TITLE_BOX", "0,0,50,100");
    cfg->add("TITLE_ALLOW_BIGGER", "YES");
    ImageView view(scene.maker.get(), nullptr, "VIEW_BOX");
    view.setScreenSize(40, 20);
    // VIEW_BOX is in percent: 50% of 40 gives x 20 and width 20, and 100% of 20 gives height 20.
    EXPECT_EQ(view.getViewBox(), (Game::ViewBox{20, 0, 20, 20}));
    ASSERT_NE(view.addImageViaConfig("TITLE"), nullptr);

    // The image's box is measured on the whole window, 20 x 20 pixels at the left, but the
    // view draws into its own right half.
    scene.clear();
    view.onRender();
    const ImageTest::Box drawn = ImageTest::litBox(40, 20, ImageTest::lit);
    EXPECT_EQ((std::vector<int>{drawn.x0, drawn.y0, drawn.x1, drawn.y1}),
              (std::vector<int>{20, 0, 39, 19}));
}

TEST(ImageView, HostsAnInputController) {
    ImageTest::Scene scene(16, 16);
    CountingRenderer renderer;
    auto* controller = new Input::InputController("MENU", &renderer);
    ImageView view(scene.maker.get(), controller, "");
    EVT::Event_Key key(EVT::ET_KEY, 'a', true, 0);

    // While the controller is inactive, the key comes back untaken and nothing is rendered.
    EXPECT_EQ(view.onInput(&key), &key);
    view.onUpdate(10);
    view.onRender();
    EXPECT_EQ(renderer.renders, 0);

    controller->setActive(true);
    // Once the controller is active, it consumes the key, and a render draws its areas once.
    EXPECT_EQ(view.onInput(&key), nullptr);
    view.onUpdate(10);
    view.onRender();
    EXPECT_EQ(renderer.renders, 1);

    ImageView plain(scene.maker.get(), nullptr, "");
    // Without a controller, the view hands the event back and update still runs.
    EXPECT_EQ(plain.onInput(&key), &key);
    plain.onUpdate(10);
}

} // namespace
