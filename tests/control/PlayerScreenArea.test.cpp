#include "control/PlayerScreenArea.h"
#include "Input/ScreenArea.h"
#include "support/game/GameGLFixture.h"
#include "view/GameView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using GameTest::GameGL;
using GameTest::Pixel;
using Rect = Geom::Rect<float>;

// The unit square of the game models, drawn over the whole rectangle.
const char* const AREA_MODEL = "area.tdm";

// A game view whose cannon stands wherever the test puts it on the screen.
class PlacedView : public Tarvel::GameView {
public:
    PlacedView() : GameView(nullptr) {}
    void getPlayerScreenPos(float& x, float& y) const override {
        x = playerX;
        y = playerY;
    }

    float playerX = 50;
    float playerY = 50;
};

// The default area is 20 % wide and 10 % high.
class PlayerScreenAreaTest : public ::testing::Test {
protected:
    PlayerScreenAreaTest()
        : gl({{"PLAYER_BOX_WIDTH_PER", "20"}, {"PLAYER_BOX_HEIGHT_PER", "10"}}),
          view(std::make_unique<PlacedView>()) {}

    // An area built as the game's layout builds it: a plain area handed to the factory.
    std::unique_ptr<Tarvel::PlayerScreenArea> area(const Rect& inner) {
        auto* plain = new Input::ScreenArea("CANNON", inner);
        plain->setAreaModel(AREA_MODEL);
        plain->setAreaMaterial("area");
        plain->setHighLightModel(AREA_MODEL);
        plain->setHighLightMaterial("cow");
        return std::make_unique<Tarvel::PlayerScreenArea>(view.get(), plain);
    }

    GameGL gl;
    std::unique_ptr<PlacedView> view;
};

TEST_F(PlayerScreenAreaTest, FollowsTheCannonAndStaysOnTheScreen) {
    struct Case {
        float px, py;
        Rect inner;
        Rect expected;
    };
    const Case cases[] = {
        // 5 % right of and 10 % above the cannon, at the default size.
        {50, 60, Rect(5, -10, 0, 0), Rect(55, 50, 20, 10)},
        {90, 5, Rect(5, -10, 0, 0), Rect(80, 0, 20, 10)},
        {-30, 120, Rect(5, -10, 0, 0), Rect(0, 90, 20, 10)},
        // A size of its own; only a zero side takes the default.
        {50, 50, Rect(-10, 0, 30, 0), Rect(40, 50, 30, 10)},
        // Larger than the screen: pinned to the top left rather than pushed off it.
        {50, 50, Rect(0, 0, 150, 40), Rect(0, 50, 150, 40)},
    };
    for (const Case& c : cases) {
        view->playerX = c.px;
        view->playerY = c.py;
        EXPECT_EQ(area(c.inner)->getRect(), c.expected) << c.px << "," << c.py;
    }

    // The area moves with the cannon; its edges count as inside.
    auto cannon = area(Rect(5, -10, 0, 0));
    view->playerX = 50;
    view->playerY = 60;
    EXPECT_TRUE(cannon->contains(55, 50));
    EXPECT_TRUE(cannon->contains(75, 60));
    EXPECT_FALSE(cannon->contains(54.9f, 55));
    view->playerX = 20;
    EXPECT_FALSE(cannon->contains(75, 60));
    EXPECT_TRUE(cannon->contains(25, 55));
    // A new rectangle is a new offset from the cannon.
    cannon->setRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(cannon->getRect(), Rect(20, 60, 10, 10));
    // It keeps the name and the models of the area it stands in for.
    EXPECT_EQ(cannon->getName(), "CANNON");
    EXPECT_EQ(cannon->getAreaMaterial(), "area");
    EXPECT_EQ(cannon->getHighLightMaterial(), "cow");
}

TEST_F(PlayerScreenAreaTest, IsDrawnWhereTheCannonIs) {
    auto cannon = area(Rect(5, -10, 0, 0));
    EXPECT_FALSE(cannon->render(nullptr, false));
    EXPECT_TRUE(cannon->render(nullptr, true));

    ASSERT_TRUE(gl.areas->init({AREA_MODEL}, {"area", "cow"}));
    gl.areas->setUsedBy("GAME", true);
    view->playerX = 50;
    view->playerY = 60;
    // At (55, 50) % with 20 x 10 %: pixels 440 to 600 across, 240 to 300 up from the bottom.
    for (bool highlighted : {false, true}) {
        gl.clear();
        gl.areas->startRender();
        EXPECT_TRUE(cannon->render(gl.areas.get(), highlighted));
        gl.areas->stopRender();
        EXPECT_EQ(gl.rgb(520, 270), highlighted ? GameTest::RED : GameTest::ORANGE);
        EXPECT_EQ(gl.rgb(430, 270), GameTest::BLACK);
        EXPECT_EQ(gl.rgb(520, 310), GameTest::BLACK);
    }
}

} // namespace
