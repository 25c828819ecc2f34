/*
 * Implements the leaf of the model tree. It has no children, iterates over itself alone, and draws
 * by handing its mesh, a scaled offset and a chosen material to the render queue.
 */
#include "ModelSys/ModelPart.h"

#include "ModelSys/Mesh.h"
#include "ModelSys/ModelPartIterator.h"
#include "Render/I_RenderQueue.h"

namespace ModelSys {

ModelPart::ModelPart(const std::string& name, const Mesh* mesh,
                     const MathStuff::Vector3<float>& offset, MatSys::Material* material)
    : Model(name), m_mesh(mesh), m_offset(offset), m_material(material) {}

ModelPart::~ModelPart() = default;

void ModelPart::addPart(Model*) {}

void ModelPart::removePart(Model*) {}

std::unique_ptr<ModelIterator> ModelPart::getIterator() {
    return std::make_unique<ModelPartIterator>(this);
}

// The leaf counts itself as its one part.
int ModelPart::getNumParts() const {
    return 1;
}

void ModelPart::display(Render::I_RenderQueue* queue,
                        const std::vector<MathStuff::Orientation<float>>& orientations,
                        const std::vector<MatSys::Material*>& materials) {
    // With no queue or no orientation, nothing is queued.
    if (!queue || orientations.empty()) {
        return;
    }
    const MathStuff::Orientation<float>& orientation = orientations.front();
    // Scaling is per axis: offset (1,2,0) with scale (2,2,2) gives (2,4,0). The orientation itself
    // is passed on unchanged.
    const MathStuff::Vector3<float> offset(m_offset.x * orientation.scale.x,
                                           m_offset.y * orientation.scale.y,
                                           m_offset.z * orientation.scale.z);
    MatSys::Material* material = materials.empty() ? nullptr : materials.front();
    if (!material) {
        material = m_material;
    }
    // With a null mesh and no other material, the material stays null and the null mesh is still
    // queued.
    if (!material && m_mesh) {
        material = m_mesh->getMaterial();
    }
    queue->add(orientation, offset, m_mesh, material);
}

} // namespace ModelSys
