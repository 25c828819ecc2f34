#pragma once

namespace Render {

// Projection and viewport of the render controller. When merged by setViewData, a field
// at its "keep" value leaves the current setting alone: 0 for the floats, width and height,
// -1 for x, y and vsync. is3D is always taken.
struct ViewData {
    float minZ = 0.0f;
    float maxZ = 0.0f;
    float fov = 0.0f;
    int x = -1;
    int y = -1;
    int width = 0;
    int height = 0;
    float xScale = 0.0f;
    float yScale = 0.0f;
    int vsync = -1;
    bool is3D = false;
};

} // namespace Render
