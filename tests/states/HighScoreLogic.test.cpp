#include "states/HighScoreLogic.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/EventWithString.h"
#include "EVT/Event_Char.h"
#include "EVT/Event_Key.h"
#include "Game/LogicController.h"
#include "profile/Settings.h"
#include "rules/Globals.h"

#include "support/game/GameGLFixture.h"
#include "support/game/LogicStateTestSupport.h"
#include "support/game/RecordingFonts.h"

#include "support/TempDir.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using GameTest::Drawn;
using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr unsigned int WHITE = 0xFFFFFFFF;
constexpr unsigned int BLUE = 0x0000FFFF;
constexpr unsigned int GREY = 0x808080FF;

// On 800 x 600: the table's columns at 10, 30, 60, 70 and 80 %, its headings 20 % from the
// top and a row every 8 %; the game's entry blue, the others white.
const GameTest::Keys SCORE_KEYS = {
    {"MENU_FONT_NAME", "DejaVuSans.ttf"},
    {"MENU_FONT_SIZES", ""},
    {"MENU_FONT_WIDTH_PER", "3"},
    {"MENU_FONT_HEIGHT_PER", "5"},
    {"MENU_ROW_GAP", "4"},
    {"MENU_FONT_TEXTURE", ""},
    {"MENU_ITEM_COLOR", "00FF00FF"},
    {"MENU_SELECTED_ITEM_COLOR", "FF0000FF"},
    {"MENU_INPUT_CFG", TestSupport::dataPath("scores/menu.cfg")},
    {"MENU_INPUT_BOX", "0,0,100,100"},
    {"MENU_TITLE_X_PER", "5"},
    {"MENU_TITLE_Y_PER", "5"},
    {"MENU_X_PER", "10"},
    {"MENU_Y_PER", "12"},
    {"MENU_OPTION_X_PER", "60"},
    {"MENU_SELECT_PREFIX", ""},
    {"MENU_SELECT_POSTFIX", ""},
    {"MENU_ITEM_PREFIX", ""},
    {"MENU_ITEM_POSTFIX", ""},
    {"MENU_CAMERA_XYZ_FACE_UP", "0,0,0 0,0,-1 0,1,0"},
    {"MENU_ITEMS_WRAP", "NO"},
    {"MENU_OPTIONS_WRAP", "YES"},
    {"HIGH_SCORES_TITLE", "Best games"},
    {"HIGH_SCORES_BACK", "Back"},
    {"HIGH_SCORES_FONT_WIDTH_PER", "2"},
    {"HIGH_SCORES_FONT_HEIGHT_PER", "4"},
    {"HIGH_SCORES_HEADINGS", "No., Name, Score, Level, Date"},
    {"HIGH_SCORES_HEADINGS_COLOR", "808080FF"},
    {"HIGH_SCORES_COLOR", "FFFFFFFF"},
    {"HIGH_SCORES_NEW_COLOR", "0000FFFF"},
    {"HIGH_SCORES_COLUMNS_XPER", "10, 30, 60, 70, 80"},
    {"HIGH_SCORES_TOP_YPER", "20"},
    {"HIGH_SCORES_ROW_YPER", "8"},
    {"HIGH_SCORES_EMPTY_TEXT", "Nothing yet"},
    {"HIGH_SCORES_NO_NAME", "Anon"},
    {"HIGH_SCORES_EARLIER_NAME", "Before"},
    {"HIGH_SCORE_ENTRY_TITLE", "High score [SCORE]"},
    {"HIGH_SCORE_ENTRY_NAME", "Name"},
    {"HIGH_SCORE_ENTRY_CURSOR", "_"},
    {"HIGH_SCORE_ENTRY_LETTER", "Letter"},
    {"HIGH_SCORE_LETTERS", "ABC"},
    {"HIGH_SCORE_ENTRY_ADD", "Add"},
    {"HIGH_SCORE_ENTRY_RUB_OUT", "Rub out"},
    {"HIGH_SCORE_ENTRY_DONE", "Done"},
    {"HIGH_SCORE_ENTRY_HINT", "Type"},
    {"HIGH_SCORE_ENTRY_HINT_COLOR", "FFFFFFFF"},
    {"HIGH_SCORE_ENTRY_HINT_XPER", "10"},
    {"HIGH_SCORE_ENTRY_HINT_YPER", "90"},
};

