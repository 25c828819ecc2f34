/*
 * Tests how ScreenImageMaker turns a texture name into a ScreenImage. By default each texture gets
 * a copy of DEF_TEXTURE_MAT with that texture in unit 0, and later images of the same texture
 * reuse that copy. A material already stored under the texture's name is used as it is. A missing
 * texture, name, key, model or default material gives null. makeViaConfig reads the box and the
 * three flags from keys formed by adding _BOX, _KEEP_RATIO, _ALLOW_BIGGER and _ALLOW_SMALLER to
 * the key. Each test builds its own ImageTest::Scene and draws with RenderHelper::set2D before
 * reading pixels.
 */
#include "GameHelper/ScreenImageMaker.h"

#include "CFG/CFG.h"
#include "GameHelper/RenderHelper.h"
#include "GameHelper/ScreenImage.h"
#include "MatSys/Material.h"
#include "MatSys/MaterialStore.h"
#include "MatSys/MaterialSystemFacade.h"
#include "MatSys/TextureStore.h"

#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using GameHelper::ScreenImage;
using Pixel = std::vector<unsigned char>;

TEST(ScreenImageMaker, GivesEachTextureACopyOfTheDefaultMaterial) {
    ImageTest::Scene scene(64, 64);
    const std::string name = scene.picture("title", 4, 4, 0, 0, 255);
    std::unique_ptr<ScreenImage> image(scene.maker->make(name));
    ASSERT_NE(image, nullptr);

    MatSys::MaterialSystemFacade* materials = scene.facade->getMaterialFacade();
    // The copy is stored in the material store under the texture's own name, which is how the
    // image's material can be found again.
    MatSys::Material* material = materials->getMaterialStore()->get(name, false);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(image->getMaterial(), material);
    EXPECT_EQ(image->getModel(), scene.quad.get());
    // The copy is a separate object, so adding the texture never changes the shared default.
    EXPECT_NE(material, scene.facade->getMaterial("DEF_TEXTURE_MAT"));
    ASSERT_EQ(material->getTextures().size(), 1u);
    EXPECT_EQ(material->getTextures()[0].first, 0);
    // Texture unit 0 holds the texture stored under the same name.
    EXPECT_EQ(material->getTextures()[0].second, materials->getTextureStore()->get(name, false));
    // The default itself stays without a texture.
    EXPECT_TRUE(scene.facade->getMaterial("DEF_TEXTURE_MAT")->getTextures().empty());
    // A new image is opaque white, so the picture is drawn untinted.
    EXPECT_EQ(image->getColor(), Util::RGBA(255, 255, 255, 255));

    // A second image of the same texture shares the material.
    std::unique_ptr<ScreenImage> again(scene.maker->make(name));
    ASSERT_NE(again, nullptr);
    // A second make finds the stored copy instead of making a new one.
    EXPECT_EQ(again->getMaterial(), material);
}

TEST(ScreenImageMaker, AMaterialNamedAfterTheTextureIsUsedAsItIs) {
    ImageTest::Scene scene(64, 64);
    const std::string name = scene.picture("framed", 4, 4, 255, 255, 255);
    // The material is registered before make is called, so make picks it up instead of copying the
    // default.
    ASSERT_TRUE(scene.facade->addMaterial(name));
    std::unique_ptr<ScreenImage> image(scene.maker->make(name));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getMaterial(), scene.facade->getMaterial(name));

    // A box of 0, 0, 100, 100 covers the whole 64 x 64 screen, so pixel (32, 32) lies on the
    // picture.
    image->setImageBox(0, 0, 100, 100);
    scene.clear();
    GameHelper::RenderHelper(&scene.controller).set2D(64, 64);
    image->display();
    EXPECT_EQ(scene.rgb(32, 32), (Pixel{255, 0, 0})); // its own red tint on white
}

