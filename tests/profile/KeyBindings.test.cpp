#include "profile/KeyBindings.h"

#include "CFG/Global.h"
#include "EVT/Event_Key.h"
#include "Input/ActionId.h"
#include "Input/InputController.h"
#include "Input/Switch.h"
#include "Input/SwitchController.h"

#include "support/ErrorCapture.h"
#include "support/TempDir.h"
#include "support/game/GameTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Keys = std::vector<unsigned char>;
using Tarvel::KeyBindings;

// The shipped game layout: Left or a turn left, Right or d right, Space (every quarter second
// while held) or the left mouse button fire, p or Escape pause, each in the areas ANYWHERE and
// CANNON; the joypad beside them.
const std::string SHIPPED = TestSupport::dataPath("../../data/input/game.cfg");

constexpr unsigned char ESC = EVT::Event_Key::KEY_ESC;
constexpr unsigned char LEFT = EVT::Event_Key::KEY_LEFT;

// The player's keys of every action, none to begin with and none left behind.
class KeyBindingsTest : public ::testing::Test {
protected:
    KeyBindingsTest() { clearKeys(); }
    ~KeyBindingsTest() override { clearKeys(); }

    static void clearKeys() {
        for (const KeyBindings::Action& action : KeyBindings::actions()) {
            if (!action.settingsKey.empty()) {
                GameTest::setKeys({{action.settingsKey, ""}});
            }
        }
    }

    // The switches whose press raises the event, as the game's input controller has them once
    // the player's keys are in: "ANYWHERE KEY:p 0,0,0,0".
    static Strings switches(const std::string& event) {
        Input::InputController controller("GAME", nullptr);
        EXPECT_TRUE(controller.init(SHIPPED, nullptr)) << controller.getProblem();
        Input::SwitchController& all = controller.getSwitchController();
        KeyBindings::apply(all);
        const int id = Input::ActionId::fromText(event).getId();
        Strings out;
        for (int number = 1; number <= all.getNumSwitches(); ++number) {
            const Input::Switch* item = all.getSwitch(number);
            if (item->getPressActionId().getId() != id) {
                continue;
            }
            const Input::TriggerId& trigger = item->getTriggerId();
            std::string line = item->getTriggerAreaId() + " " + trigger.toText() + " " +
                               std::to_string(trigger.getFirstPressMSecs()) + "," +
                               std::to_string(trigger.getRepeatPressMSecs()) + "," +
                               std::to_string(trigger.getHoldDelayMSecs()) + "," +
                               std::to_string(trigger.getRepeatHoldMSecs());
            if (item->getReleaseActionId().getId() != 0) {
                line += " " + item->getReleaseActionId().toText();
            }
            out.push_back(line);
        }
        return out;
    }

    // What the controls page lists for the action: "P, Escape, Joypad button 2".
    static std::string listed(const std::string& event) {
        for (const KeyBindings::Binding& binding : KeyBindings::read(SHIPPED)) {
            if (binding.action->event != event) {
                continue;
            }
            std::string text;
            for (const Input::TriggerId& trigger : binding.triggers) {
                text += (text.empty() ? "" : ", ") + KeyBindings::readableName(trigger);
            }
            return text;
        }
        return "?";
    }

    static const KeyBindings::Binding& binding(const std::vector<KeyBindings::Binding>& all,
                                               const std::string& event) {
        for (const KeyBindings::Binding& one : all) {
            if (one.action->event == event) {
                return one;
            }
        }
        throw std::runtime_error("no binding for " + event);
    }
};

TEST_F(KeyBindingsTest, WithoutThePlayersKeysTheLayoutHolds) {
    EXPECT_EQ(switches("PAUSE"), (Strings{"ANYWHERE KEY:p 0,0,0,0", "ANYWHERE KEY:ESC 0,0,0,0",
                                          "ANYWHERE JPAD:B2 0,0,0,0", "CANNON KEY:p 0,0,0,0",
                                          "CANNON KEY:ESC 0,0,0,0", "CANNON JPAD:B2 0,0,0,0"}));
    EXPECT_EQ(listed("START_TURN_CCW"), "Left, A, Joypad left");
}