// Places of the naming page's items.
enum { NAME = 0, LETTER = 1, ADD = 2, RUB_OUT = 3, DONE = 4 };

void raise(EVT::I_Event& event) {
    EVT::EventBus::instance().raiseEvent(&event, false);
}

// A key stroke as the window delivers it: pressed, an update, released.
void key(char code, int modifiers = 0) {
    EVT::Event_Key press(EVT::ET_KEY, code, true, modifiers);
    raise(press);
    StateTest::update();
    EVT::Event_Key release(EVT::ET_KEY, code, false, modifiers);
    raise(release);
}

// What a key stroke gives: the key's events (key 0: none, as for a letter no key of the layout
// has) and the character it types (0: none).
struct Stroke {
    int key;
    int modifiers;
    char32_t typed;
};

// A key that types nothing.
Stroke control(int code) {
    return {code, 0, 0};
}

// The strokes that type the text: an ASCII letter or digit from its key (shift for a capital),
// anything else from no key the window knows.
std::vector<Stroke> typing(const std::u32string& text) {
    std::vector<Stroke> strokes;
    for (const char32_t c : text) {
        if (c >= 'A' && c <= 'Z') {
            strokes.push_back({static_cast<int>(c - 'A' + 'a'), EVT::Event_Key::MOD_SHIFT, c});
        } else {
            strokes.push_back({c < 0x80 ? static_cast<int>(c) : 0, 0, c});
        }
    }
    return strokes;
}

// As the window delivers them: the key pressed and its character, an update, the key released.
void strike(const std::vector<Stroke>& strokes) {
    for (const Stroke& s : strokes) {
        if (s.key != 0) {
            EVT::Event_Key press(EVT::ET_KEY, static_cast<char>(s.key), true, s.modifiers);
            raise(press);
        }
        if (s.typed != 0) {
            EVT::Event_Char typed(EVT::ET_CHAR, s.typed);
            raise(typed);
        }
        StateTest::update();
        if (s.key != 0) {
            EVT::Event_Key release(EVT::ET_KEY, static_cast<char>(s.key), false, s.modifiers);
            raise(release);
        }
    }
}

