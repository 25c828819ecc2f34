/*
 * The simplest screen area, whose shape is one stored rectangle: containment tests and getRect
 * read it, setRect replaces it, and rendering draws it.
 */
#pragma once

#include "Input/I_ScreenArea.h"

namespace Input {

// The plain area: a fixed rectangle.
class ScreenArea : public I_ScreenArea {
public:
    explicit ScreenArea(const std::string& name, const Geom::Rect<float>& rect = {});
    ~ScreenArea() override;

    void setRect(const Geom::Rect<float>& rect) override { m_rect = rect; }
    bool contains(float x, float y) const override { return m_rect.contains(x, y); }
    Geom::Rect<float> getRect() const override { return m_rect; }
    bool render(I_ScreenAreaRenderer* renderer, bool highlighted) override;

private:
    Geom::Rect<float> m_rect;
};

} // namespace Input
