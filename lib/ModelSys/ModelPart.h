#pragma once

#include "MathStuff/Vector3.h"
#include "ModelSys/Model.h"

namespace ModelSys {

class Mesh;

// A leaf of a model tree: one mesh at an offset, with a material of its own (may be null).
// Neither the mesh nor the material is owned.
class ModelPart : public Model {
public:
    ModelPart(const std::string& name, const Mesh* mesh, const MathStuff::Vector3<float>& offset,
              MatSys::Material* material);
    ~ModelPart() override;

    // A leaf has no children: these do nothing.
    void addPart(Model* part) override;
    void removePart(Model* part) override;
    std::unique_ptr<ModelIterator> getIterator() override;
    int getNumParts() const override;
    // Draws at the first orientation; the offset is scaled by that orientation's scale. The
    // first material wins when it is given, then the part's own, then the mesh's.
    void display(Render::I_RenderQueue* queue,
                 const std::vector<MathStuff::Orientation<float>>& orientations,
                 const std::vector<MatSys::Material*>& materials) override;
    using Model::display;

    const Mesh* getMesh() const { return m_mesh; }
    const MathStuff::Vector3<float>& getOffset() const { return m_offset; }
    MatSys::Material* getMaterial() const { return m_material; }

private:
    const Mesh* m_mesh;
    MathStuff::Vector3<float> m_offset;
    MatSys::Material* m_material;
};

} // namespace ModelSys
