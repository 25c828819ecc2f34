// The main loop: what one pass raises, in which order, and what it does to the window.
#include "EVT/EVT.h"
#include "GLFWAppTestSupport.h"
#include "Game/GLFWApp/GLFWApp.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <dlfcn.h>

namespace {
// A scripted GLFW clock. This definition stands in for GLFW's own in the whole test program,
// but only answers from the script while one is set; otherwise it asks GLFW.
std::vector<double> g_script;
std::size_t g_scriptNext = 0;
} // namespace

double glfwGetTime(void) {
    if (!g_script.empty()) {
        const std::size_t at =
            g_scriptNext < g_script.size() ? g_scriptNext++ : g_script.size() - 1;
        return g_script[at];
    }
    using TimeFunc = double (*)();
    static const auto l_glfwTime = reinterpret_cast<TimeFunc>(dlsym(RTLD_NEXT, "glfwGetTime"));
    return l_glfwTime ? l_glfwTime() : 0.0;
}

namespace {

using GLFWAppTest::Log;
using GLFWAppTest::openApp;
using GLFWAppTest::PrivateDisplay;

std::string hexColour(const unsigned char* rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", rgb[0], rgb[1], rgb[2]);
    return text;
}

// What the loop has done to the GL matrix stack: its depth, and whether the top is the identity.
std::string matrixState() {
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    const bool identity = m[12] == 0.0f && m[13] == 0.0f && m[14] == 0.0f;
    return "depth " + std::to_string(depth) + (identity ? " identity" : " moved");
}

// Logs each pass and drives the test from inside the loop: each render paints the back buffer
// in the pass's colour and moves the matrix; updates move the focus away and back and, on the
// fourth pass, raise "SHUTDOWN".
class PassProbe : public EVT::I_EventConsumer {
public:
    PassProbe(GLFWwindow* window, GLFWwindow* other, std::string windowId)
        : m_window(window), m_other(other), m_windowId(std::move(windowId)) {
        for (int type : {EVT::ET_ENTERLEAVE, EVT::ET_JOYPAD, EVT::ET_UPDATE, EVT::ET_RENDER}) {
            EVT::EventBus::instance().addConsumer(type, this);
        }
    }
    ~PassProbe() override { EVT::EventBus::instance().removeConsumer(this); }

