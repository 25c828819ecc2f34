/*
 * Holds child models as raw pointers that it owns, and keeps each child's parent pointer in step
 * with the list. addPart detaches a child from any former parent before linking it here,
 * removePart clears the link, and destruction deletes every child. display hands each child one
 * orientation and one material, cycling through the lists.
 */
#include "ModelSys/CompositeModel.h"

#include "ModelSys/CompositeModelIterator.h"

#include <algorithm>

namespace ModelSys {

CompositeModel::CompositeModel(const std::string& name) : Model(name) {}

CompositeModel::~CompositeModel() {
    while (!m_children.empty()) {
        // The child's own destructor takes it out of the list.
        Model* child = m_children.front();
        delete child;
    }
}

void CompositeModel::addPart(Model* part) {
    if (!part) {
        return;
    }
    // Walks up from this composite through its parents: adding a composite's own grandparent finds
    // it two steps up and returns without change.
    for (Model* node = this; node; node = node->m_parent) {
        if (node == part) {
            return;
        }
    }
    // Removing the part from its old parent first keeps it in only one list, so no two parents can
    // delete it.
    if (part->m_parent) {
        part->m_parent->removePart(part);
    }
    part->m_parent = this;
    m_children.push_back(part);
}

void CompositeModel::removePart(Model* part) {
    const auto found = std::find(m_children.begin(), m_children.end(), part);
    if (found == m_children.end()) {
        return;
    }
    m_children.erase(found);
    part->m_parent = nullptr;
}

std::unique_ptr<ModelIterator> CompositeModel::getIterator() {
    return std::make_unique<CompositeModelIterator>(m_children);
}

int CompositeModel::getNumParts() const {
    return static_cast<int>(m_children.size());
}

void CompositeModel::display(Render::I_RenderQueue* queue,
                             const std::vector<MathStuff::Orientation<float>>& orientations,
                             const std::vector<MatSys::Material*>& materials) {
    if (orientations.empty()) {
        return;
    }
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        // Indices wrap with modulo, so three children with two orientations use orientations 0, 1,
        // 0.
        MatSys::Material* material = materials.empty() ? nullptr : materials[i % materials.size()];
        m_children[i]->display(queue, orientations[i % orientations.size()], material);
    }
}

CompositeModel* CompositeModel::getComposite() {
    return this;
}

const CompositeModel* CompositeModel::getComposite() const {
    return this;
}

} // namespace ModelSys
