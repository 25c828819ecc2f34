#pragma once

// Where something was drawn: the box around the pixels of the current framebuffer that pass a
// test.

#include <GL/glew.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace TestSupport {

// The smallest rectangle around the pixels that pass the test, lower left to upper right;
// empty (x0 > x1) when none does.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool empty() const { return x0 > x1; }
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
};

using PixelTest = std::function<bool(const unsigned char* rgba)>;

inline Box litBox(int width, int height, const PixelTest& test) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Box box;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (test(&pixels[(static_cast<std::size_t>(y) * width + x) * 4])) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x);
                box.y1 = std::max(box.y1, y);
            }
        }
    }
    return box;
}

// Not the black background.
inline bool lit(const unsigned char* p) {
    return p[0] > 0 || p[1] > 0 || p[2] > 0;
}

} // namespace TestSupport