    void handleEvent(EVT::I_Event* event) override {
        std::string entry = GLFWAppTest::describe(event);
        switch (event->type) {
        case EVT::ET_ENTERLEAVE:
            entry += Game::g_mouseAtv ? " mouse on" : " mouse off";
            break;
        case EVT::ET_UPDATE:
            ++m_pass;
            entry += " " + matrixState();
            if (m_pass > 1) {
                entry += " shows " + GLFWAppTest::shownPixel(m_windowId, 10, 10);
            }
            if (m_pass == 2) {
                glfwFocusWindow(m_other);
            } else if (m_pass == 3) {
                glfwFocusWindow(m_window);
            } else if (m_pass == 4) {
                EVT::EventBus::instance().raiseEvent(EVT::ET_SHUTDOWN, false);
            }
            break;
        case EVT::ET_RENDER: {
            unsigned char rgba[4] = {};
            glReadBuffer(GL_BACK);
            glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
            entry += " " + matrixState() + " cleared " + hexColour(rgba);
            const unsigned char* paint = PAINT[(m_pass - 1) % 4];
            glClearColor(paint[0] / 255.0f, paint[1] / 255.0f, paint[2] / 255.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            glTranslatef(1.0f, 2.0f, 3.0f);
            break;
        }
        default:
            break;
        }
        log.push_back(entry);
    }

    static constexpr unsigned char PAINT[4][3] = {
        {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0x00, 0x00, 0xFF}, {0xFF, 0xFF, 0x00}};
    Log log;

private:
    GLFWwindow* m_window;
    GLFWwindow* m_other;
    std::string m_windowId;
    int m_pass = 0;
};

TEST(GLFWAppLoop, EachPassRaisesFocusUpdateAndRenderThenShowsTheFrame) {
    PrivateDisplay display;
    Game::g_exitApp = false;
    const std::string title = "tarvel loop";
    auto app = openApp(title, 128, 96, 0x204060FFUL);
    ASSERT_TRUE(app->initWindowApp(nullptr, nullptr));
    // A second window that can take the focus away without taking it when it opens.
    glfwWindowHint(GLFW_FOCUSED, GLFW_FALSE);
    glfwWindowHint(GLFW_FOCUS_ON_SHOW, GLFW_FALSE);
    GLFWwindow* other = glfwCreateWindow(32, 32, "tarvel other", nullptr, nullptr);
    glfwDefaultWindowHints();
    ASSERT_NE(other, nullptr);
    glfwSetWindowPos(other, 300, 300);
    ASSERT_TRUE(glfwGetWindowAttrib(app->getWindow(), GLFW_FOCUSED));
    const std::string window = GLFWAppTest::windowId(title);
    ASSERT_FALSE(window.empty());

    PassProbe probe(app->getWindow(), other, window);
    app->run();

    // No joystick under Xvfb, so no "JOYPAD".
    EXPECT_EQ(probe.log, (Log{
                             "UPDATE depth 1 identity",
                             "RENDER depth 2 identity cleared #204060",
                             "UPDATE depth 1 identity shows #FF0000",
                             "RENDER depth 2 identity cleared #204060",
                             "ENTERLEAVE 0 mouse off",
                             "UPDATE depth 1 identity shows #00FF00",
                             "RENDER depth 2 identity cleared #204060",
                             "ENTERLEAVE 1 mouse on",
                             "UPDATE depth 1 identity shows #0000FF",
                             "RENDER depth 2 identity cleared #204060",
                         }));
    // The pass that handled "SHUTDOWN" still finished and showed its frame.
    EXPECT_EQ(GLFWAppTest::shownPixel(window, 10, 10), "#FFFF00");
    EXPECT_EQ(matrixState(), "depth 1 identity");
    glfwDestroyWindow(other);
}

TEST(GLFWAppLoop, UpdateReportsWholeMillisecondsSinceThePreviousPass) {
    Game::g_exitApp = false;
    auto app = openApp();
    ASSERT_TRUE(app->initWindowApp(nullptr, nullptr));

    class Elapsed : public EVT::I_EventConsumer {
    public:
        Elapsed() { EVT::EventBus::instance().addConsumer(EVT::ET_UPDATE, this); }
        ~Elapsed() override { EVT::EventBus::instance().removeConsumer(this); }
        void handleEvent(EVT::I_Event* event) override {
            values.push_back(static_cast<EVT::Event_Update*>(event)->elapsed);
            if (values.size() == 5) {
                EVT::EventBus::instance().raiseEvent(EVT::ET_SHUTDOWN, false);
            }
        }
        std::vector<long> values;
    } elapsed;

    // The first pass counts from GLFW's start; fractions of a millisecond are dropped.
    g_script = {0.0017, 0.0100, 0.0259, 0.0259, 1.5};
    app->run();
    g_script.clear();

    EXPECT_EQ(elapsed.values, (std::vector<long>{1, 8, 15, 0, 1474}));
}

TEST(GLFWAppLoop, AFrameRateLimitHoldsTheLoopBack) {
    Game::g_exitApp = false;
    auto app = openApp();
    ASSERT_TRUE(app->initWindowApp(nullptr, nullptr));
    app->setFrameRateLimit(20);

    // Half a second of passes; a loop that did not sleep would make hundreds.
    class Passes : public EVT::I_EventConsumer {
    public:
        Passes() { EVT::EventBus::instance().addConsumer(EVT::ET_UPDATE, this); }
        ~Passes() override { EVT::EventBus::instance().removeConsumer(this); }
        void handleEvent(EVT::I_Event*) override {
            if (count++ == 0) {
                start = glfwGetTime();
            } else if (glfwGetTime() - start >= 0.5) {
                EVT::EventBus::instance().raiseEvent(EVT::ET_SHUTDOWN, false);
            }
        }
        int count = 0;
        double start = 0.0;
    } passes;
    app->run();
    EXPECT_LE(passes.count, 12);
    EXPECT_GE(passes.count, 2);
}

} // namespace
