#include "support/GLWindow.h"
#include "support/GLDriver.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace TestSupport {

GLWindow::GLWindow(int width, int height) : m_width(width), m_height(height) {
    keepGLDriverLoaded();
    // The X server is shared by the tests that run in parallel; under load a connection can
    // be refused for a moment, so try again for a while before giving up.
    for (int attempt = 0; attempt < 50 && !m_window; ++attempt) {
        if (attempt > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!glfwInit()) {
            continue;
        }
        glfwWindowHint(GLFW_DEPTH_BITS, 24);
        m_window = glfwCreateWindow(width, height, "tarvel test", nullptr, nullptr);
        if (!m_window) {
            glfwTerminate();
        }
    }
    if (!m_window) {
        throw std::runtime_error("no OpenGL window could be opened: is there an X display?");
    }
    glfwMakeContextCurrent(m_window);
    if (glewInit() != GLEW_OK) {
        throw std::runtime_error("glewInit failed");
    }
    // Leave no error from start-up behind for the test to trip over.
    while (glGetError() != GL_NO_ERROR) {
    }
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
}

GLWindow::~GLWindow() {
    glfwMakeContextCurrent(nullptr);
    glfwDestroyWindow(m_window);
    glfwTerminate();
}

std::vector<unsigned char> GLWindow::pixel(int x, int y) const {
    std::vector<unsigned char> rgba(4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

} // namespace TestSupport
