/*
 * Tests the input controller end to end. It reads a layout file that names the controller and
 * lists its screen areas and switches. ForwardingView passes the bus's key, mouse, joypad and
 * update events to onInput and onUpdate, and ActionLog records the menu events that the switches
 * raise. Input-controller events choose which named controller is active, and only an active one
 * turns input into actions. The parameterized suites check what init returns and reports for
 * incomplete layouts, the single warning for a switch that can never act, and conversion errors
 * that name the file and line. The last tests cover relative areas built by a factory and
 * overrides that win over the file.
 */
#include "Input/InputController.h"
#include "CFG/Global.h"
#include "CFG/Info.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/EventWithString.h"
#include "EVT/Event_InputController.h"
#include "EVT/Event_Key.h"
#include "EVT/Event_Mouse.h"
#include "EVT/Event_Update.h"
#include "Input/I_RelativeScreenAreaFactory.h"
#include "Input/InputHandler.h"
#include "Input/ScreenArea.h"
#include "Input/ScreenAreaController.h"
#include "Input/SwitchController.h"
#include "InputTestSupport.h"
#include "Util/ConversionError.h"
#include "support/ErrorCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// A game-like layout: a full-box "ANYWHERE", a play area and an overlapping area on top.
const char* const LAYOUT = R"(INPUT_CONTROLLER_NAME == GAME
GAME_AREA_LIST == ANYWHERE, PLAY, OVER
GAME_ANYWHERE_POS == 0, 0
GAME_ANYWHERE_SIZE == 100, 100
GAME_PLAY_POS == 0, 0
GAME_PLAY_SIZE == 50, 100
GAME_PLAY_MODELS == box, hbox
GAME_PLAY_MATERIALS == boxmat
GAME_OVER_POS == 40, 0
GAME_OVER_SIZE == 20, 100
GAME_OVER_MODELS == over, hover
GAME_SWITCH_LIST == FIRE, CLICK, ENTER, GOTO
GAME_FIRE_TRIGGER == KEY:SPACE
GAME_FIRE_DELAYS == 0, 0, 0, 0
GAME_FIRE_AREA == ANYWHERE
GAME_FIRE_PRESS == MENU_SELECT
GAME_FIRE_RELEASE == MENU_EXIT:fired
GAME_CLICK_TRIGGER == MOUSE:LMB
GAME_CLICK_DELAYS == 0,0,0,0
GAME_CLICK_AREA == PLAY
GAME_CLICK_PRESS == MENU_NEXT_ITEM:click
GAME_ENTER_TRIGGER == ENTERLEAVE
GAME_ENTER_DELAYS == 0,0,0,0
GAME_ENTER_AREA == OVER
GAME_ENTER_PRESS == MENU_PREV_ITEM:in
GAME_ENTER_RELEASE == MENU_PREV_ITEM:out
GAME_GOTO_TRIGGER == KEY:g
GAME_GOTO_DELAYS == 0,0,0,0
GAME_GOTO_AREA == ANYWHERE
GAME_GOTO_PRESS == AREA_GOTO:PLAY
)";

// Every action named in LAYOUT maps to one of these four types, so the log sees all of them;
// AREA_GOTO is not among them and never shows up in the log.
const std::vector<int> ACTION_TYPES = {EVT::ET_MENU_SELECT, EVT::ET_MENU_EXIT,
                                       EVT::ET_MENU_NEXT_ITEM, EVT::ET_MENU_PREV_ITEM};

