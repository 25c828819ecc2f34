/*
 * Gives every model node three things: it leaves its parent's list when deleted, it can draw all
 * parts at one orientation and with one material, and it reports no composite unless overridden.
 */
#include "ModelSys/Model.h"

#include "ModelSys/ModelIterator.h"

namespace ModelSys {

Model::Model(const std::string& name) : Util::NamedObject(name) {}

Model::~Model() {
    if (m_parent) {
        m_parent->removePart(this);
    }
}

void Model::display(Render::I_RenderQueue* queue, const MathStuff::Orientation<float>& orientation,
                    MatSys::Material* material) {
    // One entry per part, so the list-taking display gets lists of matching length.
    const auto count = static_cast<std::size_t>(getNumParts());
    const std::vector<MathStuff::Orientation<float>> orientations(count, orientation);
    const std::vector<MatSys::Material*> materials(count, material);
    display(queue, orientations, materials);
}

CompositeModel* Model::getComposite() {
    return nullptr;
}

const CompositeModel* Model::getComposite() const {
    return nullptr;
}

} // namespace ModelSys
