#include "view/HUD.h"

#include "GameHelper/RenderHelper.h"
#include "support/game/GameGLFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using GameTest::GameGL;
using GameTest::Pixel;

// Draws the HUD as the game view does: flat over the window, blending on.
void show(GameGL& gl, Tarvel::HUD& hud, int ammo, float lifePercent) {
    gl.clear();
    GameHelper::RenderHelper(&gl.controller).set2D(GameGL::WIDTH, GameGL::HEIGHT);
    gl.controller.setBlending(true);
    hud.display(ammo, lifePercent);
    gl.controller.setBlending(false);
}

// The fixture's layout: pictures 4 % square from (2 %, 2 %), 5 % apart in a row, rows 6 %
// apart, each row 2 % further right. Row 0 is the top row. Counts the pictures of the colour
// at the first eleven places of the row, and checks that nothing else is drawn there.
int countRow(const GameGL& gl, int row, const Pixel& colour) {
    int n = 0;
    for (int col = 0; col <= 10; ++col) {
        const int x = (2 + 2 * row + 5 * col + 2) * GameGL::WIDTH / 100;
        const int y = GameGL::HEIGHT - (2 + 6 * row + 2) * GameGL::HEIGHT / 100;
        const Pixel p = gl.rgb(x, y);
        if (p == colour) {
            ++n;
        } else {
            EXPECT_EQ(p, GameTest::BLACK) << "row " << row << " place " << col;
        }
    }
    return n;
}

TEST(HUD, ShowsAmmunitionAsCratesBoxesAndShotsOfBaseTen) {
    const struct {
        int ammo, crates, boxes, shots;
    } cases[] = {
        {0, 0, 0, 0},    {1, 0, 0, 1},     {10, 0, 0, 10},     {11, 0, 1, 1},      {100, 0, 9, 10},
        {250, 2, 4, 10}, {1000, 9, 9, 10}, {1110, 10, 10, 10}, {5000, 10, 10, 10}, {-3, 0, 0, 0},
    };
    GameGL gl;
    Tarvel::HUD hud;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ammo);
        show(gl, hud, c.ammo, 100);
        EXPECT_EQ(countRow(gl, 0, GameTest::PURPLE), c.crates);
        EXPECT_EQ(countRow(gl, 1, GameTest::ORANGE), c.boxes);
        EXPECT_EQ(countRow(gl, 2, GameTest::WHITE), c.shots);
    }
}

// Fired with nothing left: the first place of the single shots blinks a red shot, a tenth of
// a second on and off, and nothing else of the ammunition shows.
TEST(HUD, AnEmptyCannonBlinksTheFirstShot) {
    GameGL gl;
    Tarvel::HUD hud;
    for (const auto& [flashMs, shown] :
         {std::pair{0L, 0}, {400L, 1}, {301L, 1}, {300L, 0}, {150L, 1}, {100L, 0}, {1L, 0}}) {
        SCOPED_TRACE(flashMs);
        gl.clear();
        GameHelper::RenderHelper(&gl.controller).set2D(GameGL::WIDTH, GameGL::HEIGHT);
        gl.controller.setBlending(true);
        hud.display(0, 100, flashMs);
        gl.controller.setBlending(false);
        EXPECT_EQ(countRow(gl, 2, GameTest::RED), shown);
    }
    // The picture keeps its own colour for the shots shown after.
    show(gl, hud, 1, 100);
    EXPECT_EQ(countRow(gl, 2, GameTest::WHITE), 1);
}

TEST(HUD, TintsTheLifeFromTheLifeColourTowardsTheDeadColour) {
    const struct {
        float life;
        Pixel colour;
    } cases[] = {
        {100, {0, 255, 0}},
        {50, {127, 127, 0}},
        {0, {255, 0, 0}},
        // Beyond either end the colour stays at that end.
        {150, {0, 255, 0}},
        {-50, {255, 0, 0}},
    };
    GameGL gl;
    Tarvel::HUD hud;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        show(gl, hud, 0, c.life);
        EXPECT_EQ(gl.rgb(680, GameGL::HEIGHT - 42), c.colour);
    }
}

TEST(HUD, TheLastHexDigitsOfAColourAreItsAlpha) {
    GameGL gl({{"DEAD_COLOR", "FF000080"}});
    Tarvel::HUD hud;
    show(gl, hud, 0, 0);
    const Pixel p = gl.rgb(680, GameGL::HEIGHT - 42);
    EXPECT_NEAR(p[0], 128, 2);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 0);
}

TEST(HUD, WithoutTheAmmoPictureNoRowIsDrawn) {
    GameGL gl({{"AMMO_IMAGE", ""}});
    Tarvel::HUD hud;
    show(gl, hud, 250, 100);
    EXPECT_EQ(countRow(gl, 0, GameTest::PURPLE), 0);
    EXPECT_EQ(countRow(gl, 1, GameTest::ORANGE), 0);
    EXPECT_EQ(gl.rgb(680, GameGL::HEIGHT - 42), GameTest::GREEN);
}

// Layouts no one would choose must neither overflow nor take forever.
TEST(HUD, AbsurdLayoutsAreDrawnWithoutOverflowOrEndlessWork) {
    const struct {
        const char* rows;
        const char* cols;
        int shots; // single shots visible in the bottom row, when it is on the screen
    } cases[] = {
        {"1", "10", 10},          {"0", "10", 0},          {"3", "0", 0},
        {"3", "-4", 0},           {"40", "10", -1},        {"2000000000", "1", -1},
        {"2000000000", "10", -1}, {"3", "2000000000", -1},
    };
    GameGL gl;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rows) + " rows of " + c.cols);
        GameTest::setKeys({{"AMMO_HUD_ROWS", c.rows}, {"AMMO_HUD_COLS", c.cols}});
        Tarvel::HUD hud;
        for (int ammo : {250, INT_MAX}) {
            show(gl, hud, ammo, 100);
        }
        if (c.shots >= 0) {
            // The bottom row is the top one of a single row.
            const int row = std::string(c.rows) == "1" ? 0 : 2;
            EXPECT_EQ(countRow(gl, row, GameTest::WHITE), c.shots);
        }
    }
}

} // namespace