// Pause bound to O, as an earlier version wrote it (one key), or as the keys page writes it:
// O takes P's place in both areas; Escape and the joypad stay.
TEST_F(KeyBindingsTest, PauseBoundToOKeepsEscape) {
    GameTest::setKeys({{"KEY_PAUSE", "o"}});
    const Strings expected = {"ANYWHERE KEY:o 0,0,0,0",   "ANYWHERE KEY:ESC 0,0,0,0",
                              "ANYWHERE JPAD:B2 0,0,0,0", "CANNON KEY:o 0,0,0,0",
                              "CANNON KEY:ESC 0,0,0,0",   "CANNON JPAD:B2 0,0,0,0"};
    EXPECT_EQ(switches("PAUSE"), expected);
    EXPECT_EQ(listed("PAUSE"), "O, Escape, Joypad button 2");

    // As the keys page writes it, the same.
    GameTest::setKeys({{"KEY_PAUSE", "o, ESC"}});
    EXPECT_EQ(switches("PAUSE"), expected);
}

// Escape leaves Pause only for another action whose list names it.
TEST_F(KeyBindingsTest, EscapeLeavesPauseOnlyForAnotherAction) {
    GameTest::setKeys({{"KEY_PAUSE", "o, p"}, {"KEY_FIRE", "SPACE, ESC"}});
    EXPECT_EQ(listed("PAUSE"), "P, O, Joypad button 2");
    EXPECT_EQ(listed("FIRE"), "Space, Escape, Left mouse button, Joypad button 1");
    EXPECT_EQ(switches("FIRE"),
              (Strings{"ANYWHERE KEY:SPACE 0,250,0,0", "ANYWHERE MOUSE:LMB 0,0,0,0",
                       "ANYWHERE JPAD:B1 0,0,0,0", "CANNON KEY:SPACE 0,250,0,0",
                       "CANNON MOUSE:LMB 0,0,0,0", "CANNON JPAD:B1 0,0,0,0",
                       "ANYWHERE KEY:ESC 0,250,0,0", "CANNON KEY:ESC 0,250,0,0"}));
}

// Adding a key the action has changes nothing (Left again keeps A); adding one it lacks keeps
// its keys and gives the new one a switch of its own in each area, a copy of the action's first
// keyboard switch there (times and release).
TEST_F(KeyBindingsTest, AddingAKeyKeepsTheActionsKeys) {
    const std::vector<KeyBindings::Binding> layout = KeyBindings::read(SHIPPED);
    const KeyBindings::Binding& left = binding(layout, "START_TURN_CCW");
    EXPECT_EQ(KeyBindings::keys(left), (Keys{LEFT, 'a'}));
    EXPECT_EQ(KeyBindings::keysWith(left, LEFT, false), (Keys{LEFT, 'a'}));
    const Keys added = KeyBindings::keysWith(left, 'j', false);
    EXPECT_EQ(added, (Keys{LEFT, 'a', 'j'}));
    EXPECT_EQ(KeyBindings::keysText(added), "LEFT, a, j");

    GameTest::setKeys({{"KEY_TURN_LEFT", KeyBindings::keysText(added)}});
    EXPECT_EQ(
        switches("START_TURN_CCW"),
        (Strings{"ANYWHERE KEY:LEFT 0,0,0,0 STOP_TURN_CCW", "ANYWHERE KEY:a 0,0,0,0 STOP_TURN_CCW",
                 "ANYWHERE JPAD:LF 0,0,0,0 STOP_TURN_CCW", "CANNON KEY:LEFT 0,0,0,0 STOP_TURN_CCW",
                 "CANNON KEY:a 0,0,0,0 STOP_TURN_CCW", "CANNON JPAD:LF 0,0,0,0 STOP_TURN_CCW",
                 "ANYWHERE KEY:j 0,0,0,0 STOP_TURN_CCW", "CANNON KEY:j 0,0,0,0 STOP_TURN_CCW"}));
    EXPECT_EQ(listed("START_TURN_CCW"), "Left, A, J, Joypad left");

    // A key added to fire repeats as Space does.
    GameTest::setKeys({{"KEY_FIRE", "SPACE, k"}});
    EXPECT_EQ(switches("FIRE"),
              (Strings{"ANYWHERE KEY:SPACE 0,250,0,0", "ANYWHERE MOUSE:LMB 0,0,0,0",
                       "ANYWHERE JPAD:B1 0,0,0,0", "CANNON KEY:SPACE 0,250,0,0",
                       "CANNON MOUSE:LMB 0,0,0,0", "CANNON JPAD:B1 0,0,0,0",
                       "ANYWHERE KEY:k 0,250,0,0", "CANNON KEY:k 0,250,0,0"}));
}

