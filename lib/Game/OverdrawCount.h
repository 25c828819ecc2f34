#pragma once

namespace Game {

// Counts how many times each pixel of the window is written while it is on, in the stencil
// buffer: every fragment that passes the depth test adds one to its pixel. For measuring how
// much a frame paints over itself ("OVERDRAW_REPORT"); a frame drawn while counting looks the
// same, it only takes longer.
class OverdrawCount {
public:
    // Clears the stencil buffer and starts counting.
    static void begin();
    // Stops counting and gives the mean number of writes per pixel over the window of that
    // size, and in most the largest count of any pixel; 0 without a stencil buffer.
    static double end(int width, int height, int* most = nullptr);
};

} // namespace Game