std::vector<Stroke> operator+(std::vector<Stroke> a, const std::vector<Stroke>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A menu event as the mouse or the joypad raises it; item -1 for none.
void menuEvent(int type, int item = -1) {
    EVT::EventWithString event(type, item < 0 ? std::string() : std::to_string(item));
    raise(event);
}

// The high scores in a real window between a stand-in "MENUS", which goes to them with the
// code it is given ("SCORES" from its item, "DONE" as a game's end does), and back.
class ScoresScene {
public:
    ScoresScene() : gl(SCORE_KEYS) {
        Tarvel::Globals::instance().fontManager = &fonts;
        logic.add("MENUS", menus, {{"SCORES", "SCORES"}, {"DONE", "SCORES"}});
        logic.add("SCORES", new Tarvel::HighScoreLogic(&gl.manager, "SCORES"), {{"DONE", "MENUS"}});
        gl.manager.setLogicController(&logic);
        StateTest::update();
    }
    ~ScoresScene() {
        gl.manager.setLogicController(nullptr);
        Tarvel::Globals::instance().fontManager = nullptr;
    }

    // A game ends with the score: the game state records it, then the scores follow.
    void endGame(int score, int level) {
        Tarvel::Settings::instance().recordGame(score, level);
        enter("DONE");
    }
    void enter(const std::string& code) {
        menus->exitCode = code;
        StateTest::update();
    }
    bool inMenus() const { return menus->entries.size() > menusEntered; }

    std::vector<Drawn> frame() {
        fonts.drawn.clear();
        gl.clear();
        EVT::EventBus::instance().raiseEvent(EVT::ET_RENDER, false);
        return fonts.drawn;
    }

    // The table's texts of the last frame in the colour.
    std::vector<Drawn> tableTexts(const std::vector<Drawn>& drawn, unsigned int rgba) const {
        std::vector<Drawn> out;
        for (const Drawn& d : drawn) {
            if (d.rgba == rgba && d.text != "Type") {
                out.push_back(d);
            }
        }
        return out;
    }

    GameTest::GameGL gl;
    GameTest::RecordingFonts fonts;
    StateTest::FakeState* menus = new StateTest::FakeState;
    std::size_t menusEntered = 1;
    Game::LogicController logic;
};

const std::vector<Tarvel::HighScores::Entry>& table() {
    return Tarvel::Settings::instance().getHighScores().entries();
}

// Typed names: letters of any script the font draws and digits (each once, though its key gives
// events too), space and backspace (one whole letter); Return or Escape confirms. Keys that type
// nothing else add nothing; a character the font cannot draw, or no letter, is not taken. The
// layout's own events for those keys (Return and Space select, Escape leaves) neither add
// letters nor leave the table that follows.
TEST(HighScoreLogic, AGameIsNamedWithTheKeyboard) {
    ScoresScene scene;
    using K = EVT::Event_Key;
    struct Case {
        std::vector<Stroke> keys;
        std::string name;
    };
    const Case cases[] = {
        {typing(U"aNn") + std::vector<Stroke>{control(K::KEY_BACKSPACE)} + typing(U" 7") +
             std::vector<Stroke>{control(K::KEY_RETURN)},
         "aN 7"},
        // The keypad's 3 with Num Lock on types a 3.
        {typing(U"q") + std::vector<Stroke>{{K::KEY_KP0 + 3, 0, U'3'}, {'-', 0, U'-'}} +
             std::vector<Stroke>{control(K::KEY_LEFT), control(K::KEY_ESC)},
         "q3"},
        {{control(K::KEY_RETURN)}, "Anon"},
        {typing(U"xyzxyzxyzxyzww") + std::vector<Stroke>{control(K::KEY_RETURN)}, "xyzxyzxyzxyz"},
        // 中 is not in the font; € is no letter.
        {typing(U"Élodie中€ü") + std::vector<Stroke>{control(K::KEY_BACKSPACE)} + typing(U"ö") +
             std::vector<Stroke>{control(K::KEY_RETURN)},
         "Élodieö"},
        {typing(U"éééééééééééééé") + std::vector<Stroke>{control(K::KEY_RETURN)}, "éééééééééééé"},
    };
    int score = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.endGame(score, 2);
        // An input layout may raise the type with a text; that types nothing.
        EVT::EventWithString fromLayout(EVT::ET_CHAR, "x");
        raise(fromLayout);
        strike(c.keys);
        StateTest::update();
        StateTest::update();
        EXPECT_FALSE(scene.inMenus()) << "the table stays after the name";
        EXPECT_EQ(table().front().name, c.name);
        EXPECT_EQ(table().front().score, score);

        // The table: the new entry on top in its own colour, with its level and date.
        const std::vector<Drawn> drawn = scene.frame();
        const std::vector<Drawn> blue = scene.tableTexts(drawn, BLUE);
        ASSERT_EQ(blue.size(), 5u);
        EXPECT_EQ(blue[0], (Drawn{"1.", 80, 432, BLUE}));
        EXPECT_EQ(blue[1].text, c.name);
        EXPECT_EQ(blue[2].text, std::to_string(score));
        EXPECT_EQ(blue[3].text, "2");
        EXPECT_EQ(blue[4].text, Tarvel::HighScores::today());
        EXPECT_EQ(scene.tableTexts(drawn, WHITE).size(), 5 * (table().size() - 1));
        EXPECT_EQ(scene.tableTexts(drawn, GREY).size(), 5u) << "the headings";

        // Back (the table's only item) leaves for the menus.
        key(K::KEY_RETURN);
        StateTest::update();
        ASSERT_TRUE(scene.inMenus());
        scene.menusEntered = scene.menus->entries.size();
        EXPECT_TRUE(scene.frame().empty()) << "nothing is left on the screen";
        score += 10;
    }
}

