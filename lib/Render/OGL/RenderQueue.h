#pragma once

#include "Render/I_RenderQueue.h"

namespace Render {
class I_VertexArray;
}

namespace Render::OGL {

// Draws each mesh at once, in the order of the calls. The vertex array of the last draw
// stays bound, shared by all queues, so that meshes of one array bind it only once.
class RenderQueue : public Render::I_RenderQueue {
public:
    RenderQueue();
    ~RenderQueue() override;

    void add(const MathStuff::Orientation<float>& orientation, const Render::I_DrawRange* mesh,
             MatSys::Material* material) override;
    // The offset is applied in the scaled local frame of the orientation. A null mesh draws
    // nothing, and so does a mesh without a vertex array.
    void add(const MathStuff::Orientation<float>& orientation,
             const MathStuff::Vector3<float>& offset, const Render::I_DrawRange* mesh,
             MatSys::Material* material) override;

    // To be called by a vertex array that is going away: if the last draw bound it, it is
    // unbound and forgotten, so no later draw calls into it.
    static void releaseVertexArray(const Render::I_VertexArray* vertexArray);
    // To be called by a vertex array before it binds itself: the array of the last draw is
    // unbound and forgotten, so its client states do not linger and the next draw binds again.
    static void releaseBoundVertexArray();
    // To be called by a vertex array that has unbound itself: if the last draw bound it, it is
    // forgotten, so the next draw binds it again.
    static void forgetVertexArray(const Render::I_VertexArray* vertexArray);

private:
    static const Render::I_VertexArray*& boundVertexArray();
};

} // namespace Render::OGL
