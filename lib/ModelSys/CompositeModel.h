#pragma once

#include "ModelSys/Model.h"

namespace ModelSys {

// An inner node of a model tree: an ordered list of child models, which it owns.
class CompositeModel : public Model {
public:
    explicit CompositeModel(const std::string& name);
    // Deletes the children one by one; each leaves the list as it goes.
    ~CompositeModel() override;

    // Moves the child here from its old parent and appends it. A null child, the composite
    // itself or one of its ancestors is refused, since the tree would then hold a cycle.
    void addPart(Model* part) override;
    // Takes the child out of the list (it is not deleted) and clears its parent.
    void removePart(Model* part) override;
    std::unique_ptr<ModelIterator> getIterator() override;
    int getNumParts() const override;
    // Child i is drawn with orientation i and material i of the lists, counted round when a
    // list is shorter; no materials means none.
    void display(Render::I_RenderQueue* queue,
                 const std::vector<MathStuff::Orientation<float>>& orientations,
                 const std::vector<MatSys::Material*>& materials) override;
    using Model::display;
    CompositeModel* getComposite() override;
    const CompositeModel* getComposite() const override;

private:
    std::vector<Model*> m_children;
};

} // namespace ModelSys