// With a mouse or a joypad the name is picked: step the letter, add it, rub out, done.
TEST(HighScoreLogic, AGameIsNamedWithMenuEvents) {
    ScoresScene scene;
    scene.endGame(40, 1);
    menuEvent(EVT::ET_MENU_NEXT_OPTION, LETTER);
    menuEvent(EVT::ET_MENU_NEXT_OPTION, LETTER);
    menuEvent(EVT::ET_MENU_SELECT_ITEM, ADD);
    menuEvent(EVT::ET_MENU_PREV_OPTION, LETTER);
    menuEvent(EVT::ET_MENU_SELECT_ITEM, ADD);
    menuEvent(EVT::ET_MENU_SELECT_ITEM, RUB_OUT);
    // The joypad's way: down to Add, button 1; the letters wrap from C to A.
    menuEvent(EVT::ET_MENU_SELECT_ITEM, LETTER);
    menuEvent(EVT::ET_MENU_SELECT_ITEM, LETTER);
    menuEvent(EVT::ET_MENU_NEXT_ITEM);
    menuEvent(EVT::ET_MENU_SELECT);
    // The name so far is the first item's value, as the page shows it.
    std::vector<Drawn> drawn = scene.frame();
    EXPECT_NE(
        std::find_if(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.text == "CA_"; }),
        drawn.end());
    menuEvent(EVT::ET_MENU_SELECT_ITEM, DONE);
    StateTest::update();
    EXPECT_EQ(table().front().name, "CA");

    drawn = scene.frame();
    const std::vector<Drawn> blue = scene.tableTexts(drawn, BLUE);
    ASSERT_EQ(blue.size(), 5u);
    EXPECT_EQ(blue[1].text, "CA");
    // The row shows on the screen in its colour: 20 % + 8 % from the top is 432 from the bottom.
    std::vector<unsigned char> pixels(800 * 40 * 4);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 425, 800, 40, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int bluePixels = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        bluePixels += pixels[i + 2] > 200 && pixels[i] < 60 && pixels[i + 1] < 60 ? 1 : 0;
    }
    EXPECT_GT(bluePixels, 50);

    // The joypad's button 2 (page exit) leaves.
    menuEvent(EVT::ET_MENU_EXIT);
    StateTest::update();
    EXPECT_TRUE(scene.inMenus());
}

// From the menus: the table without a highlight, odd names drawn safely (the letters the font
// has as they are, anything else '?'); a game that did not enter shows the table at once.
TEST(HighScoreLogic, TheTableFromTheMenusShowsEveryEntry) {
    ScoresScene scene;
    scene.enter("SCORES");
    std::vector<Drawn> drawn = scene.frame();
    const std::vector<Drawn> white = scene.tableTexts(drawn, WHITE);
    ASSERT_EQ(white.size(), 1u);
    EXPECT_EQ(white[0], (Drawn{"Nothing yet", 240, 432, WHITE}));
    menuEvent(EVT::ET_MENU_EXIT);
    StateTest::update();
    ASSERT_TRUE(scene.inMenus());
    scene.menusEntered = scene.menus->entries.size();

    Tarvel::Settings& settings = Tarvel::Settings::instance();
    settings.recordGame(30, 1);
    settings.setHighScoreName(settings.takeRecordedGame(), "two\nlines\xc3\xa9\xe4\xb8\xad");
    settings.recordGame(50, 4);
    settings.takeRecordedGame();
    scene.enter("SCORES");
    drawn = scene.frame();
    EXPECT_TRUE(scene.tableTexts(drawn, BLUE).empty());
    std::vector<std::string> texts;
    for (const Drawn& d : scene.tableTexts(drawn, WHITE)) {
        texts.push_back(d.text);
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"1.", "Anon", "50", "4", Tarvel::HighScores::today(), "2.",
                                        "two?linesé?", "30", "1", Tarvel::HighScores::today()}));
    menuEvent(EVT::ET_MENU_SELECT_ITEM, 0);
    StateTest::update();
    ASSERT_TRUE(scene.inMenus());
    scene.menusEntered = scene.menus->entries.size();

    // A game of no score enters nothing: the table shows, with nothing to name.
    scene.endGame(0, 1);
    EXPECT_EQ(scene.tableTexts(scene.frame(), WHITE).size(), 10u);
    EXPECT_TRUE(scene.tableTexts(scene.frame(), BLUE).empty());
}

