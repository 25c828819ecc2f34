/*
 * Tests the menu view, its screen areas and the menu logic helper. A fake font records each string
 * drawn with its position and colour, so the layout keys can be traced to exact pixels. The item
 * boxes the view works out while drawing feed menu screen areas in percent of the screen. In the
 * click test, they also feed an input controller built from a layout file, so a real mouse click
 * selects an item. Other tests check the trace printed once a frame is shown, and that the helper
 * keeps at most one view and dies on bad setup.
 */
#include "GameHelper/MenuView.h"
#include "GameHelper/MenuLogicHelper.h"
#include "GameHelper/MenuScreenArea.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Mouse.h"
#include "EVT/Event_Screen.h"
#include "Font/FontManager.h"
#include "Font/I_Font.h"
#include "Game/FrameTrace.h"
#include "Game/GameManager.h"
#include "Game/ViewManager.h"
#include "Input/I_ScreenAreaRenderer.h"
#include "Input/InputController.h"
#include "Input/ScreenArea.h"
#include "MatSys/OGL/Color.h"
#include "Menu/MenuController.h"
#include "Menu/MenuItemHelper.h"
#include "Menu/MenuPage.h"
#include "Menu/MenuPageBuilder.h"
#include "Render/OGL/Controller.h"
#include "Util/ConversionError.h"

#include "ImageTestSupport.h"
#include "support/GLWindow.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using GameHelper::MenuView;

// Positions are in percent of the screen: the title at 5, 10, the items at 10, 30 and their values
// at 60. Only the selected item gets brackets.
void setMenuKeys() {
    CFG::Info* keys = CFG::getDefaultOverrides();
    keys->add("MENU_TITLE_X_PER", "5");
    keys->add("MENU_TITLE_Y_PER", "10");
    keys->add("MENU_X_PER", "10");
    keys->add("MENU_Y_PER", "30");
    keys->add("MENU_OPTION_X_PER", "60");
    keys->add("MENU_SELECT_PREFIX", "[");
    keys->add("MENU_SELECT_POSTFIX", "]");
    keys->add("MENU_ITEM_PREFIX", "");
    keys->add("MENU_ITEM_POSTFIX", "");
    keys->add("MENU_CAMERA_XYZ_FACE_UP", "0,0,0 0,0,-1 0,1,0");
}

// A 24-point font with rows of 30 pixels whose glyphs are all 10 pixels wide; it records what
// it was asked to draw.
class FakeFont : public AFont::I_Font {
public:
    FakeFont() : AFont::I_Font("fake") {}
    int getSize() const override { return 24; }
    bool setSize(int) override { return false; }
    float getRowHeight() const override { return 30.0f; }
    FTPoint display(const std::string& text, const FTPoint& at, MatSys::I_Color* color,
                    MatSys::I_Texture*) override {
        // A trailing star marks text drawn in the colour the view was given as current.
        drawn.push_back(text + "@" + std::to_string(int(at.Xf())) + "," +
                        std::to_string(int(at.Yf())) + (color == current ? "*" : ""));
        // Returns the pen position after the text, 10 pixels per character; the view takes box
        // widths from it.
        return FTPoint(at.Xf() + 10.0 * static_cast<double>(text.size()), at.Yf(), 0);
    }
    std::vector<std::string> drawn;
    MatSys::I_Color* current = nullptr;
};

struct Chooser {
    void choose(const Menu::CallBackInfo& info) { calls.push_back(info); }
    std::vector<Menu::CallBackInfo> calls;
};

Menu::MenuPage* threeItems(Chooser& chooser) {
    Menu::MenuPageBuilder<Chooser> builder(&chooser);
    Menu::MenuPage* page = builder.makePage(&Chooser::choose);
    // Play and Quit have ids 1 and 3 and no values; Sound, id 2, offers On and Off, with Off,
    // index 1, chosen.
    Menu::MenuItemHelper<Chooser> items(&chooser, &Chooser::choose, page);
    items.addItem("Play", 1);
    items.addItem("Sound", 2, {"On", "Off"}, 1);
    items.addItem("Quit", 3);
    return page;
}

