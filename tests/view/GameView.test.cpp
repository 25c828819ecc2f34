#include "view/GameView.h"

#include "CFG/Global.h"
#include "Font/FontManager.h"
#include "Game/OverdrawCount.h"
#include "Input/InputController.h"
#include "Input/ScreenArea.h"
#include "Input/ScreenAreaController.h"
#include "MathStuff/AxisRotation.h"
#include "rules/Badger.h"
#include "rules/Cow.h"
#include "rules/CowCreator.h"
#include "rules/CowList.h"
#include "rules/GameWorld.h"
#include "rules/Globals.h"
#include "rules/Player.h"
#include "support/game/GameGLFixture.h"

#include "Render/ViewData.h"
#include "support/TempDir.h"
#include <GL/glew.h>
#include <GL/glu.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <cmath>
#include <memory>
#include <string>

namespace {

using GameTest::FixedPos;
using GameTest::GameGL;
using GameTest::ListGrab;
using GameTest::Pixel;
using V = MathStuff::Vector3<float>;

Tarvel::ESAInfo esaInfo(float scale, float radius) {
    Tarvel::ESAInfo info;
    info.scale = scale;
    info.radius = radius;
    info.explodeIncRate = 2;
    info.explodeDecRate = 2;
    info.explodeMax = 8;
    info.explodeMin = 0.5f;
    info.startCrashY = -1000;
    return info;
}

// The game view over a world whose objects the test places; nothing moves, as no pass runs.
// The cannon stands at (0, -8, 0) facing the camera; the ground lies behind, below y = -10.
class Scene {
public:
    explicit Scene(std::initializer_list<GameTest::Keys::value_type> keys = {})
        : gl(withCannon(keys)) {
        world = std::make_unique<Tarvel::GameWorld>(0, nullptr, V(0, -30, -30));
        grab = std::make_unique<ListGrab>(&pos, &random);
        world->setCreator(grab.get());
        player = std::make_unique<Tarvel::Player>(world.get());
        input = std::make_unique<Input::InputController>("GAME", gl.areas.get());
        view = std::make_unique<Tarvel::GameView>(input.get());
        view->setScreenSize(GameGL::WIDTH, GameGL::HEIGHT);
        view->setWorld(world.get());
        view->setPlayer(player.get());
    }

    Tarvel::Cow* cow(V at, float scale, float radius) {
        auto* c = new Tarvel::Cow(esaInfo(scale, radius));
        c->getOrientation().position = at;
        grab->list->add(c);
        return c;
    }

    Tarvel::Badger* badger(V at, float scale, float radius) {
        auto* b = new Tarvel::Badger(esaInfo(scale, radius), 100000);
        b->getOrientation().position = at;
        world->addBadger(b);
        return b;
    }

    void render() {
        gl.clear();
        view->onRender();
    }

    // The window position of a world point in the game projection.
    std::pair<int, int> windowPos(V point) {
        view->useGameProjection();
        const V w = gl.controller.projectPoint(point);
        return {static_cast<int>(std::lround(w.x)), static_cast<int>(std::lround(w.y))};
    }

    // The window pixel of a world point in the game projection.
    Pixel at(V point) {
        const auto [x, y] = windowPos(point);
        return gl.rgb(x, y);
    }

    GameGL gl;
    FixedPos pos;
    GameTest::ScriptedRandom random;
    std::unique_ptr<Tarvel::GameWorld> world;
    std::unique_ptr<ListGrab> grab;
    std::unique_ptr<Tarvel::Player> player;
    std::unique_ptr<Input::InputController> input;
    std::unique_ptr<Tarvel::GameView> view;

private:
    static GameTest::Keys withCannon(std::initializer_list<GameTest::Keys::value_type> keys) {
        GameTest::Keys all{{"PLAYER_XYZ_FACE_UP", "0,-8,0 0,0,1 0,1,0"}};
        all.insert(all.end(), keys.begin(), keys.end());
        return all;
    }
};

int countPixels(int width, int height, const Pixel& colour) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int n = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        n += Pixel(pixels.begin() + static_cast<long>(i),
                   pixels.begin() + static_cast<long>(i) + 3) == colour
                 ? 1
                 : 0;
    }
    return n;
}

