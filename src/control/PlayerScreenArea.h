#pragma once

#include "Input/I_ScreenArea.h"

#include <memory>

namespace Tarvel {

class GameView;

// An input area that follows the cannon on the screen: the inner area's position is an offset
// from the cannon's screen position, and a zero size means the configured default. The area
// never leaves the screen.
class PlayerScreenArea final : public Input::I_ScreenArea {
public:
    // The view is not owned; the inner area is. Reads "PLAYER_BOX_WIDTH_PER" and
    // "PLAYER_BOX_HEIGHT_PER".
    PlayerScreenArea(const GameView* view, Input::I_ScreenArea* inner);
    PlayerScreenArea(const PlayerScreenArea&) = delete;
    PlayerScreenArea& operator=(const PlayerScreenArea&) = delete;
    ~PlayerScreenArea() override;

    // Sets the inner area's offset and size.
    void setRect(const Geom::Rect<float>& rect) override;
    bool contains(float x, float y) const override;
    // Where the area is now, in percent of the screen with y from the top.
    Geom::Rect<float> getRect() const override;
    bool render(Input::I_ScreenAreaRenderer* renderer, bool highlighted) override;

private:
    const GameView* m_view;
    std::unique_ptr<Input::I_ScreenArea> m_inner;
    // The last rectangle worked out by getRect.
    mutable Geom::Rect<float> m_rect;
    int m_defaultWidth;
    int m_defaultHeight;
};

} // namespace Tarvel
