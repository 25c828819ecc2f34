#pragma once

#include "GameCore/Spatial.h"

namespace ModelSys {
class Model;
}
namespace MatSys {
class Material;
}
namespace Render {
class I_RenderQueue;
}

namespace GameHelper {

// A model drawn with one material at the object's orientation. Neither is owned.
class SimpleDrawable : public virtual Spatial {
public:
    explicit SimpleDrawable(ModelSys::Model* model = nullptr, MatSys::Material* material = nullptr);
    ~SimpleDrawable() override;

    virtual void setModel(ModelSys::Model* model);
    virtual void setMaterial(MatSys::Material* material);
    // Nothing without a model.
    virtual void display(Render::I_RenderQueue* queue);

    ModelSys::Model* getModel() const { return m_model; }
    MatSys::Material* getMaterial() const { return m_material; }

private:
    ModelSys::Model* m_model;
    MatSys::Material* m_material;
};

} // namespace GameHelper