TEST(GameView, DrawsEverythingWhereTheProjectionPutsIt) {
    Scene scene;
    scene.cow(V(-15, 10, 0), 2, 3);
    scene.badger(V(15, 10, 0), 2, 1);
    scene.cow(V(-15, -1, 0), 2, 3)->explode(Tarvel::ESA::EXPLODE_SHOT);
    scene.badger(V(15, -1, 0), 2, 3)->explode(Tarvel::ESA::EXPLODE_CHAIN);
    scene.render();

    EXPECT_EQ(scene.at(V(-15, 10, 0)), GameTest::RED);
    EXPECT_EQ(scene.at(V(15, 10, 0)), GameTest::GREEN); // the badger's own material
    EXPECT_EQ(scene.at(V(-15, -1, 0)), GameTest::MAGENTA);
    EXPECT_EQ(scene.at(V(15, -1, 0)), GameTest::CYAN);
    // The cannon's base below its position, the raised barrel above it, both in front of the
    // ground (scale 2).
    EXPECT_EQ(scene.at(V(0, -9, 0)), GameTest::BLUE);
    const float lift = std::sin(30.0f * 3.14159265f / 180.0f);
    EXPECT_EQ(scene.at(V(0, -8 + 2 * std::cos(30.0f * 3.14159265f / 180.0f), -2 * lift)),
              GameTest::YELLOW);
    EXPECT_EQ(scene.at(V(30, -20, -30)), GameTest::GREY);
    // Behind it all the background, and over it the HUD: five single shots from the third
    // row (2 % + two row offsets across, 2 % + two rows down) and the life at full colour.
    EXPECT_EQ(scene.gl.rgb(400, 540), GameTest::NAVY);
    EXPECT_EQ(scene.gl.rgb(64, 600 - 96), GameTest::WHITE);
    EXPECT_EQ(scene.gl.rgb(64 + 4 * 40, 600 - 96), GameTest::WHITE);
    EXPECT_EQ(scene.gl.rgb(64 + 5 * 40, 600 - 96), GameTest::NAVY);
    EXPECT_EQ(scene.gl.rgb(680, 600 - 42), GameTest::GREEN);
}

// How many times the pixel was written while counting.
int writesAt(int x, int y) {
    unsigned char count = 0;
    glReadPixels(x, y, 1, 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, &count);
    return count;
}

TEST(GameView, PaintsTheGroundAndTheSkyBehindItOncePerPixel) {
    Scene scene;
    scene.gl.clear();
    Game::OverdrawCount::begin();
    scene.view->onRender();
    int most = 0;
    const double mean = Game::OverdrawCount::end(GameGL::WIDTH, GameGL::HEIGHT, &most);

    const auto [groundX, groundY] = scene.windowPos(V(30, -20, -30));
    EXPECT_EQ(writesAt(groundX, groundY), 1) << "the ground";
    EXPECT_EQ(writesAt(400, 540), 1) << "the sky";
    // The cannon and the HUD paint over a little of both.
    EXPECT_LT(mean, 1.1) << "most " << most;
    EXPECT_EQ(scene.gl.rgb(groundX, groundY), GameTest::GREY);
    EXPECT_EQ(scene.gl.rgb(400, 540), GameTest::NAVY);
}

TEST(GameView, ThingsBehindShowThroughTheClearPixelsOfNearerOnes) {
    // Cows painted on the left half of a clear picture, eight units across.
    Scene scene({{"COW_MODEL_NAME", "quad"}, {"COW_MATERIAL", "cutout"}});
    // The nearer cow is drawn first: its clear half must not hide the one behind it.
    scene.cow(V(0, 10, 5), 8, 3);
    scene.cow(V(4, 10, 0), 8, 3);
    scene.render();

    EXPECT_EQ(scene.at(V(-2, 10, 5)), GameTest::RED); // the near cow's painted half
    EXPECT_EQ(scene.at(V(2, 10, 0)), GameTest::RED);  // the far one, through the clear half
    EXPECT_EQ(scene.at(V(6, 10, 0)), GameTest::NAVY); // the background, through both
}

TEST(GameView, AnExplodingCowIsDrawnAsAnExplosionOfItsRadius) {
    Scene scene;
    scene.cow(V(0, 5, 0), 2, 3)->explode(Tarvel::ESA::EXPLODE_GROUND);
    scene.render();

    EXPECT_EQ(countPixels(GameGL::WIDTH, GameGL::HEIGHT, GameTest::RED), 0);
    EXPECT_EQ(scene.at(V(0, 5, 0)), GameTest::MAGENTA);
    // Beyond the cow's size of 2, within its radius of 3.
    EXPECT_EQ(scene.at(V(2.5f, 5, 0)), GameTest::MAGENTA);
    EXPECT_EQ(scene.at(V(0, 7.5f, 0)), GameTest::MAGENTA);
    EXPECT_EQ(scene.at(V(3.5f, 5, 0)), GameTest::NAVY);
}

