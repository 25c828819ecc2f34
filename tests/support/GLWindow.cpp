#include "support/GLWindow.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace TestSupport {

GLWindow::GLWindow(int width, int height) : m_width(width), m_height(height) {
    if (!glfwInit()) {
        throw std::runtime_error("glfwInit failed: is there an X display?");
    }
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    m_window = glfwCreateWindow(width, height, "tarvel test", nullptr, nullptr);
    if (!m_window) {
        glfwTerminate();
        throw std::runtime_error("no OpenGL window could be opened");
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
