#pragma once

#include "MathStuff/Orientation.h"
#include "MathStuff/Vector3.h"
#include "Render/I_RenderController.h"
#include "Render/I_SwapControl.h"
#include "Render/ViewData.h"

#include <deque>
#include <memory>

namespace OGL {

// The OpenGL render controller. It keeps no per-frame list and never clears the screen:
// meshes are drawn the moment they reach the render queue, and clearing and swapping belong
// to the window application.
class Controller : public Render::I_RenderController {
public:
    // Makes no OpenGL call, so it may be built before the window exists. The vsync flag goes
    // to swapControl, if there is one; it is not owned.
    explicit Controller(const Render::ViewData& viewData,
                        Render::I_SwapControl* swapControl = nullptr);
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    ~Controller() override;

    bool haveAbility(int ability) override;

    // Once the context exists: swap interval and face culling. The projection is left to
    // the first setViewData.
    void init() override;
    void pushViewData() override;
    // Re-applies the saved record's projection and viewport; nothing on an empty stack.
    void popViewData() override;
    // Merges the fields that are not at their keep value, then applies the projection.
    // The projection matrix is the current matrix mode afterwards.
    void setViewData(const Render::ViewData& viewData) override;
    const Render::ViewData& getViewData() const override;
    // The view from the camera's position along its direction; its scale is ignored.
    void setCamera(const MathStuff::Orientation<float>& camera) override;
    MathStuff::Vector3<float> projectPoint(MathStuff::Vector3<float> point) const override;
    // The difference of the window point unprojected at the far and near depths, with y
    // negated, less the camera position. x and y are window coordinates, y not flipped.
    MathStuff::Vector3<float> getPickRay(int x, int y) const override;
    // Colour buffer from the bound read to the bound draw framebuffer, linear filtering.
    void blit(int srcX0, int srcY0, int srcX1, int srcY1, int dstX0, int dstY0, int dstX1,
              int dstY1) override;
    Render::I_RenderQueue* getRenderQueue() override;
    // 4 * w * h bytes of RGBA, bottom row first. Pending OpenGL errors are discarded.
    void copyScreen(unsigned char* data, int x, int y, int w, int h) override;
    // Draws the RGBA image with its lower-left corner at window pixel (x, y), whatever the
    // current projection.
    void showScreen(unsigned char* data, int x, int y, int w, int h) override;

    // A client-memory array when buffer objects are missing or cannot be made.
    Render::I_VertexArray* createVertexArray(int bytes, bool writeOnly) override;
    Render::I_RenderBuffer* createRenderBuffer(int width, int height,
                                               Render::I_RenderBuffer::RBType type,
                                               MatSys::TextureID texture) override;

    // Blending and alpha testing go on and off together.
    void setBlending(bool on) override;
    void setFog(bool on) override;
    void setFogParams(float start, float end, const Util::RGBA& colour) override;

    virtual void setVsync();
    virtual void setViewport() const;

private:
    Render::ViewData m_viewData;
    std::deque<Render::ViewData> m_viewDataStack;
    std::unique_ptr<Render::I_RenderQueue> m_renderQueue;
    Render::I_SwapControl* m_swapControl;
    MathStuff::Vector3<float> m_cameraPosition;
};

} // namespace OGL