TEST(MenuView, LinesAndItemBoxesFollowTheLayout) {
    TestSupport::GLWindow window(800, 600);
    setMenuKeys();
    OGL::Controller controller(Render::ViewData{});
    FakeFont font;
    auto* current = new MatSys::OGL::Color();
    font.current = current;
    // The last colour is the one the view uses for the title and the current item; the other is
    // used for the rest.
    MenuView view(&controller, nullptr, &font, nullptr, new MatSys::OGL::Color(), current);
    view.setScreenSize(800, 600);
    view.onRender();
    EXPECT_TRUE(font.drawn.empty()) << "nothing without a page";

    Chooser chooser;
    std::unique_ptr<Menu::MenuPage> page(threeItems(chooser));
    view.setPage(page.get(), "Title");
    view.onRender();
    // Title at x 5% of 800 = 40 and y 600 - 60 = 540, counted up from the bottom. Items are at x
    // 80 and y 600 - 180 = 420, each further row 30 lower. Values are at x 480, and items with no
    // value still draw an empty string there.
    EXPECT_EQ(font.drawn,
              (std::vector<std::string>{"Title@40,540*", "[Play]@80,420*", "@480,420*",
                                        "Sound@80,390", "Off@480,390", "Quit@80,360", "@480,360"}));
    ASSERT_EQ(view.getItemBoxes().size(), 3u);
    // Box y is the baseline plus the font size, 420 + 24 = 444, and the width is the six
    // characters of "[Play]" at 10 pixels.
    EXPECT_EQ(view.getItemBoxes()[0], (Geom::Rect<int>{80, 444, 60, 24}));
    // An item with a value takes the whole row, up to the end of its value.
    EXPECT_EQ(view.getItemBoxes()[1], (Geom::Rect<int>{80, 414, 430, 24}));

    // The first item's area in percent of the screen, y from the top.
    GameHelper::MenuScreenArea first(0, &view, new Input::ScreenArea("I0", {50, 50, 1, 1}));
    const Geom::Rect<float> rect = first.getRect();
    // 80 / 800 = 10%, (600 - 444) / 600 = 26%, 60 / 800 = 7.5% and 24 / 600 = 4%, with y measured
    // down from the top.
    EXPECT_FLOAT_EQ(rect.x, 10.0f);
    EXPECT_FLOAT_EQ(rect.y, 26.0f);
    EXPECT_FLOAT_EQ(rect.width, 7.5f);
    EXPECT_FLOAT_EQ(rect.height, 4.0f);
    EXPECT_TRUE(first.contains(15, 28));
    EXPECT_FALSE(first.contains(50, 50)) << "the plain area's own rectangle is not used";
    // Index 5 has no box among three items, so this area contains no point.
    GameHelper::MenuScreenArea beyond(5, &view, new Input::ScreenArea("I5", {0, 0, 100, 100}));
    EXPECT_FALSE(beyond.contains(0, 0));
    EXPECT_FALSE(beyond.contains(50, 50));

    // A resized screen moves the boxes at the next frame.
    view.setScreenSize(400, 300);
    view.onRender();
    // At 400 x 300, x is 10% = 40 and y is 300 - 90 + 24 = 234; the width stays 60 because the
    // fake font's size does not change.
    EXPECT_EQ(view.getItemBoxes()[0], (Geom::Rect<int>{40, 234, 60, 24}));
}

