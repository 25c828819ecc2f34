/*
 * Draws each mesh at once with fixed-function GL: the material's begin and end bracket a modelview
 * push, the orientation's transform and the offset, and one glDrawArrays call. A function-local
 * static records the last bound vertex array. That record is shared by every queue and by the
 * arrays' own bind and unbind calls, so consecutive meshes from one array skip rebinding.
 */
#include "Render/OGL/RenderQueue.h"

#include "MatSys/Material.h"
#include "MathStuff/Matrix4x4.h"
#include "Render/I_VertexArray.h"

#include <GL/glew.h>

namespace Render::OGL {

RenderQueue::RenderQueue() = default;

RenderQueue::~RenderQueue() = default;

const Render::I_VertexArray*& RenderQueue::boundVertexArray() {
    // Created on first use and shared by every queue in the program.
    static const Render::I_VertexArray* l_pPrevVA = nullptr;
    return l_pPrevVA;
}

void RenderQueue::releaseVertexArray(const Render::I_VertexArray* vertexArray) {
    const Render::I_VertexArray*& bound = boundVertexArray();
    // A null argument never matches. The record is cleared before endUsing, so the
    // forgetVertexArray call made by VertexArray::endUsing finds nothing left to clear.
    if (vertexArray != nullptr && bound == vertexArray) {
        bound = nullptr;
        vertexArray->endUsing();
    }
}

void RenderQueue::releaseBoundVertexArray() {
    releaseVertexArray(boundVertexArray());
}

void RenderQueue::forgetVertexArray(const Render::I_VertexArray* vertexArray) {
    const Render::I_VertexArray*& bound = boundVertexArray();
    if (bound == vertexArray) {
        bound = nullptr;
    }
}

void RenderQueue::add(const MathStuff::Orientation<float>& orientation,
                      const Render::I_DrawRange* mesh, MatSys::Material* material) {
    // A zero offset adds nothing, so both overloads share one drawing path.
    add(orientation, MathStuff::Vector3<float>(0.0f, 0.0f, 0.0f), mesh, material);
}

void RenderQueue::add(const MathStuff::Orientation<float>& orientation,
                      const MathStuff::Vector3<float>& offset, const Render::I_DrawRange* mesh,
                      MatSys::Material* material) {
    const Render::I_VertexArray* vertexArray = mesh ? mesh->getVertexArray() : nullptr;
    if (vertexArray == nullptr) {
        return;
    }
    if (material) {
        material->beginUsing();
    }
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    MathStuff::Matrix4x4<float> transformation;
    orientation.getTransformation(transformation);
    glMultMatrixf(transformation.data());
    glTranslatef(offset.x, offset.y, offset.z);

    const Render::I_VertexArray*& bound = boundVertexArray();
    if (vertexArray != bound) {
        if (bound) {
            // VertexArray::endUsing clears the record through forgetVertexArray, so the beginUsing
            // that follows finds nothing to release; only after that is the new array recorded.
            bound->endUsing();
        }
        vertexArray->beginUsing();
        bound = vertexArray;
    }
    // getSize counts vertices, so 12 draws four triangles.
    glDrawArrays(GL_TRIANGLES, mesh->getFirst(), mesh->getSize());

    glPopMatrix();
    if (material) {
        material->endUsing();
    }
}

} // namespace Render::OGL
