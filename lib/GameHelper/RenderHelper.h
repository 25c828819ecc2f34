#pragma once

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

private:
    Render::I_RenderController* m_renderController;
};

} // namespace GameHelper
