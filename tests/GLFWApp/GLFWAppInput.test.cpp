// The mouse side of the window application and real X input. Each test has an X server of its
// own, since they move the pointer and depend on the focus.
#include "EVT/EVT.h"
#include "GLFWAppTestSupport.h"
#include "Game/GLFWApp/GLFWApp.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using GLFWAppTest::Log;
using GLFWAppTest::openApp;
using GLFWAppTest::PrivateDisplay;
using GLFWAppTest::Recorder;

// Lets the X server's answers to what we did so far reach the callbacks: the cursor query is a
// round trip, so every event the server sent before it is queued when it returns.
void deliverPendingEvents(GLFWwindow* window) {
    double x = 0.0, y = 0.0;
    glfwGetCursorPos(window, &x, &y);
    glfwPollEvents();
}

void raiseSetMouse(int warpX, int warpY, int cursorMode) {
    EVT::Event_SetMouse event(EVT::ET_SETMOUSE, warpX, warpY, cursorMode);
    EVT::EventBus::instance().raiseEvent(&event, false);
}

TEST(GLFWAppMouse, ButtonsAndMotionPostOnlyWhileActiveKeysAlways) {
    PrivateDisplay display;
    auto app = openApp();
    GLFWwindow* window = app->getWindow();
    glfwSetCursorPos(window, 30, 40);
    deliverPendingEvents(window);

    Recorder recorder;
    Game::g_mouseAtv = false;
    Game::MouseButtonFunc(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
    Game::MouseMotionFunc(window, 5.0, 6.0);
    Game::KeyFunc(window, GLFW_KEY_A, 0, GLFW_PRESS, 0);
    EXPECT_EQ(recorder.log, Log{"KEY 97 down mods 0"});

    recorder.log.clear();
    Game::g_mouseAtv = true;
    Game::MouseButtonFunc(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
    Game::MouseButtonFunc(window, GLFW_MOUSE_BUTTON_RIGHT, GLFW_RELEASE, 0);
    Game::MouseButtonFunc(window, GLFW_MOUSE_BUTTON_MIDDLE, GLFW_PRESS, GLFW_MOD_SHIFT);
    Game::MouseButtonFunc(window, GLFW_MOUSE_BUTTON_4, GLFW_PRESS, 0);
    Game::MouseMotionFunc(window, 12.7, 30.2);
    EXPECT_EQ(recorder.log, (Log{"MOUSE 30,40 button 1 down", "MOUSE 30,40 button 2 up",
                                 "MOUSE 30,40 button 4 down", "MOUSE 30,40 button 0 down",
                                 "MOUSE 12,30 button 0 up"}));
}

TEST(GLFWAppMouse, SetMouseWarpsAndShowsOrCapturesTheCursor) {
    PrivateDisplay display;
    auto app = openApp();
    GLFWwindow* window = app->getWindow();
    ASSERT_TRUE(app->initWindowApp(nullptr, nullptr));

    struct Case {
        int warpX, warpY, cursorMode;
        int shownMode;
        double x, y;
    };
    const Case cases[] = {
        {50, 60, 1, GLFW_CURSOR_NORMAL, 50, 60}, {40, 30, 2, GLFW_CURSOR_DISABLED, 40, 30},
        {20, 10, 0, GLFW_CURSOR_NORMAL, 20, 10}, // any other mode only warps
        {-1, 60, 1, GLFW_CURSOR_NORMAL, 5, 5},   // -1 on either axis: no warp
        {70, -1, 2, GLFW_CURSOR_DISABLED, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_NORMAL);
        glfwSetCursorPos(window, 5, 5);
        deliverPendingEvents(window);

        raiseSetMouse(c.warpX, c.warpY, c.cursorMode);
        EXPECT_EQ(glfwGetInputMode(window, GLFW_CURSOR), c.shownMode);
        double x = 0.0, y = 0.0;
        glfwGetCursorPos(window, &x, &y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

// An input layout can raise the cursor command's type with only a text, or a bare event of it.
TEST(GLFWAppMouse, ACursorCommandWithoutItsFieldsChangesNothing) {
    PrivateDisplay display;
    auto app = openApp();
    GLFWwindow* window = app->getWindow();
    ASSERT_TRUE(app->initWindowApp(nullptr, nullptr));
    glfwSetCursorPos(window, 25, 35);
    deliverPendingEvents(window);

    EVT::EventWithString withText(EVT::ET_SETMOUSE, "40,30");
    EVT::EventBus::instance().raiseEvent(&withText, false);
    EVT::EventBus::instance().raiseEvent(EVT::ET_SETMOUSE, false);
    EXPECT_EQ(glfwGetInputMode(window, GLFW_CURSOR), GLFW_CURSOR_NORMAL);
    double x = 0.0, y = 0.0;
    glfwGetCursorPos(window, &x, &y);
    EXPECT_EQ(x, 25.0);
    EXPECT_EQ(y, 35.0);
}

TEST(GLFWAppMouse, AWarpPostsNoMouseEvent) {
    PrivateDisplay display;
    auto app = openApp();
    GLFWwindow* window = app->getWindow();
    ASSERT_TRUE(app->initWindowApp(nullptr, nullptr));
    Recorder recorder;
    auto moveOutside = [&] {
        glfwSetCursorPos(window, 500, 500);
        deliverPendingEvents(window);
        recorder.log.clear();
    };

    // Without the game's warp, X reports the pointer entering the window as a move.
    moveOutside();
    glfwSetCursorPos(window, 50, 60);
    deliverPendingEvents(window);
    EXPECT_EQ(recorder.log, Log{"MOUSE 50,60 button 0 up"});

    moveOutside();
    raiseSetMouse(30, 20, 0);
    deliverPendingEvents(window);
    EXPECT_EQ(recorder.log, Log{});

    // Only the warp's own report is dropped: real moves are reported again, even to the same spot.
    moveOutside();
    glfwSetCursorPos(window, 40, 40);
    deliverPendingEvents(window);
    const std::string id = GLFWAppTest::windowId("tarvel GLFWApp test");
    ASSERT_EQ(std::system(("xdotool mousemove --window " + id + " 30 20").c_str()), 0);
    // The move comes from another client; wait for it rather than for a fixed time.
    for (int i = 0; i < 50 && recorder.log.size() < 2; ++i) {
        glfwWaitEventsTimeout(0.1);
    }
    EXPECT_EQ(recorder.log, (Log{"MOUSE 40,40 button 0 up", "MOUSE 30,20 button 0 up"}));
}

// Whether `wanted` occurs in `log` in this order, other entries between them allowed.
bool inOrder(const Log& log, const Log& wanted) {
    auto at = log.begin();
    for (const std::string& entry : wanted) {
        at = std::find(at, log.end(), entry);
        if (at == log.end()) {
            return false;
        }
        ++at;
    }
    return true;
}

// Logs input and the loop's own events; ends the loop once the input it waits for is in, or
// when time is up.
class LoopWatcher : public EVT::I_EventConsumer {
public:
    explicit LoopWatcher(Log wanted) : m_wanted(std::move(wanted)) {
        for (int type :
             {EVT::ET_KEY, EVT::ET_CHAR, EVT::ET_MOUSE, EVT::ET_UPDATE, EVT::ET_RENDER}) {
            EVT::EventBus::instance().addConsumer(type, this);
        }
    }
    ~LoopWatcher() override { EVT::EventBus::instance().removeConsumer(this); }

    void handleEvent(EVT::I_Event* event) override {
        const std::string text = GLFWAppTest::describe(event);
        if (event->type == EVT::ET_KEY || event->type == EVT::ET_CHAR ||
            event->type == EVT::ET_MOUSE) {
            input.push_back(text);
            // Input comes in during the swap: after this pass's render, before the next update.
            if (lastLoopEvent != "RENDER") {
                outOfPlace.push_back(text + " after " + lastLoopEvent);
            }
            return;
        }
        lastLoopEvent = text;
        if (event->type == EVT::ET_UPDATE &&
            (inOrder(input, m_wanted) || std::chrono::steady_clock::now() > m_deadline)) {
            EVT::EventBus::instance().raiseEvent(EVT::ET_SHUTDOWN, false);
        }
    }

    Log input;
    Log outOfPlace;
    std::string lastLoopEvent = "none";

private:
    Log m_wanted;
    std::chrono::steady_clock::time_point m_deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(20);
};

TEST(GLFWAppRealInput, KeysAndMouseFromTheXServerReachTheBusWhileTheLoopRuns) {
    PrivateDisplay display;
    // A French Canadian keyboard: "é" has a key of its own. (For a letter the keyboard lacks,
    // xdotool maps a spare key only for a moment, which a busy machine may read too late.)
    ASSERT_EQ(std::system("setxkbmap -layout ca"), 0);
    Game::g_exitApp = false;
    const std::string title = "tarvel real input";
    auto app = openApp(title);
    ASSERT_TRUE(app->initWindowApp(nullptr, nullptr));
    const std::string window = GLFWAppTest::windowId(title);
    ASSERT_FALSE(window.empty()) << "no window with the title";

    // A key that types gives the character too, as shift made it: shift and "a" make "A", 65,
    // shift and "é" make "É", 201.
    const Log wanted = {"MOUSE 20,30 button 0 up",
                        "MOUSE 20,30 button 1 down",
                        "MOUSE 20,30 button 1 up",
                        "KEY 97 down mods 1",
                        "CHAR 65",
                        "KEY 97 up mods 1",
                        "KEY 6 down mods 0",
                        "KEY 6 up mods 0",
                        "CHAR 201"};
    LoopWatcher watcher(wanted);

    // The X test extension makes these look like a user's input to the server.
    std::vector<std::string> args = {"xdotool", "mousemove", "--window", window,    "20",
                                     "30",      "click",     "1",        "keydown", "shift",
                                     "keydown", "a",         "keyup",    "a",       "keyup",
                                     "shift",   "key",       "Up",       "key",     "shift+eacute"};
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t xdotool = -1;
    ASSERT_EQ(posix_spawnp(&xdotool, "xdotool", nullptr, nullptr, argv.data(), environ), 0);

    app->run();
    int status = 0;
    waitpid(xdotool, &status, 0);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(inOrder(watcher.input, wanted)) << ::testing::PrintToString(watcher.input);
    EXPECT_EQ(std::count(watcher.input.begin(), watcher.input.end(), "CHAR 65"), 1);
    EXPECT_EQ(watcher.outOfPlace, Log{});
}

} // namespace
