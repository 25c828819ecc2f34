/*
 * Checks the game graphics that the GameGL fixture loads. Each graphic must get a model, and a
 * material exactly when its material key is non-empty, and a second init must keep what the first
 * loaded. A graphic without a material must draw in its own colour. A partial load must warn once,
 * and a failed load must end the process with status 1. Each test builds its own GameGL, whose key
 * changes apply before anything loads.
 */
#include "view/GameGraphics.h"

#include "GameHelper/RenderHelper.h"
#include "support/ErrorCapture.h"
#include "support/TempDir.h"
#include "support/game/GameGLFixture.h"
#include "view/WorldRenderer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using GameTest::GameGL;
using Tarvel::GameGraphics;

TEST(GameGraphics, LoadsEveryGraphicWithItsMaterialOrNone) {
    GameGL gl;
    // Kept to compare against after the second init below.
    const ModelSys::ModelMatPair cow = gl.graphics->get(GameGraphics::COW);
    for (int g = 0; g < GameGraphics::NUM_GRAPHICS; ++g) {
        const auto graphic = static_cast<GameGraphics::Graphic>(g);
        const std::string name = GameGraphics::getName(graphic);
        SCOPED_TRACE(name);
        const ModelSys::ModelMatPair pair = gl.graphics->get(graphic);
        EXPECT_NE(pair.first, nullptr);
        // The fixture leaves the BADGER, PLAYER and SCREEN_IMAGE material keys empty, so only
        // those three have no material.
        EXPECT_EQ(pair.second != nullptr, !CFG::get(name + "_MATERIAL").empty());
    }
    EXPECT_EQ(GameGraphics::getName(GameGraphics::BADGER_EXPLODE), "BADGER_EXPLODE");
    EXPECT_EQ(gl.graphics->get(GameGraphics::COW).second, gl.facade->getMaterial("cow"));
    // Loaded once.
    gl.graphics->init();
    EXPECT_EQ(gl.graphics->get(GameGraphics::COW), cow);
    EXPECT_EQ(gl.graphics->get(static_cast<GameGraphics::Graphic>(7)).first, nullptr);
}

// The badger has no material key: it keeps the green of its own part. Drawn with the cow's
// material it turns red.
TEST(GameGraphics, AGraphicWithoutMaterialIsDrawnWithItsOwn) {
    GameGL gl;
    Tarvel::WorldRenderer renderer(nullptr);
    // One unit a pixel, so the positions below are window pixels.
    GameHelper::RenderHelper(&gl.controller).set2D(GameGL::WIDTH, GameGL::HEIGHT);
    MathStuff::Orientation<float> at;
    at.scale = {100, 100, 1};
    gl.clear();

    at.position = {200, 300, 0};
    renderer.drawThing(GameGraphics::BADGER, at);
    at.position = {600, 300, 0};
    // The third argument swaps in the cow's material for the badger's own.
    renderer.drawThing(GameGraphics::BADGER, at, GameGraphics::COW);

    EXPECT_EQ(gl.rgb(200, 300), GameTest::GREEN);
    EXPECT_EQ(gl.rgb(600, 300), GameTest::RED);
    // Midway between the two drawings the clear colour remains, so neither spread that far.
    EXPECT_EQ(gl.rgb(400, 300), GameTest::BLACK);
}

TEST(GameGraphics, AGraphicMadeWithoutAllItAsksForIsWarnedOnce) {
    // Catches error output so the warning can be compared word for word.
    const TestSupport::ErrorCapture errors;
    // The model is still made, missing.pmf and the part with no mesh notwithstanding, and only
    // warned about.
    GameGL gl({{"COW_MODEL_FILE", "patchy.tdm"}, {"COW_MODEL_NAME", ""}});
    EXPECT_NE(gl.graphics->get(GameGraphics::COW).first, nullptr);
    const std::string game = TestSupport::dataPath("game") + "/";
    EXPECT_EQ(errors.text(),
              "WARNING: Can't fully make model patchy.tdm of COW: PMF: Failed to read " + game +
                  "missing.pmf: no such file; " + game +
                  "patchy.tdm names parts with no mesh: phantom\n");
}

TEST(GameGraphicsDeathTest, AGraphicThatCannotBeLoadedStopsTheGameWithStatus1) {
    // The threadsafe style re-runs the test program for each death check instead of forking it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(GameGL({{"COW_MODEL_FILE", "missing.pmf"}}), ::testing::ExitedWithCode(1),
                ": GameGraphics - Failed to get "
                "Model\\+Material for: COW: PMF: Failed to read [^\n]*/game/missing\\.pmf: no "
                "such file\n");
    // The file exists but lacks the model, and the message lists the models it has.
    EXPECT_EXIT(GameGL({{"COW_MODEL_NAME", "calf"}}), ::testing::ExitedWithCode(1),
                ": GameGraphics - Failed to get Model\\+Material for: COW: [^\n]*/game/"
                "game\\.pmf has no model calf \\(it has [^\n]*cow[^\n]*\\)\n");
    EXPECT_EXIT(GameGL({{"GROUND_MATERIAL", ""}, {"GROUND_MODEL_NAME", "nothing"}}),
                ::testing::ExitedWithCode(1),
                ": GameGraphics - Failed to get Model for: GROUND: [^\n]*/game/game\\.pmf "
                "has no model nothing \\(it has [^\n]*\\)\n");
    // With no model file, the name is looked up as a mesh.
    EXPECT_EXIT(
        GameGL(
            {{"GROUND_MATERIAL", ""}, {"GROUND_MODEL_FILE", ""}, {"GROUND_MODEL_NAME", "nothing"}}),
        ::testing::ExitedWithCode(1),
        ": GameGraphics - Failed to get Model for: GROUND: there is no mesh "
        "nothing\n");
}

} // namespace
