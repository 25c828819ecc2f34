#pragma once

// The game's rendering services in a real window, for tests that draw or that need the view's
// projection: an 800 x 600 window, the render controller, a game manager that knows it, the
// model system over tests/data/game with the game's software programs, the game graphics, the
// screen-area renderer and the screen-image maker, all stored in Globals, and the game keys
// with the rendering keys.
//
// Every graphic has a flat colour of its own (see rgb below): cow red, badger green (its own
// material), cow explosion magenta (a texture), badger explosion cyan, cannon base blue and
// barrel yellow, ground grey. The HUD pictures: background navy, ammo white, box orange,
// crate purple, life white tinted by "LIFE_COLOR". For screen areas: the model "area.tdm"
// (two units across, so an area's half size scales it onto its rectangle) and the material
// "area" in orange.

#include "CFG/Global.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Screen.h"
#include "Game/GameManager.h"
#include "GameHelper/ScreenImageMaker.h"
#include "ModelSys/ModelSystemFacade.h"
#include "Render/OGL/Controller.h"
#include "rules/Globals.h"
#include "support/game/GameTestSupport.h"
#include "view/GameGraphics.h"
#include "view/ScreenAreaRenderer.h"
#include "view/ShaderProgramMaker.h"

#include "support/GLWindow.h"
#include "support/TempDir.h"
#include "support/Views.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace GameTest {

using Pixel = std::vector<unsigned char>;

// Colours of the fixture's graphics and pictures.
inline const Pixel RED{255, 0, 0}, GREEN{0, 255, 0}, MAGENTA{255, 0, 255}, CYAN{0, 255, 255},
    BLUE{0, 0, 255}, YELLOW{255, 255, 0}, GREY{128, 128, 128}, NAVY{0, 0, 128},
    WHITE{255, 255, 255}, ORANGE{255, 128, 0}, PURPLE{128, 0, 255}, BLACK{0, 0, 0};

// The keys of the view, the graphics and the HUD. The camera stands at z = 50 looking down
// -z; the whole window is the view box and the input box.
inline const Keys& renderKeys() {
    static const Keys l_keys = {
        {"GAME_VIEW_BOX", "0,0,100,100"},
        {"GAME_INPUT_BOX", "0,0,100,100"},
        {"CAMERA", "TEST_CAMERA"},
        {"TEST_CAMERA_XYZ_FACE_UP", "0,0,50 0,0,-1 0,1,0"},
        {"CAMERA_FOLLOW_CANNON", "NO"},
        {"GAME_BACKGROUND", "background.NMIP.NCMP.tga"},
        {"GAME_BACKGROUND_ALLOW_BIGGER", "YES"},
        {"GAME_BACKGROUND_ALLOW_SMALLER", "YES"},
        {"IS_3D", "YES"},
        {"MIN_Z", "1"},
        {"MAX_Z", "500"},
        {"COW_MATERIAL", "cow"},
        {"COW_MODEL_NAME", "cow"},
        {"COW_MODEL_FILE", "game.pmf"},
        {"BADGER_MATERIAL", ""},
        {"BADGER_MODEL_NAME", "badger"},
        {"BADGER_MODEL_FILE", "game.pmf"},
        {"COW_EXPLODE_MATERIAL", "cowexp"},
        {"COW_EXPLODE_MODEL_NAME", "cowexp"},
        {"COW_EXPLODE_MODEL_FILE", "game.pmf"},
        {"BADGER_EXPLODE_MATERIAL", "badgerexp"},
        {"BADGER_EXPLODE_MODEL_NAME", "badgerexp"},
        {"BADGER_EXPLODE_MODEL_FILE", "game.pmf"},
        {"PLAYER_MATERIAL", ""},
        {"PLAYER_MODEL_NAME", "player"},
        {"PLAYER_MODEL_FILE", "game.pmf"},
        {"SCREEN_IMAGE_MATERIAL", ""},
        {"SCREEN_IMAGE_MODEL_NAME", "quad"},
        {"SCREEN_IMAGE_MODEL_FILE", "game.pmf"},
        {"GROUND_MATERIAL", "ground"},
        {"GROUND_MODEL_NAME", "ground"},
        {"GROUND_MODEL_FILE", "game.pmf"},
        {"GROUND_SCALE_XYZ", "200,40,1"},
        {"COWEXP_MESH_NAME", "cowexp.ball"},
        // Pictures fill their boxes: 4 % of the screen each, in rows 6 % apart.
        {"AMMO_IMAGE", "ammo.NMIP.NCMP.tga"},
        {"AMMO_IMAGE_BOX", "2,2,4,4"},
        {"AMMO_IMAGE_ALLOW_BIGGER", "YES"},
        {"AMMO_IMAGE_ALLOW_SMALLER", "YES"},
        {"AMMOBOX_IMAGE", "box.NMIP.NCMP.tga"},
        {"AMMOBOX_IMAGE_BOX", "0,0,4,4"},
        {"AMMOBOX_IMAGE_ALLOW_BIGGER", "YES"},
        {"AMMOBOX_IMAGE_ALLOW_SMALLER", "YES"},
        {"AMMOCRATE_IMAGE", "crate.NMIP.NCMP.tga"},
        {"AMMOCRATE_IMAGE_BOX", "0,0,4,4"},
        {"AMMOCRATE_IMAGE_ALLOW_BIGGER", "YES"},
        {"AMMOCRATE_IMAGE_ALLOW_SMALLER", "YES"},
        {"AMMO_HUD_ROWS", "3"},
        {"AMMO_HUD_COLS", "10"},
        {"AMMO_HUD_ROW_HEIGHT_PER", "6"},
        {"AMMO_HUD_COL_WIDTH_PER", "5"},
        {"AMMO_HUD_ROW_OFFSET_PER", "2"},
        {"LIFE_IMAGE", "life.NMIP.NCMP.tga"},
        {"LIFE_IMAGE_BOX", "80,2,10,10"},
        {"LIFE_IMAGE_ALLOW_BIGGER", "YES"},
        {"LIFE_IMAGE_ALLOW_SMALLER", "YES"},
        {"LIFE_COLOR", "00FF00FF"},
        {"DEAD_COLOR", "FF0000FF"},
        {"EMPTY_FLASH_COLOR", "FF0000FF"},
    };
    return l_keys;
}