// Stands in for the view that owns a controller: hands it the bus's input and updates.
class ForwardingView : public EVT::I_EventConsumer {
public:
    // The view holds a reference, so the controller must already exist; in the fixture it is
    // declared before the view for this reason.
    explicit ForwardingView(Input::InputController& controller) : m_controller(controller) {
        for (int type : {EVT::ET_KEY, EVT::ET_MOUSE, EVT::ET_JOYPAD, EVT::ET_UPDATE}) {
            EVT::EventBus::instance().addConsumer(type, this);
        }
    }
    // Unsubscribing here stops the bus from calling a view that has been destroyed when the next
    // test raises events.
    ~ForwardingView() override { EVT::EventBus::instance().removeConsumer(this); }
    // Updates go to onUpdate with their elapsed time, and everything else goes to onInput; the
    // dynamic_cast skips an ET_UPDATE event that is not an Event_Update rather than misreading it.
    void handleEvent(EVT::I_Event* event) override {
        if (event->type == EVT::ET_UPDATE) {
            if (const auto* update = dynamic_cast<EVT::Event_Update*>(event)) {
                m_controller.onUpdate(update->elapsed);
            }
        } else {
            m_controller.onInput(event);
        }
    }

private:
    Input::InputController& m_controller;
};

// The event is a temporary that ends with the caller's statement, and tests read the log straight
// after, so they rely on the bus delivering it inside raiseEvent.
void raise(EVT::I_Event&& event) {
    EVT::EventBus::instance().raiseEvent(&event, false);
}
void key(char code, bool down) {
    raise(EVT::Event_Key(EVT::ET_KEY, code, down, 0));
}
void mouse(int x, int y, int button, bool down) {
    raise(EVT::Event_Mouse(EVT::ET_MOUSE, x, y, button, down));
}
void update() {
    raise(EVT::Event_Update(EVT::ET_UPDATE, 1));
}
// Names the controller that should change and whether it turns on (1) or off (0); a controller
// with another name treats an "on" for a different name as losing its turn.
void choose(const std::string& name, bool on) {
    raise(EVT::Event_InputController(EVT::ET_INPUT_CONTROLLER, name, on ? 1 : 0));
}

// The members are built in declaration order: the file directory, then the renderer the controller
// draws with, then the controller, then the view and log that subscribe to the bus. They are
// destroyed in reverse, so both subscribers leave the bus before the controller goes away.
class Controller : public testing::Test {
protected:
    // LAYOUT has no RELATIVE_AREA entries, so no factory is needed.
    void SetUp() override { ASSERT_TRUE(controller.init(dir.write("game.cfg", LAYOUT), nullptr)); }

    // An empty current area becomes "-", so the checks can compare plain strings.
    std::string currentArea() {
        Input::I_ScreenArea* area = controller.getInputHandler().getCurrentArea();
        return area ? area->getName() : "-";
    }

    TestSupport::TempDir dir;
    InputTest::FakeRenderer renderer;
    Input::InputController controller{"unnamed", &renderer};
    ForwardingView view{controller};
    InputTest::ActionLog log{ACTION_TYPES};
};

TEST_F(Controller, LayoutFileTurnsBusInputIntoActionEvents) {
    // The name comes from INPUT_CONTROLLER_NAME and replaces the "unnamed" given to the
    // constructor.
    EXPECT_EQ(controller.getName(), "GAME");
    // The renderer gets the union of every area's models and materials, each name once.
    EXPECT_EQ(renderer.models,
              (Input::I_ScreenAreaRenderer::NameSet{"box", "hbox", "over", "hover"}));
    EXPECT_EQ(renderer.materials, (Input::I_ScreenAreaRenderer::NameSet{"boxmat"}));
    EXPECT_EQ(controller.getSwitchController().getNumSwitches(), 4);

    // Until some input-controller event names GAME, a key press and an update produce no actions.
    key(' ', true);
    update();
    EXPECT_TRUE(log.take().empty()) << "inactive controllers do nothing";

    // Activation makes the first listed area current.
    choose("GAME", true);
    EXPECT_EQ(currentArea(), "ANYWHERE");
    key(' ', true);
    update();
    key(' ', false);
    update();
    // FIRE gives no text for its press, so its text is the event's own name; its release carries
    // the text "fired".
    EXPECT_EQ(log.take(), (Strings{"MENU_SELECT:MENU_SELECT", "MENU_EXIT:fired"}));

    // Box x 100..300: x 150 is at 25 percent, in PLAY; x 200 at 50 percent is in OVER too,
    // which was listed later and so lies on top.
    mouse(150, 100, 0, false);
    // Button 1 going down is LMB; the move without a button first puts the pointer in PLAY, so
    // CLICK's area is current when the button goes down.
    mouse(150, 100, 1, true);
    update();
    EXPECT_EQ(log.take(), (Strings{"MENU_NEXT_ITEM:click"}));
    // Enter and leave actions reach the log without an update: OVER's ENTERLEAVE press fires on
    // entering at 50 percent, and its release fires on moving back to x 150, which is only in
    // PLAY.
    mouse(200, 100, 0, false);
    EXPECT_EQ(currentArea(), "OVER");
    mouse(150, 100, 0, false);
    EXPECT_EQ(log.take(), (Strings{"MENU_PREV_ITEM:in", "MENU_PREV_ITEM:out"}));

    // An area jump raised by a switch lands on the named area.
    choose("GAME", true);
    // GOTO raises AREA_GOTO:PLAY, which the controller itself turns into a jump to PLAY.
    key('g', true);
    update();
    EXPECT_EQ(currentArea(), "PLAY");
}

