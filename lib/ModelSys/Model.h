#pragma once

#include "MathStuff/Orientation.h"
#include "Util/NamedObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Render {
class I_RenderQueue;
}
namespace MatSys {
class Material;
}

namespace ModelSys {

class CompositeModel;
class ModelIterator;

// A node of a model tree: leaves draw one mesh, composites group other models. A model that is
// deleted first leaves its parent's list.
class Model : public Util::NamedObject {
public:
    explicit Model(const std::string& name);
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    ~Model() override;

    virtual void addPart(Model* part) = 0;
    virtual void removePart(Model* part) = 0;
    // A new iterator over the children, owned by the caller.
    virtual std::unique_ptr<ModelIterator> getIterator() = 0;
    virtual int getNumParts() const = 0;
    virtual void display(Render::I_RenderQueue* queue,
                         const std::vector<MathStuff::Orientation<float>>& orientations,
                         const std::vector<MatSys::Material*>& materials) = 0;
    // Draws every part at the one orientation with the one material.
    virtual void display(Render::I_RenderQueue* queue,
                         const MathStuff::Orientation<float>& orientation,
                         MatSys::Material* material);
    // Null for leaves.
    virtual CompositeModel* getComposite();
    virtual const CompositeModel* getComposite() const;

    Model* getParent() const { return m_parent; }

private:
    friend class CompositeModel;
    Model* m_parent = nullptr;
};

} // namespace ModelSys
