#pragma once

namespace Game {

// A rectangle on the screen in pixels, y counted from the bottom.
struct ViewBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ViewBox&) const = default;
};

} // namespace Game
