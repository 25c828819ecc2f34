/*
 * Measures overdraw with the stencil buffer. begin() clears the buffer and makes every fragment
 * that passes the depth test increment its pixel. end() reads the counts back and averages them,
 * so the two calls must bracket the drawing.
 */
#include "Game/OverdrawCount.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Game {

void OverdrawCount::begin() {
    glClearStencil(0);
    glStencilMask(0xFF);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    // GL_INCR clamps at the stencil maximum, so with 8 stencil bits no pixel counts above 255.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
}

double OverdrawCount::end(int width, int height, int* most) {
    glDisable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Nothing is counted without a stencil buffer, and reading one would be an error.
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    if (width <= 0 || height <= 0 || bits == 0) {
        return 0.0;
    }
    std::vector<unsigned char> counts(static_cast<std::size_t>(width) * height);
    // Packing alignment 1 makes the rows tight bytes, so exactly width*height bytes are written.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, counts.data());
    unsigned long total = 0;
    for (const unsigned char count : counts) {
        total += count;
    }
    if (most) {
        *most = *std::max_element(counts.begin(), counts.end());
    }
    // Counts 1, 1, 2 and 4 on a 2x2 window give 8/4 = 2.0, with most 4.
    return static_cast<double>(total) / static_cast<double>(counts.size());
}

} // namespace Game