// A controller is active only while the last input-controller event named it with "on"; another
// name, or its own name with "off", deactivates it.
TEST_F(Controller, InputControllerEventsPickTheOneActiveController) {
    choose("GAME", true);
    EXPECT_TRUE(controller.isActive());
    choose("MENU", true);
    EXPECT_FALSE(controller.isActive());
    choose("GAME", true);
    choose("GAME", false);
    EXPECT_FALSE(controller.isActive());
    // Each change of activation tells the renderer, with "+" for taken and "-" for given up: GAME
    // on, MENU taking over, GAME on again, then GAME off.
    EXPECT_EQ(renderer.usedBy, (Strings{"GAME+", "GAME-", "GAME+", "GAME-"}));

    // Inactive: input is handed back.
    EVT::Event_Key press(EVT::ET_KEY, ' ', true, 0);
    // Returning the same pointer hands the event back unused; an active controller returns
    // nullptr, as the next test shows.
    EXPECT_EQ(controller.onInput(&press), &press);
}

// After activation, key releases are dropped until a press has been seen, so a key that was
// already held when the controller took over does not fire its release action.
TEST_F(Controller, KeyReleaseGuardIgnoresReleasesUntilTheFirstPress) {
    choose("GAME", true);
    key(' ', false);
    controller.onUpdate(1);
    EXPECT_TRUE(log.take().empty());

    EVT::Event_Key press(EVT::ET_KEY, ' ', true, 0);
    EVT::Event_Key release(EVT::ET_KEY, ' ', false, 0);
    // The guarded release is still swallowed and returns nullptr, so it does not reach anything
    // else.
    EXPECT_EQ(controller.onInput(&release), nullptr); // consumed all the same
    EXPECT_EQ(controller.onInput(&press), nullptr);
    controller.onUpdate(1);
    controller.onInput(&release);
    controller.onUpdate(1);
    EXPECT_EQ(log.take(), (Strings{"MENU_SELECT:MENU_SELECT", "MENU_EXIT:fired"}));

    // Re-activation sets the guard again.
    choose("GAME", true);
    controller.onInput(&release);
    controller.onUpdate(1);
    EXPECT_TRUE(log.take().empty());
}