TEST(ScreenImageMaker, NoTextureMaterialOrModelGivesNoImage) {
    ImageTest::Scene scene(32, 32);
    // No texture is loaded under either name, so both calls give null.
    EXPECT_EQ(scene.maker->make("missing.tga"), nullptr);
    EXPECT_EQ(scene.maker->make(""), nullptr);
    // The key is not in the configuration and no texture name is given, so there is nothing to
    // load.
    EXPECT_EQ(scene.maker->makeViaConfig("NO_SUCH_KEY", ""), nullptr);

    const std::string name = scene.picture("pic", 4, 4, 1, 2, 3);
    // A maker built without a model gives no image, even for a texture that did load.
    GameHelper::ScreenImageMaker noModel(&scene.manager, scene.facade.get(), nullptr);
    EXPECT_EQ(noModel.make(name), nullptr);

    // With the default material gone, a fresh texture with no material of its own has nothing to
    // copy, so make gives null.
    ASSERT_TRUE(scene.facade->getMaterialFacade()->getMaterialStore()->destroy("DEF_TEXTURE_MAT"));
    EXPECT_EQ(scene.maker->make(scene.picture("other", 4, 4, 1, 2, 3)), nullptr);
}

TEST(ScreenImageMaker, ReadsTheBoxAndFlagsFromTheConfiguration) {
    ImageTest::Scene scene(200, 100);
    // The overrides are what makeViaConfig reads. "Y" and "1" count as yes, and "off" counts as
    // no.
    CFG::Info* cfg = CFG::getDefaultOverrides();
    cfg->add("LOGO", scene.picture("logo", 100, 50, 255, 255, 255));
    cfg->add("LOGO_BOX", "10, 20, 50, 40");
    cfg->add("LOGO_KEEP_RATIO", "Y");
    cfg->add("LOGO_ALLOW_BIGGER", "1");
    cfg->add("LOGO_ALLOW_SMALLER", "off");

    std::unique_ptr<ScreenImage> image(scene.maker->makeViaConfig("LOGO", ""));
    ASSERT_NE(image, nullptr);
    int x, y, w, h;
    image->getPos(x, y);
    image->getSize(w, h);
    // Position and size come back as the percentages written in LOGO_BOX.
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{10, 20, 50, 40}));

    // Box 20, 40, 100 x 40 pixels: the picture may grow but not shrink, so it keeps its 100 x
    // 50 and its ratio, centred on (70, 60).
    scene.clear();
    GameHelper::RenderHelper(&scene.controller).set2D(200, 100);
    image->display();
    const ImageTest::Box drawn = ImageTest::litBox(200, 100, ImageTest::lit);
    EXPECT_EQ(drawn.x0, 20);
    EXPECT_EQ(drawn.width(), 100);
    // The 40-pixel box is 40 to 80 from the bottom, centred on 60. The 50-pixel picture may not
    // shrink, so it starts at 60 - 25 = 35 and spills 5 pixels past each edge.
    EXPECT_EQ(drawn.y0, 35);
    EXPECT_EQ(drawn.height(), 50);
}

TEST(ScreenImageMaker, ABoxOfAnotherLengthIsTheWholeScreenAndFlagsDefaultToNo) {
    ImageTest::Scene scene(100, 100);
    CFG::Info* cfg = CFG::getDefaultOverrides();
    // The box has only three numbers.
    cfg->add("BACK_BOX", "10, 20, 50");
    const std::string name = scene.picture("back", 20, 10, 255, 255, 255);

    // The given texture name wins over the key's value.
    cfg->add("BACK", "missing.tga");
    std::unique_ptr<ScreenImage> image(scene.maker->makeViaConfig("BACK", name));
    ASSERT_NE(image, nullptr);
    int x, y, w, h;
    image->getPos(x, y);
    image->getSize(w, h);
    // Because of the three-number box, the image covers the whole screen.
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{0, 0, 100, 100}));

    // No flags: its own size in the middle of the screen.
    scene.clear();
    GameHelper::RenderHelper(&scene.controller).set2D(100, 100);
    image->display();
    const ImageTest::Box drawn = ImageTest::litBox(100, 100, ImageTest::lit);
    // The 20 x 10 picture is centred on (50, 50): x0 = 50 - 10 = 40 and y0 = 50 - 5 = 45.
    EXPECT_EQ((std::vector<int>{drawn.x0, drawn.y0, drawn.width(), drawn.height()}),
              (std::vector<int>{40, 45, 20, 10}));
}

} // namespace