// Replacing takes the keyboard keys the player replaced, in every area; the joypad stays, and
// so does Escape for Pause.
TEST_F(KeyBindingsTest, ReplacingTakesOnlyTheKeysReplaced) {
    const std::vector<KeyBindings::Binding> layout = KeyBindings::read(SHIPPED);
    EXPECT_EQ(KeyBindings::keysWith(binding(layout, "START_TURN_CCW"), LEFT, true), Keys{LEFT});
    EXPECT_EQ(KeyBindings::replacedKeys(binding(layout, "PAUSE")), Keys{'p'});
    EXPECT_EQ(KeyBindings::keysWith(binding(layout, "PAUSE"), 'o', true), (Keys{'o', ESC}));

    GameTest::setKeys({{"KEY_TURN_LEFT", "j"}});
    EXPECT_EQ(
        switches("START_TURN_CCW"),
        (Strings{"ANYWHERE KEY:j 0,0,0,0 STOP_TURN_CCW", "ANYWHERE JPAD:LF 0,0,0,0 STOP_TURN_CCW",
                 "CANNON KEY:j 0,0,0,0 STOP_TURN_CCW", "CANNON JPAD:LF 0,0,0,0 STOP_TURN_CCW"}));
    EXPECT_EQ(listed("START_TURN_CW"), "Right, D, Joypad right") << "the other actions stay";
}

// The player's keys cleared (what "Default keys" does) give the layout's keys back.
TEST_F(KeyBindingsTest, EmptyListsAreTheLayoutsKeys) {
    GameTest::setKeys({{"KEY_PAUSE", "o"}, {"KEY_TURN_LEFT", "j"}});
    ASSERT_EQ(listed("PAUSE"), "O, Escape, Joypad button 2");
    clearKeys();
    EXPECT_EQ(listed("PAUSE"), "P, Escape, Joypad button 2");
    EXPECT_EQ(listed("START_TURN_CCW"), "Left, A, Joypad left");
}

// A value naming no key is warned about once and ignored; in a list, only that name is.
TEST_F(KeyBindingsTest, NamesOfNoKeyAreWarnedAboutAndIgnored) {
    {
        const TestSupport::ErrorCapture errors;
        GameTest::setKeys({{"KEY_FIRE", "FIRE BUTTON"}});
        EXPECT_EQ(listed("FIRE"), "Space, Left mouse button, Joypad button 1");
        EXPECT_EQ(listed("FIRE"), "Space, Left mouse button, Joypad button 1");
        EXPECT_EQ(errors.text(), "WARNING: Settings: KEY_FIRE \"FIRE BUTTON\" names no key, so "
                                 "the input layout's keys are used\n");
    }
    const TestSupport::ErrorCapture errors;
    GameTest::setKeys({{"KEY_FIRE", "k, BIG RED"}});
    EXPECT_EQ(listed("FIRE"), "K, Left mouse button, Joypad button 1");
    EXPECT_EQ(errors.text(),
              "WARNING: Settings: KEY_FIRE \"k, BIG RED\": \"BIG RED\" names no key and is left "
              "out\n");
}