// The trace says the page, the current item and its value once a frame has shown them, and
// says nothing more while they stay the same.
TEST(MenuView, TraceSaysWhatTheShownFrameHolds) {
    TestSupport::GLWindow window(800, 600);
    setMenuKeys();
    // TRACE_STATES turns on the state lines that the test captures from stderr.
    CFG::getDefaultOverrides()->add("TRACE_STATES", "YES");
    OGL::Controller controller(Render::ViewData{});
    FakeFont font;
    MenuView view(&controller, nullptr, &font, nullptr, new MatSys::OGL::Color(),
                  new MatSys::OGL::Color());
    view.setScreenSize(800, 600);
    Chooser chooser;
    std::unique_ptr<Menu::MenuPage> page(threeItems(chooser));
    view.setPage(page.get(), "Options");

    // Renders twice and expects nothing written yet, then returns what marking the frame shown
    // prints.
    auto shown = [&view]() {
        testing::internal::CaptureStderr();
        view.onRender();
        view.onRender();
        const std::string early = testing::internal::GetCapturedStderr();
        EXPECT_EQ(early, "") << "said before the frame was shown";
        testing::internal::CaptureStderr();
        Game::frameTrace().frameShown();
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(shown(), "MENU: Options | 0: Play\n");
    // The same page, item and value print nothing.
    EXPECT_EQ(shown(), "");
    page->nextItem(false);
    // nextItem moves to Sound, whose chosen value is Off.
    EXPECT_EQ(shown(), "MENU: Options | 1: Sound = Off\n");
    page->prevOption(false);
    EXPECT_EQ(shown(), "MENU: Options | 1: Sound = On\n");
    view.setPage(page.get(), "Sound");
    // A new title alone is enough to print again.
    EXPECT_EQ(shown(), "MENU: Sound | 1: Sound = On\n");
}

TEST(MenuScreenAreaFactory, MakesItemAreasOnly) {
    setMenuKeys();
    OGL::Controller* none = nullptr;
    // Making areas needs no render controller, font or colours.
    MenuView view(none, nullptr, nullptr, nullptr, nullptr, nullptr);
    GameHelper::MenuScreenAreaFactory factory(&view);
    auto* plain = new Input::ScreenArea("ITEM", {});
    plain->setAreaModel("box");
    plain->setHighLightMaterial("glow");
    // MENU_ITEM2 wraps the plain area and keeps its name, model and highlight material.
    std::unique_ptr<Input::I_ScreenArea> area(factory.create("MENU_ITEM2", plain));
    EXPECT_EQ(area->getName(), "ITEM");
    EXPECT_EQ(area->getAreaModel(), "box");
    EXPECT_EQ(area->getHighLightMaterial(), "glow");
    // A MENU_ITEM name with no index fails to convert.
    EXPECT_THROW(factory.create("MENU_ITEM", new Input::ScreenArea("X", {})),
                 Util::ConversionError);
    // Any other name ends the process with code 1, and the message names the type and the area.
    EXPECT_EXIT(factory.create("PLAYER", new Input::ScreenArea("X", {})),
                ::testing::ExitedWithCode(1),
                ": Unknown Menu ScreenArea type: PLAYER \\(area X\\)\n");
}

// Input box: the whole 800 x 600 window.
class WindowRenderer : public Input::I_ScreenAreaRenderer {
public:
    bool init(const NameSet&, const NameSet&) override { return true; }
    void setUsedBy(const std::string&, bool) override {}
    Geom::Rect<int> getInputBox() override { return {0, 0, 800, 600}; }
    void startRender() override {}
    void stopRender() override {}
    bool draw(const Geom::Rect<float>&, const std::string&, const std::string&) override {
        return true;
    }
};

// Layout read by the helper: one area over everything, three areas tied to the item boxes, and
// three left-button switches whose release selects item 0, 1 or 2 when the pointer is in that
// item's area.
const char* const MENU_LAYOUT = R"(INPUT_CONTROLLER_NAME == MENU
MENU_AREA_LIST == ANYWHERE, I0, I1, I2
MENU_ANYWHERE_SIZE == 100, 100
MENU_I0_RELATIVE_AREA == MENU_ITEM0
MENU_I1_RELATIVE_AREA == MENU_ITEM1
MENU_I2_RELATIVE_AREA == MENU_ITEM2
MENU_SWITCH_LIST == C0, C1, C2
MENU_C0_TRIGGER == MOUSE:LMB
MENU_C0_DELAYS == 0,0,0,0
MENU_C0_AREA == I0
MENU_C0_RELEASE == MENU_SELECT_ITEM:0
MENU_C1_TRIGGER == MOUSE:LMB
MENU_C1_DELAYS == 0,0,0,0
MENU_C1_AREA == I1
MENU_C1_RELEASE == MENU_SELECT_ITEM:1
MENU_C2_TRIGGER == MOUSE:LMB
MENU_C2_DELAYS == 0,0,0,0
MENU_C2_AREA == I2
MENU_C2_RELEASE == MENU_SELECT_ITEM:2
)";

// Tight thresholds count only pixels that are strongly red or green.
bool red(const unsigned char* p) {
    return p[0] > 200 && p[1] < 40 && p[2] < 40;
}
bool green(const unsigned char* p) {
    return p[1] > 200 && p[0] < 40 && p[2] < 40;
}