// Losing activation while FIRE's key is down raises FIRE's release at once, without waiting for an
// update, and input that arrives while inactive adds nothing later.
TEST_F(Controller, SwitchingOffReleasesWhatIsHeldAndNothingFollows) {
    choose("GAME", true);
    key(' ', true);
    update();
    EXPECT_EQ(log.take(), (Strings{"MENU_SELECT:MENU_SELECT"}));

    // Another controller takes over while the key is down; the key goes up there.
    choose("MENU", true);
    EXPECT_EQ(log.take(), (Strings{"MENU_EXIT:fired"}));
    key(' ', false);
    update();
    // The release seen after re-activation meets the guard, so FIRE does not release a second
    // time.
    choose("GAME", true);
    key(' ', false);
    update();
    EXPECT_TRUE(log.take().empty());

    // A press the switches had not yet answered was never seen, so nothing is released.
    key(' ', true);
    choose("GAME", false);
    update();
    EXPECT_TRUE(log.take().empty());
}

TEST_F(Controller, AreaGotoToAnUnknownAreaLandsAnywhere) {
    choose("GAME", true);
    // An AREA_GOTO raised by anyone on the bus moves the area, not only one raised by a switch,
    // and entering OVER fires its ENTERLEAVE press.
    raise(EVT::EventWithString(EVT::ET_AREA_GOTO, "OVER"));
    EXPECT_EQ(currentArea(), "OVER");
    EXPECT_EQ(log.take(), (Strings{"MENU_PREV_ITEM:in"}));
    raise(EVT::EventWithString(EVT::ET_AREA_GOTO, "NOWHERE"));
    EXPECT_EQ(currentArea(), "ANYWHERE");
    // The jump leaves OVER, then landing resets the collected actions.
    EXPECT_TRUE(log.take().empty());
}

// The box spans x 100..300 and y 50..150, both edges included. The point (300, 150) maps to (100,
// 100) percent, so it lies only in ANYWHERE. Points just outside the box are dropped and leave the
// current area as it was, instead of clearing it.
TEST_F(Controller, MouseOutsideTheInputBoxIsIgnoredEdgesIncluded) {
    choose("GAME", true);
    mouse(300, 150, 0, false); // the far corner of the box, in ANYWHERE only
    EXPECT_EQ(currentArea(), "ANYWHERE");
    mouse(150, 100, 0, false);
    EXPECT_EQ(currentArea(), "PLAY");
    mouse(301, 100, 0, false);
    mouse(150, 151, 0, false);
    mouse(99, 100, 0, false);
    EXPECT_EQ(currentArea(), "PLAY");
}

// Areas are drawn in list order with their area model and material at their percent x, but the
// current area is drawn with its highlight model instead. ANYWHERE has no models, so it draws as
// "/".
TEST_F(Controller, RenderDrawsEveryAreaWithTheCurrentHighlighted) {
    choose("GAME", true);
    raise(EVT::EventWithString(EVT::ET_AREA_GOTO, "OVER"));
    controller.onRender();
    EXPECT_EQ(renderer.drawn, (Strings{"start", "/@0", "box/boxmat@0", "hover/@40", "stop"}));
}

// A's enter action jumps to B and B's jumps back to A, so without a limit the jumps would never
// end. The controller stops after some number of jumps and still leaves an area current.
TEST(InputController, AreasWhoseEnterActionsJumpToEachOtherDoNotHang) {
    TestSupport::TempDir dir;
    InputTest::FakeRenderer renderer;
    Input::InputController controller("unnamed", &renderer);
    ASSERT_TRUE(controller.init(dir.write("l.cfg", R"(INPUT_CONTROLLER_NAME == PING
PING_AREA_LIST == A, B
PING_SWITCH_LIST == TO_B, TO_A
PING_TO_B_TRIGGER == ENTERLEAVE
PING_TO_B_DELAYS == 0,0,0,0
PING_TO_B_AREA == A
PING_TO_B_PRESS == AREA_GOTO:B
PING_TO_A_TRIGGER == ENTERLEAVE
PING_TO_A_DELAYS == 0,0,0,0
PING_TO_A_AREA == B
PING_TO_A_PRESS == AREA_GOTO:A
)"),
                                nullptr));
    choose("PING", true);
    raise(EVT::EventWithString(EVT::ET_AREA_GOTO, "A"));
    EXPECT_NE(controller.getInputHandler().getCurrentArea(), nullptr);
    // Input resets the limit: jumps work again.
    controller.onUpdate(1);
    raise(EVT::EventWithString(EVT::ET_AREA_GOTO, "A"));
    EXPECT_NE(controller.getInputHandler().getCurrentArea(), nullptr);
}

