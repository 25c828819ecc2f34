#pragma once

#include "MatSys/I_Color.h"
#include "Util/RGBA.h"

namespace MatSys::OGL {

// A colour that becomes the current OpenGL colour when used.
class Color : public I_Color {
public:
    Color() = default;
    explicit Color(const Util::RGBA& rgba) : m_rgba(rgba) {}

    Util::RGBA& RGBA() override { return m_rgba; }
    const Util::RGBA& RGBA() const override { return m_rgba; }
    void use() const override;

private:
    Util::RGBA m_rgba;
};

} // namespace MatSys::OGL
