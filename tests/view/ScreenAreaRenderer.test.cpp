/*
 * Tests that the area renderer places areas, given in percent of its input box, onto window
 * pixels; that the box comes from per-controller configuration keys only when a controller is
 * marked in use and rescales when the window does; that draws of models it did not load leave the
 * frame untouched; and that stopRender puts the viewport back. Each drawing test renders between
 * startRender and stopRender on a cleared fixture, then uses boxOf to read the frame back and find
 * where the orange area pixels landed.
 */
#include "view/ScreenAreaRenderer.h"

#include "support/game/GameGLFixture.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using GameTest::GameGL;

// The smallest rectangle (x0, y0, x1, y1, y from the bottom) around the pixels of the colour;
// x0 > x1 when there are none.
std::vector<int> boxOf(const GameTest::Pixel& colour) {
    std::vector<unsigned char> pixels(GameGL::WIDTH * GameGL::HEIGHT * 4);
    // Rows are read tightly packed, so the index formula below holds with no padding between rows.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, GameGL::WIDTH, GameGL::HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The start values lie beyond any window coordinate, so a frame with no matching pixel returns
    // x0 > x1.
    std::vector<int> box{1 << 20, 1 << 20, -1, -1};
    for (int y = 0; y < GameGL::HEIGHT; ++y) {
        for (int x = 0; x < GameGL::WIDTH; ++x) {
            const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * GameGL::WIDTH + x) * 4];
            // Only the three colour bytes are compared; alpha is ignored.
            if (GameTest::Pixel(p, p + 3) == colour) {
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                       std::max(box[3], y)};
            }
        }
    }
    return box;
}

TEST(ScreenAreaRenderer, DrawsAnAreaOverItsRectangleOfTheInputBox) {
    const struct {
        const char* inputBox;
        Geom::Rect<float> rect;
        Geom::Rect<int> pixelBox; // y of its top edge from the top of the window
        std::vector<int> lit;     // x0, y0, x1, y1 from the lower left
    } cases[] = {
        // The whole 800 x 600 box: centred at (400, 300), half sizes 400 and 300.
        {"0,0,100,100", {0, 0, 100, 100}, {0, 0, 800, 600}, {0, 0, 799, 599}},
        {"0,0,100,100", {10, 20, 30, 40}, {0, 0, 800, 600}, {80, 240, 319, 479}},
        // The lower right quarter of the window: areas are measured against it.
        {"50,0,50,50", {0, 0, 100, 100}, {400, 300, 400, 300}, {400, 0, 799, 299}},
        {"50,0,50,50", {50, 0, 50, 50}, {400, 300, 400, 300}, {600, 150, 799, 299}},
    };
    GameGL gl;
    ASSERT_TRUE(gl.areas->init({"area.tdm"}, {"area"}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inputBox);
        ASSERT_TRUE(CFG::getDefaultOverrides()->add("PAD_INPUT_BOX", c.inputBox));
        // The new box only takes effect once the controller is marked in use; the next test shows
        // the old box is otherwise kept.
        gl.areas->setUsedBy("PAD", true);
        EXPECT_EQ(gl.areas->getInputBox(), c.pixelBox);
        gl.clear();
        gl.areas->startRender();
        EXPECT_TRUE(gl.areas->draw(c.rect, "area.tdm", "area"));
        gl.areas->stopRender();
        EXPECT_EQ(boxOf(GameTest::ORANGE), c.lit);
    }
}

TEST(ScreenAreaRenderer, KeepsItsBoxUntilAControllerComesIntoUseAndFollowsTheScreen) {
    GameGL gl({{"GAME_INPUT_BOX", "0,0,50,100"}, {"MENU_INPUT_BOX", "0,50,100,50"}});
    EXPECT_EQ(gl.areas->getInputBox(), (Geom::Rect<int>{0, 0, 400, 600}));
    gl.areas->setUsedBy("MENU", false);
    EXPECT_EQ(gl.areas->getInputBox(), (Geom::Rect<int>{0, 0, 400, 600}));
    gl.areas->setUsedBy("MENU", true);
    EXPECT_EQ(gl.areas->getInputBox(), (Geom::Rect<int>{0, 0, 800, 300}));
    // The menu box is 100 % wide and 50 % high, so a 400 x 200 window gives a width of 400 and a
    // height of 100.
    gl.resize(400, 200);
    EXPECT_EQ(gl.areas->getInputBox(), (Geom::Rect<int>{0, 0, 400, 100}));
}

TEST(ScreenAreaRenderer, DrawsOnlyTheModelsItLoaded) {
    GameGL gl;
    // init reports failure because one model did not load, yet the model loaded before it stays
    // usable.
    EXPECT_FALSE(gl.areas->init({"area.tdm", "nothing.tdm"}, {"area"}));
    gl.clear();
    gl.areas->startRender();
    // draw returns true even for an empty, failed or unknown model name, but draws nothing for it.
    for (const char* model : {"", "nothing.tdm", "other.tdm"}) {
        EXPECT_TRUE(gl.areas->draw({0, 0, 100, 100}, model, "area")) << model;
    }
    // Loaded before the failure, so it stays.
    gl.areas->draw({0, 0, 10, 10}, "area.tdm", "area");
    gl.areas->stopRender();
    // 10 % of 800 gives x 0 to 79. The top 10 % of 600 rows is y 540 to 599 counted from the
    // bottom.
    EXPECT_EQ(boxOf(GameTest::ORANGE), (std::vector<int>{0, 540, 79, 599}));
}

TEST(ScreenAreaRenderer, StopRenderRestoresTheProjection) {
    GameGL gl({{"GAME_INPUT_BOX", "50,0,50,50"}});
    GLint before[4], during[4], after[4];
    glGetIntegerv(GL_VIEWPORT, before);
    gl.areas->startRender();
    glGetIntegerv(GL_VIEWPORT, during);
    gl.areas->stopRender();
    glGetIntegerv(GL_VIEWPORT, after);
    // The game box is the lower right quarter, so the viewport's origin is at its lower left
    // corner (400, 0) and it is 400 x 300.
    EXPECT_EQ(std::vector<GLint>(during, during + 4), (std::vector<GLint>{400, 0, 400, 300}));
    EXPECT_EQ(std::vector<GLint>(after, after + 4), std::vector<GLint>(before, before + 4));
}

} // namespace
