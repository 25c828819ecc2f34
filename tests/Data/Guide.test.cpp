// The recipes of docs/making-a-game.md, with their files under tests/data/guide/<recipe>/,
// read the way the game reads them: the shipped tarvel.cfg with the recipe's extra file after
// it, and the recipe's models, materials, sounds and layouts copied into a data folder.

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/EventWithString.h"
#include "EVT/Event_InputController.h"
#include "EVT/Event_Joypad.h"
#include "EVT/Event_Key.h"
#include "EVT/Event_Mouse.h"
#include "Game/SoundManager.h"
#include "GameHelper/RenderHelper.h"
#include "Input/InputController.h"
#include "Media/OGGFile.h"
#include "Media/WAVFile.h"
#include "ModelSys/Model.h"
#include "ModelSys/ModelIterator.h"
#include "ModelSys/ModelSystemFacade.h"
#include "RNG/RandUniversal.h"
#include "Render/OGL/Controller.h"
#include "SAL/salController.h"
#include "profile/Settings.h"
#include "rules/CowCreator.h"
#include "rules/GameSound.h"
#include "rules/Globals.h"
#include "rules/I_CowPosMaker.h"
#include "rules/MyEventType.h"
#include "rules/RuleKeys.h"
#include "view/GameGraphics.h"
#include "view/ShaderProgramMaker.h"

#include "Input/InputTestSupport.h"
#include "support/ErrorCapture.h"
#include "support/GLWindow.h"
#include "support/SoundCapture.h"
#include "support/TempDir.h"
#include "support/Views.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using Pixel = std::vector<unsigned char>;

std::string shipped(const std::string& path) {
    return TestSupport::dataPath("../../data/" + path);
}

std::string guide(const std::string& path) {
    return TestSupport::dataPath("guide/" + path);
}

// The global configuration as a run with the extra file on its command line has it.
void readConfiguration(const std::string& gameFile, const std::string& extraFile) {
    ASSERT_TRUE(CFG::setConfig(gameFile));
    ASSERT_TRUE(CFG::addConfig(extraFile));
}