// Lists are read as written: each name once, names with spaces, and the comma key standing
// alone between separators.
TEST_F(KeyBindingsTest, ReadsListsAsWritten) {
    const KeyBindings::Action& fire = KeyBindings::actions()[2];
    ASSERT_EQ(fire.settingsKey, "KEY_FIRE");
    GameTest::setKeys({{"KEY_FIRE", " k ,PAGE UP,k,  ,, KP RET"}});
    const Keys keys = KeyBindings::chosenKeys(fire);
    EXPECT_EQ(keys, (Keys{'k', EVT::Event_Key::KEY_PAGE_UP, ',', EVT::Event_Key::KEY_KP_ENTER}));
    EXPECT_EQ(KeyBindings::keysText(keys), "k, PAGE UP, ,, KP RET");
    GameTest::setKeys({{"KEY_FIRE", KeyBindings::keysText(keys)}});
    EXPECT_EQ(KeyBindings::chosenKeys(fire), keys);
    GameTest::setKeys({{"KEY_FIRE", ","}});
    EXPECT_EQ(KeyBindings::chosenKeys(fire), Keys{','});
}

// A key that another action has, written into a list by hand, is refused as the keys page
// refuses it, so one press never does two things: the warning names the key, both actions and
// the file, and an action left without keys has the layout's. Refusing can give an action the
// layout's keys back, which are then another list's clash.
TEST_F(KeyBindingsTest, AKeyAnotherActionHasIsRefused) {
    const std::string file = "/home/player/.config/tarvel/SETTINGS_tarvel.cfg";
    GameTest::setKeys({{"SETTINGS_FILE", file},
                       {"CONTROLS_TURN_LEFT", "Turn left"},
                       {"CONTROLS_FIRE", "Fire"},
                       {"CONTROLS_PAUSE", "Pause"}});
    const std::string in = " in the settings file " + file + ": ";
    const struct {
        const char* what;
        GameTest::Keys keys;
        std::string fire, turnLeft, pause;
        Strings warnings;
    } cases[] = {
        {"fire on the pause key",
         {{"KEY_FIRE", "p"}},
         "Space, Left mouse button, Joypad button 1",
         "Left, A, Joypad left",
         "P, Escape, Joypad button 2",
         {"KEY_FIRE == p" + in + "P is a key of Pause too, so Fire keeps the input layout's keys"}},
        {"fire on a turn key, beside a key of its own",
         {{"KEY_FIRE", "a, k"}},
         "K, Left mouse button, Joypad button 1",
         "Left, A, Joypad left",
         "P, Escape, Joypad button 2",
         {"KEY_FIRE == a, k" + in + "A is a key of Turn left too, so Fire does not take it"}},
        {"one key in two lists",
         {{"KEY_FIRE", "k"}, {"KEY_TURN_LEFT", "LEFT, k"}},
         "Space, Left mouse button, Joypad button 1",
         "Left, Joypad left",
         "P, Escape, Joypad button 2",
         {"KEY_TURN_LEFT == LEFT, k" + in + "K is a key of Fire too, so Turn left does not take it",
          "KEY_FIRE == k" + in +
              "K is a key of Turn left too, so Fire keeps the input layout's "
              "keys"}},
        {"a refusal that gives the layout's keys back",
         {{"KEY_PAUSE", "SPACE"}, {"KEY_TURN_LEFT", "p"}},
         "Space, Left mouse button, Joypad button 1",
         "Left, A, Joypad left",
         "P, Escape, Joypad button 2",
         {"KEY_PAUSE == SPACE" + in +
              "Space is a key of Fire too, so Pause keeps the input layout's keys",
          "KEY_TURN_LEFT == p" + in +
              "P is a key of Pause too, so Turn left keeps the input layout's keys"}},
        {"a key twice in one list",
         {{"KEY_FIRE", "k, k"}},
         "K, Left mouse button, Joypad button 1",
         "Left, A, Joypad left",
         "P, Escape, Joypad button 2",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearKeys();
        const TestSupport::ErrorCapture errors;
        GameTest::setKeys(c.keys);
        EXPECT_EQ(listed("FIRE"), c.fire);
        EXPECT_EQ(listed("START_TURN_CCW"), c.turnLeft);
        EXPECT_EQ(listed("PAUSE"), c.pause);
        std::string expected;
        for (const std::string& warning : c.warnings) {
            expected += "WARNING: " + warning + "\n";
        }
        EXPECT_EQ(errors.text(), expected);
    }
}

} // namespace