TEST(GameView, TheCameraFollowsTheCannonOnlyWhenAsked) {
    const struct {
        const char* flag;
        bool follows;
    } cases[] = {{"YES", true}, {"Y", true},    {"1", true}, {"yes", true},
                 {"NO", false}, {"off", false}, {"", false}, {"sure", false}};
    Scene scene;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        GameTest::setKeys({{"CAMERA_FOLLOW_CANNON", c.flag}});
        Tarvel::GameView view(nullptr);
        view.setScreenSize(GameGL::WIDTH, GameGL::HEIGHT);
        view.setPlayer(scene.player.get());
        scene.player->rotateCCW();

        // Twenty units along the camera's line of sight lands mid-screen.
        V facing(0, 0, -1);
        if (c.follows) {
            MathStuff::Orientation<float> turned;
            turned.direction = facing;
            turned.up = V(0, 1, 0);
            turned.direction =
                MathStuff::rotateAboutAxis(turned.direction, turned.up, scene.player->getAngle());
            V axis = crossProduct(turned.up, turned.direction);
            axis.normalise();
            facing = MathStuff::rotateAboutAxis(turned.direction, axis, -30.0f);
        }
        float x = -1;
        float y = -1;
        view.getScreenPos(V(0, 0, 50) + facing * 20.0f, x, y);
        EXPECT_NEAR(x, 50, 0.01);
        EXPECT_NEAR(y, 50, 0.01);
    }
}

TEST(GameView, ScreenPositionsAreInPercentOfTheScreenFromTheTop) {
    // The view box is the right half of the window.
    Scene scene({{"GAME_VIEW_BOX", "50,0,50,100"}});
    Tarvel::GameView& view = *scene.view;
    EXPECT_EQ(view.getViewBox(), (Game::ViewBox{400, 0, 400, 600}));

    float x = -1;
    float y = -1;
    view.getScreenPos(V(0, 0, 0), x, y);
    EXPECT_NEAR(x, 75, 0.01);
    EXPECT_NEAR(y, 50, 0.01);

    // The world point that lands on window pixel (0, 0), the lower left corner.
    view.useGameProjection();
    GLdouble model[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble wx = 0, wy = 0, wz = 0;
    ASSERT_TRUE(gluUnProject(0, 0, 0.5, model, projection, viewport, &wx, &wy, &wz));
    view.getScreenPos(V(float(wx), float(wy), float(wz)), x, y);
    EXPECT_NEAR(x, 0, 0.01);
    EXPECT_NEAR(y, 100, 0.01);

    // The cannon and its barrel tip, raised and pushed forward along the barrel.
    float px = -1, py = -1, bx = -1, by = -1;
    view.getPlayerScreenPos(px, py);
    view.getBarrelScreenPos(bx, by);
    view.getScreenPos(V(0, -8, 0), x, y);
    EXPECT_FLOAT_EQ(px, x);
    EXPECT_FLOAT_EQ(py, y);
    EXPECT_LT(by, py);
}

TEST(GameView, WorldPointsComeOnlyFromInsideTheViewBox) {
    Scene scene({{"GAME_VIEW_BOX", "50,0,50,100"}});
    Tarvel::GameView& view = *scene.view;
    const V untouched(7, 7, 7);
    for (int x : {399, 801}) {
        V out = untouched;
        EXPECT_FALSE(view.getWorldPoint(x, 300, out)) << x;
        EXPECT_TRUE(out == untouched);
    }
    V out = untouched;
    EXPECT_FALSE(view.getWorldPoint(600, 601, out));
    for (auto [x, y] : {std::pair{400, 0}, std::pair{800, 600}, std::pair{600, 300}}) {
        // The measurement leaves the projection in use as it found it.
        GLint before[4];
        GLint after[4];
        Render::ViewData small;
        small.x = 0;
        small.y = 0;
        small.width = 80;
        small.height = 60;
        scene.gl.controller.setViewData(small);
        glGetIntegerv(GL_VIEWPORT, before);
        ASSERT_TRUE(view.getWorldPoint(x, y, out)) << x << "," << y;
        glGetIntegerv(GL_VIEWPORT, after);
        EXPECT_TRUE(std::equal(before, before + 4, after));
        view.useGameProjection();
        EXPECT_TRUE(out == scene.gl.controller.getPickRay(x, y));
    }
}

TEST(GameView, DrawsTheInputAreasWhileItsControllerIsActive) {
    Scene scene({{"GAME_BACKGROUND", ""}});
    auto* area = new Input::ScreenArea("PAD", Geom::Rect<float>(0, 50, 25, 50));
    area->setAreaModel("area.tdm");
    area->setAreaMaterial("area");
    scene.input->getAreaController().addArea(area);
    ASSERT_TRUE(scene.gl.areas->init({"area.tdm"}, {"area"}));

    scene.render();
    EXPECT_EQ(scene.gl.rgb(100, 150), GameTest::GREY);
    scene.input->setActive(true);
    scene.render();
    EXPECT_EQ(scene.gl.rgb(100, 150), GameTest::ORANGE);
    EXPECT_EQ(scene.gl.rgb(100, 310), GameTest::BLACK);
    // The rest of the frame is drawn as before.
    EXPECT_EQ(scene.at(V(0, -9, 0)), GameTest::BLUE);
}

// Pixels of the top fifth of the window that pass the test.
int topInk(const std::function<bool(const unsigned char*)>& ink) {
    const int rows = GameGL::HEIGHT / 5;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(GameGL::WIDTH) * rows * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, GameGL::HEIGHT - rows, GameGL::WIDTH, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    int n = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        n += ink(&pixels[i]) ? 1 : 0;
    }
    return n;
}