// A game maker's data folder: the shipped one with the recipe's folders (models/, sounds/,
// ...) copied over it. It is the working folder while it lives, as the game makes it.
class DataFolder {
public:
    explicit DataFolder(const std::string& recipe) : m_before(fs::current_path()) {
        fs::copy(shipped(""), m_dir.path(), fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(guide(recipe))) {
            if (entry.is_directory()) {
                fs::copy(entry.path(), m_dir.path() + "/" + entry.path().filename().string(),
                         fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            }
        }
        fs::current_path(m_dir.path());
    }
    ~DataFolder() { fs::current_path(m_before); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    TestSupport::TempDir m_dir;
    fs::path m_before;
};

class FixedPos : public Tarvel::I_CowPosMaker {
public:
    MathStuff::Vector3<float> getCowPos(float) const override { return {0, 60, -150}; }
};

// The cows the game sends in each of the first levels, in the style being played.
std::vector<int> cowsPerLevel(int levels) {
    FixedPos pos;
    RNG::RandUniversal random;
    std::vector<int> cows;
    for (int level = 0; level < levels; ++level) {
        const Tarvel::CowCreator creator(level, {0, 0, 0}, &pos, &random);
        cows.push_back(creator.getTotalCows());
    }
    return cows;
}

// Levels 0 to 8: the six lists, then three levels of the next round.
TEST(Guide, AHerdTableInAnExtraFileSetsTheCowsOfEveryLevel) {
    readConfiguration(shipped("tarvel.cfg"), guide("herds/herds.cfg"));
    EXPECT_EQ(Tarvel::RuleKeys::checkConfiguration(), "");
    const struct {
        const char* style;
        std::vector<int> cows;
    } cases[] = {
        {"Classic", {8, 10, 12, 14, 16, 18, 20, 34, 48}},
        {"Stampede", {18, 21, 24, 27, 30, 33, 34, 53, 72}},
        {"HEADTRACKER", {8, 10, 12, 14, 16, 18, 20, 34, 48}},
    };
    for (const auto& c : cases) {
        Tarvel::Settings::instance().setGameStyle(c.style);
        EXPECT_EQ(cowsPerLevel(9), c.cows) << c.style;
    }
}

// The options menu offers the new style; choosing it, or any other, reads that style's
// values, and the styles that were there keep theirs.
TEST(Guide, ANewGameStyleIsOfferedAndChoosesItsOwnValues) {
    readConfiguration(shipped("tarvel.cfg"), guide("style/style.cfg"));
    Tarvel::Settings& settings = Tarvel::Settings::instance();
    const Tarvel::Settings::Choices styles = settings.getGameStyles();
    EXPECT_EQ(styles.current, 0);
    EXPECT_EQ(styles.ids, (Names{"Classic", "Stampede", "HEADTRACKER", "Gentle"}));
    EXPECT_EQ(Tarvel::RuleKeys::checkConfiguration(), "");

    const struct {
        const char* style;
        Names values; // COW_MIN_SPEED, COW_MAX_SPEED, PLAYER_START_AMMO, EXTRA_COWS_MULT
        std::vector<int> cows;
    } cases[] = {
        {"Gentle", {"6", "9", "20", "1"}, {5, 6, 7, 8, 9, 9, 14, 19, 24, 29}},
        {"Classic", {"10", "15", "12", "3"}, {9, 12, 15, 18, 21, 21, 36, 51, 66, 81}},
        {"Stampede", {"14", "20", "12", "4"}, {18, 22, 26, 30, 34, 34, 54, 74, 94, 114}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        settings.setGameStyle(c.style);
        EXPECT_EQ((Names{CFG::get("COW_MIN_SPEED"), CFG::get("COW_MAX_SPEED"),
                         CFG::get("PLAYER_START_AMMO"), CFG::get("EXTRA_COWS_MULT")}),
                  c.values);
        EXPECT_EQ(cowsPerLevel(10), c.cows);
    }
}

// The names of a model's parts, in drawing order.
Names partNames(ModelSys::Model& model) {
    Names names;
    auto it = model.getIterator();
    for (it->first(); !it->isDone(); it->next()) {
        names.push_back(it->currentItem()->getName());
    }
    return names;
}

// The sheep (hand-written PMF) and the hay bale (OBJ and MTL through a definition file, with
// a material file and a picture) stand in for the cow and the badger, and the badger's
// explosion takes a material of materials.cfg. Drawn flat, each shows its own colours.
TEST(Guide, ReplacedModelsAreDrawnInTheirMaterialsAndTexture) {
    DataFolder data("model");
    readConfiguration("tarvel.cfg", guide("model/model.cfg"));
    constexpr int WIDTH = 800;
    constexpr int HEIGHT = 600;
    TestSupport::GLWindow window(WIDTH, HEIGHT);
    OGL::Controller controller(TestSupport::perspectiveView(WIDTH, HEIGHT, 45.0f, 500.0f));
    controller.init();
    const TestSupport::ErrorCapture errors;
    ModelSys::ModelSystemFacade facade(CFG::get("MODEL_LOAD_DIR"), CFG::get("MATERIALS_CFG"),
                                       &controller, new Tarvel::ShaderProgramMaker);
    Tarvel::Globals::instance().modelSystem = &facade;
    Tarvel::GameGraphics graphics;
    graphics.init();
    EXPECT_EQ(errors.text(), "") << "every file loads in full";

    using Tarvel::GameGraphics;
    ModelSys::Model* sheep = graphics.get(GameGraphics::COW).first;
    ModelSys::Model* bale = graphics.get(GameGraphics::BADGER).first;
    const ModelSys::ModelMatPair burst = graphics.get(GameGraphics::BADGER_EXPLODE);
    ASSERT_NE(sheep, nullptr);
    ASSERT_NE(bale, nullptr);
    ASSERT_NE(burst.second, nullptr);
    EXPECT_EQ(partNames(*sheep), (Names{"sheep.legs", "sheep.body", "sheep.head", "sheep.back"}));
    EXPECT_EQ(partNames(*bale), (Names{"hay_bale.straw", "hay_bale.twine"}));
    EXPECT_EQ(burst.second, facade.getMaterial("STRAW_BURST"));

    GameHelper::RenderHelper(&controller).set2D(WIDTH, HEIGHT);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    MathStuff::Orientation<float> at;
    at.scale = {100, 100, 1};
    at.position = {200, 300, 0};
    sheep->display(controller.getRenderQueue(), at, nullptr);
    at.position = {600, 300, 0};
    bale->display(controller.getRenderQueue(), at, nullptr);
    // The burst faces away like a badger: turned round to face the view.
    at.position = {400, 500, 0};
    at.scale = {50, 50, 1};
    at.direction = {0, 0, -1};
    burst.first->display(controller.getRenderQueue(), at, burst.second);

    auto rgb = [&window](int x, int y) {
        Pixel p = window.pixel(x, y);
        p.resize(3);
        return p;
    };
    const Pixel wool{0xF2, 0xEE, 0xE0}, face{0x3A, 0x30, 0x30}, twine{204, 25, 25},
        straw{0xE8, 0xC8, 0x50}, none{0, 0, 0};
    EXPECT_EQ(rgb(200, 300), wool);
    EXPECT_EQ(rgb(310, 330), face); // head
    EXPECT_EQ(rgb(143, 200), face); // hind leg
    EXPECT_EQ(rgb(200, 420), none); // above the back
    EXPECT_EQ(rgb(640, 300), twine);
    EXPECT_EQ(rgb(400, 500), straw);
    // The bale's straw is the picture: two yellows, whichever the pixel shows.
    const Pixel hay = rgb(600, 300);
    EXPECT_GE(hay[0], 0xC8);
    EXPECT_GT(hay[0], hay[1]);
    EXPECT_GT(hay[1], hay[2]);
    EXPECT_LE(hay[2], 0x50);
    Tarvel::Globals::instance().modelSystem = nullptr;
}

// Through the real sound device, recorded: the cannon's shot plays the horn (C5) and the game
// music is the barn dance (E4 and G4 in turn).
TEST(Guide, NewSoundsPlayForTheGamesEffectAndMusic) {
    TestSupport::SoundCapture capture;
    DataFolder data("sound");
    readConfiguration("tarvel.cfg", guide("sound/sound.cfg"));

    Media::WAVFile honk("sounds/honk.wav");
    ASSERT_TRUE(honk.load());
    EXPECT_EQ(honk.getNumChannels(), 1);
    EXPECT_EQ(honk.getRate(), 22050);
    EXPECT_EQ(honk.getBitsPerSample(), 16);
    Media::OGGFile music("sounds/barn_dance.ogg");
    ASSERT_TRUE(music.load());
    EXPECT_EQ(music.getRate(), 22050);
    EXPECT_NEAR(static_cast<double>(music.getData().size()) / (2 * 22050), 2.0, 0.01)
        << "two seconds of 16-bit mono";

    auto controller = std::make_unique<SAL::salController>();
    std::unique_ptr<Game::SoundManager> sounds;
    {
        const TestSupport::ErrorCapture errors;
        sounds = std::make_unique<Game::SoundManager>(controller.get(), CFG::get("SOUNDS_CFG"));
        EXPECT_EQ(errors.text().find("WARNING"), std::string::npos) << errors.text();
    }
    sounds->setEffects(true);
    Tarvel::playGameSound("SHOOT");
    EVT::EventWithString game(EVT::ET_MUSIC, "GAME_MUSIC");
    EVT::EventBus::instance().raiseEvent(&game, false);
    TestSupport::sleepSeconds(1.2);
    sounds.reset();
    controller.reset();

    const TestSupport::CapturedSound recording = capture.read();
    ASSERT_GT(recording.seconds(), 1.0);
    EXPECT_GT(recording.level(523.25, 0.0, 0.5), 0.1);
    EXPECT_GT(recording.level(329.63, 0.0, 1.0), 0.03);
    EXPECT_GT(recording.level(392.0, 0.0, 1.0), 0.03);
    EXPECT_LT(recording.level(523.25, 0.7, 1.0), 0.01) << "the horn is over";
}

// Input as the devices deliver it, and the time that passes after it.
struct Step {
    std::function<void(Input::InputController&)> input;
    long waitMs;
};

void key(Input::InputController& c, char code, bool down) {
    EVT::Event_Key event(EVT::ET_KEY, code, down, 0);
    c.onInput(&event);
}

void pad(Input::InputController& c, int x, int button) {
    bool buttons[4] = {false, false, false, false};
    if (button > 0) {
        buttons[button - 1] = true;
    }
    EVT::Event_Joypad event(EVT::ET_JOYPAD, 0, x, 0, buttons);
    c.onInput(&event);
}

// The layout named by GAME_INPUT_CFG loads without a complaint and binds what it says:
// presses and releases, a repeat while a key is held, a hold on a joypad button.
TEST(Guide, ANewInputLayoutBindsItsKeysButtonsAndJoypad) {
    const fs::path before = fs::current_path();
    fs::current_path(guide("input"));
    readConfiguration(shipped("tarvel.cfg"), "input.cfg");
    InputTest::FakeRenderer renderer;
    Input::InputController controller("unnamed", &renderer);
    {
        const TestSupport::ErrorCapture errors;
        ASSERT_TRUE(controller.init(CFG::get("GAME_INPUT_CFG"), nullptr))
            << controller.getProblem();
        EXPECT_EQ(errors.text(), "");
    }
    EXPECT_EQ(controller.getName(), "GAME");
    EVT::Event_InputController choose(EVT::ET_INPUT_CONTROLLER, "GAME", 1);
    EVT::EventBus::instance().raiseEvent(&choose, false);
    ASSERT_TRUE(controller.isActive());

    const auto down = [](char code) {
        return [code](Input::InputController& c) { key(c, code, true); };
    };
    const auto up = [](char code) {
        return [code](Input::InputController& c) { key(c, code, false); };
    };
    const auto padDown = [](int x, int button) {
        return [x, button](Input::InputController& c) { pad(c, x, button); };
    };
    const auto rightClick = [](bool pressed) {
        return [pressed](Input::InputController& c) {
            EVT::Event_Mouse event(EVT::ET_MOUSE, 150, 100, EVT::Event_Mouse::BUTTON_RIGHT,
                                   pressed);
            c.onInput(&event);
        };
    };
    const struct {
        const char* what;
        std::vector<Step> steps;
        Names events;
    } cases[] = {
        {"j", {{down('j'), 100}, {up('j'), 100}}, {"START_TURN_CCW", "STOP_TURN_CCW"}},
        {"l", {{down('l'), 100}, {up('l'), 100}}, {"START_TURN_CW", "STOP_TURN_CW"}},
        {"k held", {{down('k'), 450}, {up('k'), 500}}, {"FIRE", "FIRE", "FIRE"}},
        {"Escape",
         {{down(EVT::Event_Key::KEY_ESC), 50}, {up(EVT::Event_Key::KEY_ESC), 50}},
         {"PAUSE"}},
        {"right button", {{rightClick(true), 50}, {rightClick(false), 50}}, {"FIRE"}},
        {"pad left",
         {{padDown(-1, 0), 100}, {padDown(0, 0), 100}},
         {"START_TURN_CCW", "STOP_TURN_CCW"}},
        {"pad 1 held",
         {{padDown(0, 1), 950}, {padDown(0, 0), 500}},
         {"FIRE", "FIRE", "FIRE", "FIRE"}},
        {"pad 4", {{padDown(0, 4), 50}, {padDown(0, 0), 50}}, {"PAUSE"}},
    };
    InputTest::ActionLog log({EVT::ET_PAUSE, Tarvel::ET_FIRE, Tarvel::ET_START_TURN_CW,
                              Tarvel::ET_START_TURN_CCW, Tarvel::ET_STOP_TURN_CW,
                              Tarvel::ET_STOP_TURN_CCW});
    for (const auto& c : cases) {
        for (const Step& step : c.steps) {
            step.input(controller);
            for (long t = 0; t < step.waitMs; t += 10) {
                controller.onUpdate(10);
            }
        }
        Names seen;
        for (const std::string& event : log.take()) {
            seen.push_back(event.substr(0, event.find(':')));
        }
        EXPECT_EQ(seen, c.events) << c.what;
    }
    fs::current_path(before);
}

} // namespace
