#pragma once

#include "Render/ViewData.h"

namespace Render {
class I_RenderController;
}

namespace GameHelper {

class ViewBoxHelper;

// Sets a flat projection where one unit is one pixel, the origin at the lower left of the
// viewport, seen by a camera at the origin looking down -z.
class RenderHelper {
public:
    // The controller is not owned.
    explicit RenderHelper(Render::I_RenderController* renderController);
    virtual ~RenderHelper() = default;

    virtual void set2D(int x, int y, int width, int height);
    virtual void set2D(int width, int height);
    // Over the helper's pixel box.
    virtual void set2D(const ViewBoxHelper& viewBox);

    // The flat projection set2D uses: one unit a pixel over the box, z from -1 to 1.
    static Render::ViewData view2D(int x, int y, int width, int height);

private:
    Render::I_RenderController* m_renderController;
};

} // namespace GameHelper