// The services of the running game, as the init state builds them, in a real window. Keys
// the test changes are applied over the game and rendering keys before anything is built.
class GameGL {
public:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 600;

    // A braced list of pairs, or none.
    explicit GameGL(std::initializer_list<Keys::value_type> changes = {}) : GameGL(Keys(changes)) {}
    explicit GameGL(const Keys& changes)
        : window(WIDTH, HEIGHT), controller(initialView()), manager(nullptr, nullptr) {
        useGameKeys(renderKeys());
        setKeys(changes);
        controller.init();
        manager.setRenderController(&controller);
        Tarvel::Globals& globals = Tarvel::Globals::instance();
        globals.gameManager = &manager;
        facade = std::make_unique<ModelSys::ModelSystemFacade>(
            TestSupport::dataPath("game"), TestSupport::dataPath("game/materials.cfg"), &controller,
            new Tarvel::ShaderProgramMaker);
        globals.modelSystem = facade.get();
        graphics = std::make_unique<Tarvel::GameGraphics>();
        graphics->init();
        globals.gameGraphics = graphics.get();
        areas = std::make_unique<Tarvel::ScreenAreaRenderer>();
        globals.screenAreaRenderer = areas.get();
        images = std::make_unique<GameHelper::ScreenImageMaker>(
            &manager, facade.get(), graphics->get(Tarvel::GameGraphics::SCREEN_IMAGE).first);
        globals.screenImageMaker = images.get();
        resize(WIDTH, HEIGHT);
    }

    ~GameGL() {
        Tarvel::Globals& globals = Tarvel::Globals::instance();
        globals.screenImageMaker = nullptr;
        globals.screenAreaRenderer = nullptr;
        globals.gameGraphics = nullptr;
        globals.modelSystem = nullptr;
        globals.gameManager = nullptr;
    }

    GameGL(const GameGL&) = delete;
    GameGL& operator=(const GameGL&) = delete;

    // As the window application reports a new size: the view manager and every screen watcher
    // hear of it.
    void resize(int width, int height) {
        EVT::Event_Screen screen(EVT::ET_SCREEN, width, height);
        manager.handleEvent(&screen);
    }

    // Black, and the depth buffer cleared, as at the start of a frame.
    void clear() {
        glClearColor(0, 0, 0, 1);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // The colour at window pixel (x, y), y from the bottom.
    Pixel rgb(int x, int y) const {
        Pixel p = window.pixel(x, y);
        p.resize(3);
        return p;
    }

    // The projection the game starts with: a 45 degree field of view over the window.
    static Render::ViewData initialView() {
        return TestSupport::perspectiveView(WIDTH, HEIGHT, 45.0f, 500.0f);
    }

    TestSupport::GLWindow window;
    OGL::Controller controller;
    Game::GameManager manager;
    // Declared before what draws with it, so it goes last.
    std::unique_ptr<ModelSys::ModelSystemFacade> facade;
    std::unique_ptr<Tarvel::GameGraphics> graphics;
    std::unique_ptr<Tarvel::ScreenAreaRenderer> areas;
    std::unique_ptr<GameHelper::ScreenImageMaker> images;
};

} // namespace GameTest
