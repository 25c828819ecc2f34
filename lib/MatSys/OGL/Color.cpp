/*
 * Sets the current OpenGL colour from the four stored byte channels.
 */
#include "MatSys/OGL/Color.h"

#include <GL/glew.h>

namespace MatSys::OGL {

void Color::use() const {
    glColor4ub(m_rgba.r, m_rgba.g, m_rgba.b, m_rgba.a);
}

} // namespace MatSys::OGL