// A layout may name a framework event as an action; it then arrives as an event with a text,
// not as the class that event type usually has, and must not be read as one.
class FrameworkEventAsAction : public testing::TestWithParam<const char*> {};

// Each parameter becomes ODD's press action. Pressing o raises a framework event type that carries
// only a string. Afterwards the controller must still be active, still on ANYWHERE, and FIRE must
// still work.
TEST_P(FrameworkEventAsAction, IsIgnoredAndLeavesTheControlsWorking) {
    TestSupport::TempDir dir;
    InputTest::FakeRenderer renderer;
    Input::InputController controller("unnamed", &renderer);
    ForwardingView view(controller);
    InputTest::ActionLog log(ACTION_TYPES);
    ASSERT_TRUE(controller.init(dir.write("l.cfg", std::string(R"(INPUT_CONTROLLER_NAME == GAME
GAME_AREA_LIST == ANYWHERE
GAME_ANYWHERE_POS == 0, 0
GAME_ANYWHERE_SIZE == 100, 100
GAME_SWITCH_LIST == ODD, FIRE
GAME_ODD_TRIGGER == KEY:o
GAME_ODD_DELAYS == 0,0,0,0
GAME_ODD_AREA == ANYWHERE
GAME_FIRE_TRIGGER == KEY:SPACE
GAME_FIRE_DELAYS == 0,0,0,0
GAME_FIRE_AREA == ANYWHERE
GAME_FIRE_PRESS == MENU_SELECT
GAME_ODD_PRESS == )") + GetParam() + "\n"),
                                nullptr));
    choose("GAME", true);
    key('o', true);
    update();
    key('o', false);
    update();
    EXPECT_TRUE(controller.isActive());
    ASSERT_NE(controller.getInputHandler().getCurrentArea(), nullptr);
    EXPECT_EQ(controller.getInputHandler().getCurrentArea()->getName(), "ANYWHERE");
    key(' ', true);
    update();
    EXPECT_EQ(log.take(), (Strings{"MENU_SELECT:MENU_SELECT"}));
}

// Test names allow only letters, digits and underscores, so every other character becomes '_'; for
// example "KEY: " becomes "KEY__".
INSTANTIATE_TEST_SUITE_P(Actions, FrameworkEventAsAction,
                         testing::Values("INPUT_CONTROLLER:MENU", "INPUT_CONTROLLER:GAME",
                                         "INPUT_CONTROLLER", "KEY: ", "KEY", "MOUSE:LMB",
                                         "JOYPAD:B1"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 // The cast keeps isalnum away from negative char values, which it
                                 // does not accept.
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// Wraps every relative area, recording what it was given.
class WrappingFactory : public Input::I_RelativeScreenAreaFactory {
public:
    // Records "relative:base name" and returns a new unit-sized area with the base's name and the
    // model "wrapped". It takes ownership of base and deletes it.
    Input::I_ScreenArea* create(const std::string& relative, Input::I_ScreenArea* base) override {
        seen.push_back(relative + ":" + base->getName());
        auto* area = new Input::ScreenArea(base->getName(), {0, 0, 1, 1});
        area->setAreaModel("wrapped");
        delete base;
        return area;
    }
    Strings seen;
};

// One layout together with the outcome expected from init. areas and switches are the counts that
// are kept even when init fails.
struct InitCase {
    const char* name;
    std::string layout; // empty: no file at all
    bool rendererAccepts;
    bool result;
    int areas;
    int switches;
    // What getProblem() says after init.
    std::string problem;
};

class InitResults : public testing::TestWithParam<InitCase> {};

TEST_P(InitResults, IncompleteLayoutsKeepWhatWasReadAndSayWhy) {
    const InitCase& tc = GetParam();
    TestSupport::TempDir dir;
    InputTest::FakeRenderer renderer;
    renderer.accept = tc.rendererAccepts;
    WrappingFactory factory;
    Input::InputController controller("unnamed", &renderer);
    // An empty layout means a path in the temp directory that is never written, so the file is
    // missing.
    std::string file = tc.layout.empty() ? dir.file("missing.cfg") : dir.write("l.cfg", tc.layout);
    // The capture must stay empty: these defects are reported only through getProblem, and it is
    // up to the caller to report them.
    const TestSupport::ErrorCapture errors;
    EXPECT_EQ(controller.init(file, &factory), tc.result);
    EXPECT_EQ(static_cast<int>(controller.getAreaController().getAreas().size()), tc.areas);
    EXPECT_EQ(controller.getSwitchController().getNumSwitches(), tc.switches);
    EXPECT_EQ(controller.getProblem(), tc.problem);
    // The caller reports the problem; nothing else is wrong with these layouts.
    EXPECT_EQ(errors.text(), "");
}

// S1 and S3 are complete, but S2 gets only what withS2 adds. Reading stops at the first switch it
// cannot build, so a broken S2 leaves only S1, and S3 is never read.
const char* const SWITCHES = "INPUT_CONTROLLER_NAME == N\nN_AREA_LIST == A\n"
                             "N_SWITCH_LIST == S1, S2, S3\n"
                             "N_S1_TRIGGER == KEY:a\nN_S1_DELAYS == 0,0,0,0\nN_S1_AREA == A\n"
                             "N_S3_TRIGGER == KEY:c\nN_S3_DELAYS == 0,0,0,0\nN_S3_AREA == A\n";

// Appends the case's lines and then S2's area, so every case names an area for S2.
std::string withS2(const std::string& lines) {
    return SWITCHES + lines + "N_S2_AREA == A\n";
}

// rendererRefuses keeps its one area but no switches, because the renderer refuses before any
// switch is read. missingFile and openQuote keep nothing, and a layout with no switch list
// succeeds with none.
INSTANTIATE_TEST_SUITE_P(
    Layouts, InitResults,
    testing::Values(
        InitCase{"threeDelays", withS2("N_S2_TRIGGER == KEY:b\nN_S2_DELAYS == 0,0,0\n"), true,
                 false, 1, 1, "switch S2: delays \"0,0,0\": 3 numbers, needs 4"},
        InitCase{"noDelays", withS2("N_S2_TRIGGER == KEY:b\n"), true, false, 1, 1,
                 "switch S2: delays \"\": 0 numbers, needs 4"},
        InitCase{"unknownKind", withS2("N_S2_TRIGGER == FOOT:b\nN_S2_DELAYS == 0,0,0,0\n"), true,
                 false, 1, 1,
                 "switch S2: trigger \"FOOT:b\": unknown kind \"FOOT\" (KEY, MOUSE, DWELL, "
                 "ENTERLEAVE or JPAD)"},
        InitCase{"noTrigger", withS2("N_S2_DELAYS == 0,0,0,0\n"), true, false, 1, 1,
                 "switch S2: trigger \"\": no trigger kind is given"},
        InitCase{"twoJoypadWords", withS2("N_S2_TRIGGER == JPAD:UP B1\nN_S2_DELAYS == 0,0,0,0\n"),
                 true, false, 1, 1,
                 "switch S2: trigger \"JPAD:UP B1\": a joypad trigger takes one or three flag "
                 "names, not 2"},
        InitCase{"complete", withS2("N_S2_TRIGGER == KEY:b\nN_S2_DELAYS == 0,0,0,0\n"), true, true,
                 1, 3, ""},
        InitCase{"rendererRefuses",
                 std::string(SWITCHES) + "N_A_MODELS == box\nN_A_MATERIALS == red, glow\n", false,
                 false, 1, 0,
                 "the screen areas' models (box) and materials (glow, red) cannot be made"},
        InitCase{"missingFile", "", true, false, 0, 0, "no such file"},
        InitCase{"openQuote", "INPUT_CONTROLLER_NAME == N\nN_AREA_LIST == \"A\n", true, false, 0, 0,
                 "the quoted value of N_AREA_LIST is not closed"},
        InitCase{"noSwitches", "INPUT_CONTROLLER_NAME == N\n", true, true, 0, 0, ""}),
    [](const testing::TestParamInfo<InitCase>& info) { return info.param.name; });

// A switch that reads but can never act, or acts on nothing, is kept as written and warned
// about once.
struct WarningCase {
    // One case per defect: the lines that complete switch S and the text expected after the
    // "switch S: " prefix.
    const char* name;
    std::string lines; // of the switch S
    std::string warning;
};

class LayoutWarnings : public testing::TestWithParam<WarningCase> {};

// A switch with one of these defects still loads: init succeeds, both switches are kept and
// getProblem stays empty. Exactly one warning line is written, naming the layout file and the
// switch.
TEST_P(LayoutWarnings, NameTheFileTheSwitchAndTheDefect) {
    const WarningCase& tc = GetParam();
    TestSupport::TempDir dir;
    InputTest::FakeRenderer renderer;
    Input::InputController controller("unnamed", &renderer);
    // OK is a complete switch, and S has its delays, so each case adds only S's trigger, area or
    // actions.
    const std::string file =
        dir.write("l.cfg", "INPUT_CONTROLLER_NAME == N\nN_AREA_LIST == A\nN_SWITCH_LIST == S, OK\n"
                           "N_OK_TRIGGER == KEY:o\nN_OK_DELAYS == 0,0,0,0\nN_OK_AREA == A\n"
                           "N_S_DELAYS == 0,0,0,0\n" +
                               tc.lines);
    const TestSupport::ErrorCapture errors;
    EXPECT_TRUE(controller.init(file, nullptr));
    EXPECT_EQ(controller.getSwitchController().getNumSwitches(), 2);
    EXPECT_EQ(controller.getProblem(), "");
    EXPECT_EQ(errors.text(), "WARNING: Input layout " + file + ": switch S: " + tc.warning + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Switches, LayoutWarnings,
    testing::Values(
        WarningCase{"unknownKey", "N_S_TRIGGER == KEY:SPCE\nN_S_AREA == A\n",
                    "trigger \"KEY:SPCE\": unknown key \"SPCE\""},
        WarningCase{"keyNameWithABlank", "N_S_TRIGGER == KEY:PAGE UP\nN_S_AREA == A\n",
                    "trigger \"KEY:PAGE UP\": unknown key modifiers \"PAGE\""},
        WarningCase{"modifiers", "N_S_TRIGGER == KEY:CTRL q\nN_S_AREA == A\n",
                    "trigger \"KEY:CTRL q\": keys are matched without modifiers, so it never "
                    "fires"},
        WarningCase{"unknownButton", "N_S_TRIGGER == MOUSE:WHEEL\nN_S_AREA == A\n",
                    "trigger \"MOUSE:WHEEL\": unknown mouse button \"WHEEL\""},
        WarningCase{"unknownJoypadFlags", "N_S_TRIGGER == JPAD:B1 UP+XX UP\nN_S_AREA == A\n",
                    "trigger \"JPAD:B1 UP+XX UP\": unknown joypad flags \"UP+XX\""},
        WarningCase{"twoJoypadFlags", "N_S_TRIGGER == JPAD:UP+LF\nN_S_AREA == A\n",
                    "trigger \"JPAD:UP+LF\": joypad input comes one flag at a time, so a first "
                    "word of two flags never fires"},
        WarningCase{"unknownArea", "N_S_TRIGGER == KEY:s\nN_S_AREA == ANYWERE\n",
                    "unknown area \"ANYWERE\""},
        WarningCase{"noArea", "N_S_TRIGGER == KEY:s\n", "no area is given"},
        WarningCase{"unknownEvent", "N_S_TRIGGER == KEY:s\nN_S_AREA == A\nN_S_HOLDREL == FIER:x\n",
                    "HOLDREL action \"FIER:x\": unknown event \"FIER\""},
        WarningCase{"jumpToAnUnknownArea",
                    "N_S_TRIGGER == KEY:s\nN_S_AREA == A\nN_S_PRESS == AREA_GOTO:NOWHERE\n",
                    "PRESS action \"AREA_GOTO:NOWHERE\": unknown area \"NOWHERE\""}),
    [](const testing::TestParamInfo<WarningCase>& info) { return info.param.name; });

TEST(InputController, ANumberThatIsNoneNamesTheLayoutAndThePart) {
    struct Case {
        const char* lines;
        const char* message;
    };
    const Case cases[] = {
        {"N_SWITCH_LIST == S\nN_S_TRIGGER == KEY:s\nN_S_DELAYS == 0, soon, 0, 0\n",
         "Cant convert String to Num:soon (%, switch S: reading N_S_DELAYS, written at %:5)"},
        {"N_A_SIZE == 10, wide\n",
         "Cant convert String to Num:wide (%, area A: reading N_A_SIZE, written at %:3)"},
    };
    for (const Case& c : cases) {
        TestSupport::TempDir dir;
        const std::string file = dir.write(
            "l.cfg", std::string("INPUT_CONTROLLER_NAME == N\nN_AREA_LIST == A\n") + c.lines);
        Input::InputController controller("unnamed", nullptr);
        try {
            controller.init(file, nullptr);
            ADD_FAILURE() << "no conversion error for " << c.lines;
        } catch (const Util::ConversionError& error) {
            std::string expected = c.message;
            // Each "%" in the expected text becomes the file's path, since the path is only known
            // once the file has been written.
            for (auto at = expected.find('%'); at != std::string::npos; at = expected.find('%')) {
                expected.replace(at, 1, file);
            }
            EXPECT_EQ(error.what(), expected);
        }
    }
}

// Only I0 has a RELATIVE_AREA, so the factory is called once, and PLAIN is built as usual.
TEST(InputController, RelativeAreasComeFromTheFactory) {
    TestSupport::TempDir dir;
    InputTest::FakeRenderer renderer;
    WrappingFactory factory;
    Input::InputController controller("unnamed", &renderer);
    ASSERT_TRUE(controller.init(dir.write("l.cfg", "INPUT_CONTROLLER_NAME == M\n"
                                                   "M_AREA_LIST == I0, PLAIN\n"
                                                   "M_I0_RELATIVE_AREA == MENU_ITEM0\n"),
                                &factory));
    EXPECT_EQ(factory.seen, (Strings{"MENU_ITEM0:I0"}));
    EXPECT_EQ(controller.getAreaController().getArea("I0")->getAreaModel(), "wrapped");
    // The models are collected after the factory has replaced I0, so the renderer sees only
    // "wrapped".
    EXPECT_EQ(renderer.models, (Input::I_ScreenAreaRenderer::NameSet{"wrapped"}));
}

TEST(InputController, OverridesReachTheLayout) {
    TestSupport::TempDir dir;
    // The override is added before init, so the layout reads FROM_OVERRIDE instead of the file's
    // FROM_FILE.
    CFG::getDefaultOverrides()->add("OVR_AREA_LIST", "FROM_OVERRIDE");
    Input::InputController controller("unnamed", nullptr);
    EXPECT_TRUE(controller.init(
        dir.write("l.cfg", "INPUT_CONTROLLER_NAME == OVR\nOVR_AREA_LIST == FROM_FILE\n"), nullptr));
    EXPECT_NE(controller.getAreaController().getArea("FROM_OVERRIDE"), nullptr);
}

} // namespace
