// The window application outside its main loop: opening the window, sizes, clearing, the key
// callback and the joystick conversion. Runs against a real window (Xvfb in the test runs).
#include "Game/GLFWApp/GLFWApp.h"
#include "EVT/EVT.h"
#include "GLFWAppTestSupport.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using GLFWAppTest::Log;
using GLFWAppTest::openApp;
using GLFWAppTest::Recorder;

// Reads one pixel of the back buffer, where clearing lands before a swap, as four values 0 to 255
// in RGBA order.
std::vector<int> backPixel(int x, int y) {
    unsigned char rgba[4] = {};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

TEST(GLFWAppDeathTest, ASecondInstanceIsFatal) {
    // The child runs this test again from the start, so it has a first window of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto first = openApp();
    // Expected output: a first ABORT line with the function, the source file and any line number,
    // then a second ABORT line with the reason.
    EXPECT_DEATH(openApp(), "ABORT: Func:.*GLFWApp.* File:.*GLFWApp\\.cpp Line: [0-9]+\n"
                            "ABORT: EEEK: Only one GLFWApp supported!");
}

TEST(GLFWAppDeathTest, AWindowThatCannotOpenIsFatal) {
    // An empty DISPLAY leaves GLFW no X server to open a window on; setenv runs inside the death
    // statement, so only the child's environment changes.
    EXPECT_DEATH(
        {
            setenv("DISPLAY", "", 1);
            openApp();
        },
        "ABORT: Func:.*GLFWApp.*\nABORT: Failed to open window");
}

TEST(GLFWApp, OpensTheWindowAndReportsItsSizeAtOnce) {
    struct Case {
        int width, height;
        std::string screen;
    };
    // One window after the other: a closed application makes room for the next.
    for (const Case& c : {Case{160, 120, "SCREEN 160x120"}, Case{0, 0, "SCREEN 1x1"}}) {
        SCOPED_TRACE(c.screen);
        // A Recorder per case, so its log holds only this window's events.
        Recorder recorder;
        auto app = openApp("tarvel GLFWApp test", c.width, c.height);
        EXPECT_EQ(Game::g_app, app.get());
        EXPECT_EQ(recorder.log, Log{c.screen});

        int w = 0, h = 0;
        glfwGetWindowSize(app->getWindow(), &w, &h);
        EXPECT_EQ("SCREEN " + std::to_string(w) + "x" + std::to_string(h), c.screen);
        EXPECT_EQ(glfwGetCurrentContext(), app->getWindow());
        GLint depthBits = 0, stencilBits = -1;
        glGetIntegerv(GL_DEPTH_BITS, &depthBits);
        glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
        // The framebuffer has a 24-bit depth buffer and no stencil bits.
        EXPECT_EQ(depthBits, 24);
        EXPECT_EQ(stencilBits, 0);
        // The close button is wired from the start, before initWindowApp.
        EXPECT_EQ(glfwSetWindowCloseCallback(app->getWindow(), Game::WindowCloseFunc),
                  &Game::WindowCloseFunc);

        // Closing the application clears g_app, which lets the next case open a window.
        app.reset();
        EXPECT_EQ(Game::g_app, nullptr);
    }
}

TEST(GLFWApp, SetSizeResizesTheWindowAndReportsZeroAsOne) {
    auto app = openApp();
    struct Case {
        Game::I_WindowApp::Size size;
        int width, height;
    };
    // A zero height is applied and reported as 1: 200x0 gives a 200x1 window and SCREEN 200x1.
    for (const Case& c : {Case{{200, 150}, 200, 150}, Case{{200, 0}, 200, 1}}) {
        Recorder recorder;
        app->setSize(c.size);
        const std::string expected =
            "SCREEN " + std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(recorder.log, Log{expected});
        int w = 0, h = 0;
        glfwGetWindowSize(app->getWindow(), &w, &h);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
}

TEST(GLFWApp, AllowedSizesComeFromTheDisplay) {
    auto app = openApp();
    std::vector<Game::I_WindowApp::Size> sizes = {{99999, 1}, {1, 1}}; // replaced, not kept
    // The vector's contents are replaced: the current mode of the primary monitor must be listed
    // and the seeded 99999x1 must be gone.
    app->getAllowedSizes(sizes);

    const GLFWvidmode* current = glfwGetVideoMode(glfwGetPrimaryMonitor());
    ASSERT_NE(current, nullptr);
    EXPECT_NE(std::find(sizes.begin(), sizes.end(),
                        Game::I_WindowApp::Size{current->width, current->height}),
              sizes.end());
    EXPECT_EQ(std::find(sizes.begin(), sizes.end(), Game::I_WindowApp::Size{99999, 1}),
              sizes.end());
}

TEST(GLFWApp, ModesGiveDistinctSizesAscending) {
    using Sizes = std::vector<Game::I_WindowApp::Size>;
    // GLFWvidmode fields are width, height, red, green and blue bits, then refresh rate.
    auto mode = [](int w, int h, int refresh, int bits) {
        return GLFWvidmode{w, h, bits, bits, bits, refresh};
    };
    const std::vector<GLFWvidmode> modes = {
        mode(800, 600, 60, 8),  mode(640, 480, 60, 8),  mode(800, 600, 75, 8),
        mode(1024, 600, 60, 8), mode(1024, 480, 60, 8), mode(640, 480, 60, 5),
    };
    Sizes sizes = {{1, 1}};
    // Modes differing only in refresh rate or colour bits give one size; sizes come out sorted by
    // width, then height, so 1024x480 comes before 1024x600.
    Game::sizesOfModes(modes.data(), static_cast<int>(modes.size()), sizes);
    EXPECT_EQ(sizes, (Sizes{{640, 480}, {800, 600}, {1024, 480}, {1024, 600}}));

    // A null list with count 0 empties the vector.
    Game::sizesOfModes(nullptr, 0, sizes);
    EXPECT_EQ(sizes, Sizes{});

    // No more than 1000 modes are looked at.
    std::vector<GLFWvidmode> many(1000, mode(640, 480, 60, 8));
    // The 1001st mode, 320x200, lies past the limit, so only 640x480 is reported.
    many.push_back(mode(320, 200, 60, 8));
    Game::sizesOfModes(many.data(), static_cast<int>(many.size()), sizes);
    EXPECT_EQ(sizes, (Sizes{{640, 480}}));
}

TEST(GLFWApp, ClearWindowFillsColourAndDepthAndShowWindowShowsIt) {
    // On a display of its own no other window can cover the one looked at.
    GLFWAppTest::PrivateDisplay display;
    const std::string title = "tarvel clear";
    auto app = openApp(title);
    // Depth is set to 0.25 everywhere first, so reading 1.0 afterwards shows clearWindow cleared
    // the depth buffer too.
    glClearDepth(0.25);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepth(1.0);

    // The argument packs 0xRRGGBBAA: 0x336699C0 gives R 0x33, G 0x66, B 0x99 and A 0xC0, as the
    // read-back shows.
    app->clearWindow(0x336699C0UL);
    EXPECT_EQ(backPixel(64, 48), (std::vector<int>{0x33, 0x66, 0x99, 0xC0}));
    float depth = 0.0f;
    glReadPixels(64, 48, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_FLOAT_EQ(depth, 1.0f);

    // What the window shows changes with the swap, not with the clear.
    const std::string window = GLFWAppTest::windowId(title);
    ASSERT_FALSE(window.empty());
    // shownPixel gives what the display shows as #RRGGBB, without alpha, so before the swap it
    // must differ from the cleared colour.
    const std::string before = GLFWAppTest::shownPixel(window, 64, 48);
    EXPECT_NE(before, "#336699");
    app->showWindow();
    EXPECT_EQ(GLFWAppTest::shownPixel(window, 64, 48), "#336699");
}

TEST(GLFWAppKeys, GLFWKeysMapToOneByteCodes) {
    struct Case {
        int glfwKey, code;
    };
    // Letters map to lower case, keypad digits to 128 plus the digit (KP_5 gives 133), keypad
    // operators and Enter to 138 to 144, and the cursor and editing keys to codes below 14.
    const Case cases[] = {
        {GLFW_KEY_ESCAPE, 27},
        {GLFW_KEY_BACKSPACE, EVT::Event_Key::KEY_BACKSPACE},
        {GLFW_KEY_UP, 6},
        {GLFW_KEY_DOWN, 7},
        {GLFW_KEY_LEFT, 4},
        {GLFW_KEY_RIGHT, 5},
        {GLFW_KEY_ENTER, 13},
        {GLFW_KEY_INSERT, 10},
        {GLFW_KEY_PAGE_UP, 11},
        {GLFW_KEY_PAGE_DOWN, 12},
        {GLFW_KEY_HOME, 8},
        {GLFW_KEY_END, 9},
        {GLFW_KEY_KP_0, 128},
        {GLFW_KEY_KP_5, 133},
        {GLFW_KEY_KP_9, 137},
        {GLFW_KEY_KP_DIVIDE, 138},
        {GLFW_KEY_KP_MULTIPLY, 139},
        {GLFW_KEY_KP_SUBTRACT, 140},
        {GLFW_KEY_KP_ADD, 141},
        {GLFW_KEY_KP_DECIMAL, 142},
        {GLFW_KEY_KP_EQUAL, 143},
        {GLFW_KEY_KP_ENTER, 144},
        {GLFW_KEY_A, 'a'},
        {GLFW_KEY_Z, 'z'},
        {GLFW_KEY_SPACE, ' '},
        {GLFW_KEY_0, '0'},
        {GLFW_KEY_9, '9'},
        {GLFW_KEY_MINUS, '-'},
        {GLFW_KEY_LEFT_BRACKET, '['},
        {GLFW_KEY_GRAVE_ACCENT, '`'},
        {GLFW_KEY_WORLD_1, 161},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        // Called directly with no window; a press posts down and a release up, each with the same
        // code.
        Game::KeyFunc(nullptr, c.glfwKey, 0, GLFW_PRESS, 0);
        Game::KeyFunc(nullptr, c.glfwKey, 0, GLFW_RELEASE, 0);
        const std::string code = std::to_string(c.code);
        EXPECT_EQ(recorder.log, (Log{"KEY " + code + " down mods 0", "KEY " + code + " up mods 0"}))
            << "GLFW key " << c.glfwKey;
    }
}

TEST(GLFWAppKeys, ModifiersAreShiftAltAndControlBits) {
    struct Case {
        int glfwMods, bits;
    };
    // Only shift, alt and control count, as bits 1, 2 and 4; super and num lock are dropped, so
    // all five flags together give 7.
    const Case cases[] = {
        {0, 0},
        {GLFW_MOD_SHIFT, 1},
        {GLFW_MOD_ALT, 2},
        {GLFW_MOD_CONTROL, 4},
        {GLFW_MOD_SHIFT | GLFW_MOD_CONTROL, 5},
        {GLFW_MOD_SUPER, 0},
        {GLFW_MOD_SHIFT | GLFW_MOD_ALT | GLFW_MOD_CONTROL | GLFW_MOD_SUPER | GLFW_MOD_NUM_LOCK, 7},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        // Shift + "A" still gives the lower-case code.
        Game::KeyFunc(nullptr, GLFW_KEY_A, 0, GLFW_PRESS, c.glfwMods);
        EXPECT_EQ(recorder.log, Log{"KEY 97 down mods " + std::to_string(c.bits)})
            << "GLFW mods " << c.glfwMods;
    }
}

TEST(GLFWAppKeys, RepeatsAndKeysWithoutACodePostNothing) {
    Recorder recorder;
    // A repeat posts nothing, and neither do presses or releases of the keys below, which have no
    // code.
    Game::KeyFunc(nullptr, GLFW_KEY_A, 0, GLFW_REPEAT, 0);
    for (int key : {GLFW_KEY_F1, GLFW_KEY_F12, GLFW_KEY_TAB, GLFW_KEY_DELETE, GLFW_KEY_LEFT_SHIFT,
                    GLFW_KEY_RIGHT_SHIFT, GLFW_KEY_LEFT_ALT, GLFW_KEY_LEFT_CONTROL,
                    GLFW_KEY_RIGHT_CONTROL, GLFW_KEY_CAPS_LOCK, GLFW_KEY_UNKNOWN}) {
        Game::KeyFunc(nullptr, key, 0, GLFW_PRESS, 0);
        Game::KeyFunc(nullptr, key, 0, GLFW_RELEASE, 0);
    }
    EXPECT_EQ(recorder.log, Log{});
}

TEST(GLFWAppCallbacks, ReshapeReportsZeroAsOneAndCloseRaisesShutdown) {
    Recorder recorder;
    // ReshapeFunc raises any zero side to 1 before posting SCREEN, and WindowCloseFunc posts
    // SHUTDOWN; both are called with a null window.
    Game::ReshapeFunc(nullptr, 640, 480);
    Game::ReshapeFunc(nullptr, 300, 0);
    Game::ReshapeFunc(nullptr, 0, 200);
    Game::WindowCloseFunc(nullptr);
    EXPECT_EQ(recorder.log, (Log{"SCREEN 640x480", "SCREEN 300x1", "SCREEN 1x200", "SHUTDOWN"}));
}

TEST(GLFWApp, InitWindowAppWiresInputAndShutdownEndsTheLoop) {
    auto app = openApp();
    GLFWwindow* window = app->getWindow();
    // Cleared first, so the later check shows initWindowApp turns it on.
    Game::g_mouseAtv = false;
    ASSERT_TRUE(app->initWindowApp(nullptr, nullptr));
    // Setting a callback hands back the one it replaces.
    EXPECT_EQ(glfwSetKeyCallback(window, Game::KeyFunc), &Game::KeyFunc);
    EXPECT_EQ(glfwSetMouseButtonCallback(window, Game::MouseButtonFunc), &Game::MouseButtonFunc);
    EXPECT_EQ(glfwSetCursorPosCallback(window, Game::MouseMotionFunc), &Game::MouseMotionFunc);
    EXPECT_EQ(glfwSetWindowSizeCallback(window, Game::ReshapeFunc), &Game::ReshapeFunc);
    // Sticky keys are turned on by initWindowApp as well.
    EXPECT_EQ(glfwGetInputMode(window, GLFW_STICKY_KEYS), GLFW_TRUE);
    EXPECT_TRUE(Game::g_mouseAtv);

    Recorder recorder;
    // Recorder listens for ET_UPDATE too, so any pass of the loop would show in the log.
    EVT::EventBus::instance().addConsumer(EVT::ET_UPDATE, &recorder);
    EVT::EventBus::instance().raiseEvent(EVT::ET_SHUTDOWN, false);
    // The shutdown event sets g_exitApp at once, so run returns without a pass.
    EXPECT_TRUE(Game::g_exitApp);
    app->run();
    EXPECT_EQ(recorder.log, Log{"SHUTDOWN"}); // no pass once "SHUTDOWN" is in
    // Input stops with the loop; the window keeps reporting its size.
    EXPECT_EQ(glfwSetKeyCallback(window, nullptr), nullptr);
    EXPECT_EQ(glfwSetMouseButtonCallback(window, nullptr), nullptr);
    EXPECT_EQ(glfwSetCursorPosCallback(window, nullptr), nullptr);
    // Setting a null callback returns the previous one: null for the input callbacks run took
    // away, ReshapeFunc for the size callback it kept.
    EXPECT_EQ(glfwSetWindowSizeCallback(window, nullptr), &Game::ReshapeFunc);
}

TEST(GLFWAppJoypad, AxesCountOnlyAtFullDeflectionAndUpIsPlusOne) {
    struct Case {
        std::vector<float> axes;
        int x, y;
    };
    // Only the first two axes are read and only exactly ±1 counts: axis 0 at +1 gives x 1, and
    // axis 1 at -1 gives y 1, so up is +1; 0.999 gives 0.
    const Case cases[] = {
        {{1.0f, -1.0f}, 1, 1},   // right and up
        {{-1.0f, 1.0f}, -1, -1}, // left and down
        {{0.99f, -0.99f}, 0, 0},
        {{-0.5f, 0.999f}, 0, 0},
        {{1.0f}, 1, 0}, // one axis only
        {{}, 0, 0},
        {{0.0f, -1.0f, 1.0f, 1.0f}, 0, 1}, // further axes are not read
    };
    for (const Case& c : cases) {
        // An empty list is passed as a null pointer with count 0, as for a joystick that is not
        // there.
        const EVT::Event_Joypad e = Game::joypadEvent(3, c.axes.empty() ? nullptr : c.axes.data(),
                                                      static_cast<int>(c.axes.size()), nullptr, 0);
        EXPECT_EQ(e.type, EVT::ET_JOYPAD);
        EXPECT_EQ(e.joypad, 3);
        EXPECT_EQ(e.x, c.x) << "case " << &c - cases;
        EXPECT_EQ(e.y, c.y) << "case " << &c - cases;
    }
}

TEST(GLFWAppJoypad, FourButtonsAreRead) {
    struct Case {
        std::vector<unsigned char> buttons;
        std::vector<bool> pressed;
    };
    // The first four buttons fill e.buttons; a fifth is ignored, and buttons not reported stay up.
    const Case cases[] = {
        {{GLFW_PRESS, GLFW_RELEASE, GLFW_PRESS, GLFW_PRESS, GLFW_PRESS}, {1, 0, 1, 1}},
        {{GLFW_RELEASE, GLFW_PRESS}, {0, 1, 0, 0}}, // missing buttons are up
        {{}, {0, 0, 0, 0}},                         // an unplugged joystick has none
    };
    for (const Case& c : cases) {
        const EVT::Event_Joypad e =
            Game::joypadEvent(0, nullptr, 0, c.buttons.empty() ? nullptr : c.buttons.data(),
                              static_cast<int>(c.buttons.size()));
        EXPECT_EQ(std::vector<bool>(e.buttons, e.buttons + 4), c.pressed) << "case " << &c - cases;
    }
}

} // namespace
