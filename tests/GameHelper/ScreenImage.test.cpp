#include "GameHelper/ScreenImage.h"

#include "GameHelper/RenderHelper.h"
#include "MatSys/Material.h"
#include "MatSys/MaterialStore.h"
#include "MatSys/MaterialSystemFacade.h"
#include "MatSys/OGL/Color.h"

#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

using GameHelper::ScreenImage;
using ImageTest::Box;
using Pixel = std::vector<unsigned char>;

struct RatioCase {
    const char* name;
    int pictureWidth, pictureHeight;
    bool keepRatio, allowBigger, allowSmaller;
    Box expected; // in window pixels
};

// Names the case in ctest's listing instead of dumping its bytes.
void PrintTo(const RatioCase& c, std::ostream* out) {
    *out << c.name;
}

class ScreenImageRatio : public ::testing::TestWithParam<RatioCase> {};

// Box 25,25,50,50 from the top on 800 x 600 is x 200, y 150, 400 x 300 pixels, centred on
// (400, 300).
TEST_P(ScreenImageRatio, FitsThePictureIntoItsBox) {
    const RatioCase& c = GetParam();
    ImageTest::Scene scene(800, 600);
    std::unique_ptr<ScreenImage> image(
        scene.maker->make(scene.picture("pic", c.pictureWidth, c.pictureHeight, 0, 200, 100)));
    ASSERT_NE(image, nullptr);
    image->setImageBox(25, 25, 50, 50);
    image->setKeepRatio(c.keepRatio);
    image->setAllowBigger(c.allowBigger);
    image->setAllowSmaller(c.allowSmaller);

    scene.clear();
    GameHelper::RenderHelper(&scene.controller).set2D(800, 600);
    image->display();

    const Box drawn = ImageTest::litBox(800, 600, ImageTest::lit);
    EXPECT_EQ(drawn.x0, c.expected.x0);
    EXPECT_EQ(drawn.y0, c.expected.y0);
    EXPECT_EQ(drawn.x1, c.expected.x1);
    EXPECT_EQ(drawn.y1, c.expected.y1);
    EXPECT_EQ(scene.rgb(400, 300), (Pixel{0, 200, 100})); // the picture's own colour
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenImageRatio,
    ::testing::Values(
        // 256 x 128 grows to the box width: 400 x 200.
        RatioCase{"WideKeepsRatio", 256, 128, true, true, true, {200, 200, 599, 399}},
        // Stretched over the whole box.
        RatioCase{"WideFillsTheBox", 256, 128, false, true, true, {200, 150, 599, 449}},
        // Neither grows nor shrinks: its own 256 x 128, centred.
        RatioCase{"OwnSize", 256, 128, true, false, false, {272, 236, 527, 363}},
        // 1024 x 1024 shrinks to 400 x 300, then to 300 x 300 for its ratio.
        RatioCase{"ShrinksOnly", 1024, 1024, true, false, true, {250, 150, 549, 449}},
        // May not shrink: drawn at least its own size, beyond the box.
        RatioCase{"GrowsOnly", 500, 100, false, true, false, {150, 150, 649, 449}},
        // 100 x 60 grows to 400 x 300, then to 400 x 240 for its ratio.
        RatioCase{"SmallGrowsOnly", 100, 60, true, true, false, {200, 180, 599, 419}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenImage, FollowsTheWindowSizeUntilItIsGone) {
    ImageTest::Scene scene(200, 100);
    std::unique_ptr<ScreenImage> image(
        scene.maker->make(scene.picture("pic", 8, 8, 255, 255, 255)));
    ASSERT_NE(image, nullptr);
    image->setKeepRatio(false);
    image->setImageBox(0, 0, 50, 50); // the top left quarter

    scene.clear();
    GameHelper::RenderHelper(&scene.controller).set2D(200, 100);
    image->display();
    Box drawn = ImageTest::litBox(200, 100, ImageTest::lit);
    EXPECT_EQ(drawn.x0, 0);
    EXPECT_EQ(drawn.y0, 50);
    EXPECT_EQ(drawn.width(), 100);
    EXPECT_EQ(drawn.height(), 50);

    // The window shrinks: the box is half of it still.
    scene.resize(100, 50);
    scene.clear();
    image->display();
    drawn = ImageTest::litBox(200, 100, ImageTest::lit);
    EXPECT_EQ(drawn.y0, 25);
    EXPECT_EQ(drawn.width(), 50);
    EXPECT_EQ(drawn.height(), 25);

    // Gone from the manager's list with the image: the next size goes nowhere.
    image.reset();
    scene.resize(120, 60);
}

TEST(ScreenImage, PositionAndSizeAreInPercentFromTheTop) {
    ImageTest::Scene scene(100, 100);
    std::unique_ptr<ScreenImage> image(scene.maker->make(scene.picture("pic", 4, 4, 9, 9, 9)));
    ASSERT_NE(image, nullptr);
    int x = -1, y = -1, w = -1, h = -1;
    image->setImageBox(10, 20, 30, 40);
    image->getPos(x, y);
    image->getSize(w, h);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{10, 20, 30, 40}));

    image->setSize(50, 10); // the top left corner stays
    image->getPos(x, y);
    image->getSize(w, h);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{10, 20, 50, 10}));

    image->setPos(0, 90);
    image->getPos(x, y);
    image->getSize(w, h);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{0, 90, 50, 10}));
}

TEST(ScreenImage, TheColourTintsThePicture) {
    ImageTest::Scene scene(64, 64);
    std::unique_ptr<ScreenImage> image(
        scene.maker->make(scene.picture("pic", 4, 4, 255, 255, 255)));
    ASSERT_NE(image, nullptr);
    image->setImageBox(0, 0, 100, 100);
    image->setColor(Util::RGBA(10, 100, 200, 255));
    EXPECT_EQ(image->getColor(), Util::RGBA(10, 100, 200, 255));
    scene.clear();
    GameHelper::RenderHelper(&scene.controller).set2D(64, 64);
    image->display();
    EXPECT_EQ(scene.rgb(32, 32), (Pixel{10, 100, 200}));
}

TEST(ScreenImageDeathTest, APictureWithoutMaterialOrTextureStopsTheGameWithStatus1) {
    ImageTest::Scene scene(32, 32);
    MatSys::Material* plain = scene.facade->getMaterial("DEF_COLOR_MAT");
    ASSERT_NE(plain, nullptr);
    const char* message = ": a screen image has no picture: its material or texture is missing\n";

    ScreenImage noMaterial(&scene.manager, scene.controller.getRenderQueue(),
                           {scene.quad.get(), nullptr}, new MatSys::OGL::Color());
    EXPECT_EXIT(noMaterial.display(), ::testing::ExitedWithCode(1), message);
    ScreenImage noTexture(&scene.manager, scene.controller.getRenderQueue(),
                          {scene.quad.get(), plain}, nullptr);
    EXPECT_EXIT(noTexture.display(), ::testing::ExitedWithCode(1), message);
}

} // namespace