TEST(MenuLogicHelper, ClickOnADrawnItemSelectsIt) {
    TestSupport::GLWindow window(800, 600);
    TestSupport::TempDir dir;
    setMenuKeys();
    // Wrapping lets the value step past the last option back to the first.
    CFG::getDefaultOverrides()->add("MENU_OPTIONS_WRAP", "YES");
    OGL::Controller controller(Render::ViewData{});
    Game::GameManager gameManager(nullptr, nullptr);
    gameManager.setRenderController(&controller);
    FontFTGL::FontManager fonts("/usr/share/fonts/truetype/dejavu");
    AFont::I_Font* font = fonts.getFont("DejaVuSans.ttf", 24);
    ASSERT_NE(font, nullptr);
    WindowRenderer renderer;
    EVT::Event_Screen screen(EVT::ET_SCREEN, 800, 600);
    // The screen size is also raised on the global event bus before the input controller is made.
    EVT::EventBus::instance().raiseEvent(&screen, false);

    auto* input = new Input::InputController("MENU", &renderer);
    auto* view = new MenuView(&controller, input, font, nullptr,
                              new MatSys::OGL::Color(Util::RGBA(0, 255, 0, 255)),
                              new MatSys::OGL::Color(Util::RGBA(255, 0, 0, 255)));
    view->setScreenSize(800, 600);
    GameHelper::MenuLogicHelper helper(&gameManager);
    // After setView, the input controller is active and the menu controller has taken
    // MENU_OPTIONS_WRAP; no key sets item wrapping, so it stays off.
    helper.setView(view, input, dir.write("menu.cfg", MENU_LAYOUT));
    EXPECT_TRUE(input->isActive());
    EXPECT_TRUE(helper.getMenuController()->getOptionsWrap());
    EXPECT_FALSE(helper.getMenuController()->getItemsWrap());

    Chooser chooser;
    std::unique_ptr<Menu::MenuPage> page(threeItems(chooser));
    helper.setPage(page.get(), "Menu");
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    view->onRender();

    // The current item and the title in red, the others in green, where the boxes say.
    const GameHelper::I_MenuView::ItemBoxes& boxes = view->getItemBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    ImageTest::Box greenInk = ImageTest::litBox(800, 600, green);
    // Green ink, from the two other items, starts no further left than item 1, rises no higher
    // than the top of item 1's box, and reaches no lower than two box heights under item 2's top.
    EXPECT_GE(greenInk.x0, boxes[1].x);
    EXPECT_LE(greenInk.y1, boxes[1].y);
    EXPECT_GE(greenInk.y0, boxes[2].y - 2 * boxes[2].height);
    // The region's height of 420 + 24 stops at the top of item 0's box, below the title's line at
    // 540, so only item 0's red is measured.
    ImageTest::Box redInk = ImageTest::litBox(800, 420 + 24, red);
    EXPECT_GE(redInk.x0, boxes[0].x);
    EXPECT_LE(redInk.x1, boxes[0].x + boxes[0].width);

    // Click on the middle of the second line: window y counts from the top.
    const Geom::Rect<int>& box = boxes[1];
    const int x = box.x + box.width / 2;
    // Box y counts up from the bottom, so 600 - box.y is the top of the line counted from the top
    // of the window, and half a height more is the middle of the line.
    const int y = 600 - box.y + box.height / 2;
    // Up, down, up: the switch fires on release, and an update after each event lets it act.
    for (bool down : {false, true, false}) {
        EVT::Event_Mouse click(EVT::ET_MOUSE, x, y, 1, down);
        view->onInput(&click);
        view->onUpdate(1);
    }
    ASSERT_EQ(chooser.calls.size(), 1u);
    // Item 1 is Sound, with id 2.
    EXPECT_EQ(chooser.calls[0].itemId, 2);
    EXPECT_EQ(chooser.calls[0].optionText, "On") << "options wrap from Off to On";
}

// Counts the views alive and their frames.
class CountingView : public GameHelper::I_MenuView {
public:
    // alive counts instances across the test, so deletion by the helper can be seen.
    CountingView() { ++alive; }
    ~CountingView() override { --alive; }
    void setPause(bool) override {}
    void setScreenSize(int, int) override {}
    void onUpdate(long) override {}
    void onRender() override { ++frames; }
    EVT::I_Event* onInput(EVT::I_Event* event) override { return event; }
    Game::ViewBox getViewBox() const override { return {}; }
    void setPage(Menu::MenuPage*, const std::string&) override {}
    const ItemBoxes& getItemBoxes() const override { return boxes; }
    void getScreenSize(int& w, int& h) const override { w = h = 0; }

    static inline int alive = 0;
    int frames = 0;
    ItemBoxes boxes;
};

TEST(MenuLogicHelper, SetViewTwiceKeepsOneViewAndFailuresAreFatal) {
    TestSupport::TempDir dir;
    const std::string layout = dir.write("menu.cfg", "INPUT_CONTROLLER_NAME == M\n");
    Game::GameManager gameManager(nullptr, nullptr);
    Input::InputController first("M", nullptr);
    Input::InputController second("M", nullptr);
    {
        GameHelper::MenuLogicHelper helper(&gameManager);
        // setPage before any view has been set aborts with this message.
        EXPECT_DEATH(helper.setPage(nullptr, "x"), "ABORT: Must call setView before setpage");
        helper.setView(new CountingView, &first, layout);
        auto* kept = new CountingView;
        helper.setView(kept, &second, layout);
        // The second setView deleted the first view.
        EXPECT_EQ(CountingView::alive, 1);
        // The view manager shows the view only after it applies its pending changes; then one
        // render gives the kept view one frame.
        gameManager.getViewManager()->doPendingUpdates();
        gameManager.getViewManager()->onRender();
        EXPECT_EQ(kept->frames, 1);
        // A layout file that does not exist ends the process with code 1.
        EXPECT_EXIT(helper.setView(new CountingView, &first, dir.file("missing.cfg")),
                    ::testing::ExitedWithCode(1),
                    ": Failed to create MENU InputController using .*missing.cfg: no such "
                    "file\n");
    }
    // Leaving the helper's scope destroys the kept view too.
    EXPECT_EQ(CountingView::alive, 0);
}

} // namespace
