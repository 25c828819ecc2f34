#pragma once

#include <GL/glew.h>

#include "support/LitBox.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace FontTest {

const std::string DEJAVU_DIR = "/usr/share/fonts/truetype/dejavu";
const std::string DEJAVU = "DejaVuSans.ttf";

using TestSupport::Box;
using TestSupport::lit;
using TestSupport::litBox;
using TestSupport::PixelTest;

// Mostly red: the glyphs' edges are blended, their cores are the full colour.
inline bool red(const unsigned char* p) {
    return p[0] > 200 && p[1] < 40 && p[2] < 40;
}

// One unit per pixel over the window, origin at the lower left, on black.
inline void pixelProjection(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace FontTest
