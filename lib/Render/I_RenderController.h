#pragma once

#include "MathStuff/Orientation.h"
#include "MathStuff/Vector3.h"
#include "Render/I_CreateRenderBuffer.h"
#include "Render/I_CreateVertexArray.h"
#include "Render/I_EffectsController.h"
#include "Render/I_RenderAbilities.h"
#include "Render/ViewData.h"

namespace Render {

class I_RenderQueue;

// Everything the system asks of OpenGL apart from materials and models: projection and
// viewport, camera, window/world mapping, screen copies, effects and the render queue.
class I_RenderController : public I_RenderAbilities,
                           public I_CreateVertexArray,
                           public I_CreateRenderBuffer,
                           public I_EffectsController {
public:
    ~I_RenderController() override = default;

    // Called once the OpenGL context exists.
    virtual void init() = 0;
    virtual void pushViewData() = 0;
    virtual void popViewData() = 0;
    virtual void setViewData(const ViewData& viewData) = 0;
    virtual const ViewData& getViewData() const = 0;
    virtual void setCamera(const MathStuff::Orientation<float>& camera) = 0;
    // Window x, y and depth (0..1) of a world point.
    virtual MathStuff::Vector3<float> projectPoint(MathStuff::Vector3<float> point) const = 0;
    virtual MathStuff::Vector3<float> getPickRay(int x, int y) const = 0;
    virtual void blit(int srcX0, int srcY0, int srcX1, int srcY1, int dstX0, int dstY0, int dstX1,
                      int dstY1) = 0;
    virtual I_RenderQueue* getRenderQueue() = 0;
    // RGBA rows, bottom row first.
    virtual void copyScreen(unsigned char* data, int x, int y, int w, int h) = 0;
    virtual void showScreen(unsigned char* data, int x, int y, int w, int h) = 0;
};

} // namespace Render