// The score, the level being played and the life left are written over the game in their
// colours: a longer reading leaves more ink, an empty text none.
TEST(GameView, TheHUDWritesTheScoreTheLevelAndTheLife) {
    FontFTGL::FontManager fonts{"/usr/share/fonts/truetype/dejavu"};
    Tarvel::Globals::instance().fontManager = &fonts;
    struct Restore {
        ~Restore() {
            Tarvel::Globals::instance().fontManager = nullptr;
            Tarvel::Globals::VARS = {};
        }
    } restore;
    CFG::addConfig(TestSupport::dataPath("states/F/menu.cfg"));
    Scene scene({{"WORLD_LIFE", "7"},
                 {"HUD_FONT_WIDTH_PER", "4"},
                 {"HUD_FONT_HEIGHT_PER", "6"},
                 {"HUD_SCORE_TEXT", "[SCORE]"},
                 {"HUD_SCORE_COLOR", "FF00FFFF"},
                 {"HUD_SCORE_XPER", "5"},
                 {"HUD_SCORE_YPER", "10"},
                 {"HUD_LEVEL_TEXT", "L[LEVEL]"},
                 {"HUD_LEVEL_COLOR", "00FFFFFF"},
                 {"HUD_LEVEL_XPER", "40"},
                 {"HUD_LEVEL_YPER", "10"},
                 {"HUD_LIFE_TEXT", "[LIFE]/[MAX_LIFE]"},
                 {"HUD_LIFE_COLOR", "FFFF00FF"},
                 {"HUD_LIFE_XPER", "70"},
                 {"HUD_LIFE_YPER", "10"},
                 {"HIT_CUE_TEXT", "+[POINTS]"},
                 {"HIT_CUE_COLOR", "FF80C0FF"},
                 {"HIT_CUE_RISE_PER", "10"}});
    auto magenta = [](const unsigned char* p) { return p[0] > 200 && p[1] < 80 && p[2] > 200; };
    auto cyan = [](const unsigned char* p) { return p[0] < 80 && p[1] > 200 && p[2] > 200; };
    auto yellow = [](const unsigned char* p) { return p[0] > 200 && p[1] > 200 && p[2] < 80; };

    Tarvel::Globals::VARS.score = 1;
    scene.render();
    const int oneDigit = topInk(magenta);
    EXPECT_GT(oneDigit, 20);
    EXPECT_GT(topInk(cyan), 20) << "the level";
    const int lifeInk = topInk(yellow);
    EXPECT_GT(lifeInk, 20) << "the life";
    Tarvel::Globals::VARS.score = 88888;
    scene.render();
    EXPECT_GT(topInk(magenta), 3 * oneDigit) << "five digits";

    GameTest::setKeys({{"HUD_SCORE_TEXT", ""}});
    scene.render();
    EXPECT_EQ(topInk(magenta), 0) << "an empty text shows nothing";
    EXPECT_EQ(topInk(yellow), lifeInk) << "the other readings stay";

    // A badger's hit: "+2" in pink where the cow was, rising as it ages.
    scene.cow(V(-15, 10, 0), 1, 3);
    scene.badger(V(-15, 10, 1), 1, 1);
    scene.world->onUpdate(0);
    auto pink = [](const unsigned char* p) {
        return p[0] > 200 && p[1] > 90 && p[1] < 170 && p[2] > 150;
    };
    auto pinkHeight = [&] {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(GameGL::WIDTH) * GameGL::HEIGHT *
                                          4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, GameGL::WIDTH, GameGL::HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        double sum = 0;
        int n = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            if (pink(&pixels[i])) {
                sum += static_cast<double>(i / 4 / GameGL::WIDTH);
                ++n;
            }
        }
        return std::pair{n, n == 0 ? 0.0 : sum / n};
    };
    scene.render();
    const auto [ink, height] = pinkHeight();
    EXPECT_GT(ink, 20);
    const int cowY = scene.windowPos(V(-15, 10, 0)).second;
    EXPECT_NEAR(height, cowY, 40);
    scene.world->onUpdate(500);
    scene.render();
    // Half a second at 10 % of 600 pixels a second.
    EXPECT_NEAR(pinkHeight().second, height + 30, 6);
}

} // namespace
