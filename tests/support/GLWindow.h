#pragma once

#include <string>
#include <vector>

struct GLFWwindow;

namespace TestSupport {

// A real window with a current OpenGL context (under Xvfb in the test runs), with the
// extension loader initialised. One per test; the context is released on destruction.
class GLWindow {
public:
    explicit GLWindow(int width = 128, int height = 128);
    ~GLWindow();
    GLWindow(const GLWindow&) = delete;
    GLWindow& operator=(const GLWindow&) = delete;

    GLFWwindow* window() const { return m_window; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // RGBA bytes of the back buffer's pixel, x and y from the lower left corner.
    std::vector<unsigned char> pixel(int x, int y) const;

private:
    GLFWwindow* m_window = nullptr;
    int m_width;
    int m_height;
};

} // namespace TestSupport
