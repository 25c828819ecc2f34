#pragma once

#include "Render/ViewData.h"

namespace TestSupport {

// A perspective projection over a whole window, vertical sync off.
inline Render::ViewData perspectiveView(int width, int height, float fov = 90.0f,
                                        float maxZ = 100.0f) {
    return {.minZ = 1.0f,
            .maxZ = maxZ,
            .fov = fov,
            .x = 0,
            .y = 0,
            .width = width,
            .height = height,
            .xScale = 1.0f,
            .yScale = 1.0f,
            .vsync = 0,
            .is3D = true};
}

// An orthographic projection over a whole window, one unit a pixel, vertical sync off.
inline Render::ViewData flatView(int width, int height) {
    return {.minZ = 0.0f,
            .maxZ = 100.0f,
            .x = 0,
            .y = 0,
            .width = width,
            .height = height,
            .xScale = 1.0f,
            .yScale = 1.0f,
            .vsync = 0,
            .is3D = false};
}

} // namespace TestSupport