// The picker's letters are the configured text's UTF-8 characters that the font draws; Rub out
// takes a whole letter off.
TEST(HighScoreLogic, ThePickerOffersEveryLetterTheFontDraws) {
    ScoresScene scene;
    // 中 is not in the font; 0xFF starts no character.
    CFG::getDefaultOverrides()->add("HIGH_SCORE_LETTERS", "É中\xffß");
    scene.endGame(40, 1);
    menuEvent(EVT::ET_MENU_SELECT_ITEM, ADD);
    menuEvent(EVT::ET_MENU_NEXT_OPTION, LETTER);
    menuEvent(EVT::ET_MENU_SELECT_ITEM, ADD);
    menuEvent(EVT::ET_MENU_SELECT_ITEM, ADD);
    menuEvent(EVT::ET_MENU_SELECT_ITEM, RUB_OUT);
    menuEvent(EVT::ET_MENU_NEXT_OPTION, LETTER);
    menuEvent(EVT::ET_MENU_SELECT_ITEM, ADD);
    const std::vector<Drawn> drawn = scene.frame();
    EXPECT_NE(
        std::find_if(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.text == "ÉßÉ_"; }),
        drawn.end());
    menuEvent(EVT::ET_MENU_SELECT_ITEM, DONE);
    StateTest::update();
    EXPECT_EQ(table().front().name, "ÉßÉ");
}

// The name is on disk as soon as it is given; a window closed while the game is named keeps
// what was typed so far, or the name the game entered under when nothing was.
TEST(HighScoreLogic, TheNameIsSavedWhenGivenAndWhenTheWindowCloses) {
    TestSupport::TempDir dir;
    const std::string file = dir.write("SETTINGS_test.cfg", "MY_KEY == mine\n");
    struct Case {
        std::u32string typed;
        bool confirmed;
        std::string saved;
    };
    const Case cases[] = {
        {U"Zé", true, "Z%C3%A9"}, {U"Bö b", false, "B%C3%B6%20b"}, {U"", false, "Anon"}};
    int score = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        auto savedEntry = [&] {
            return CFG::Info(file).get("HIGH_SCORE_01") ==
                   std::to_string(score) + ", 3, " + Tarvel::HighScores::today() + ", " + c.saved;
        };
        {
            ScoresScene scene;
            CFG::getDefaultOverrides()->add("SETTINGS_FILE", file);
            scene.endGame(score, 3);
            strike(typing(c.typed));
            if (c.confirmed) {
                strike({control(EVT::Event_Key::KEY_RETURN)});
                EXPECT_TRUE(savedEntry()) << StateTest::readFile(file);
            }
            // The scene goes as a closed window's run ends: the states first.
        }
        EXPECT_TRUE(savedEntry()) << StateTest::readFile(file);
        EXPECT_EQ(CFG::Info(file).get("MY_KEY"), "mine");
        score += 10;
    }
}

} // namespace
