/*
 * Pairs a model with a material and hands both, with the orientation from Spatial, to the model's
 * display call. The setters only replace pointers; nothing is freed.
 */
#include "GameHelper/SimpleDrawable.h"

#include "ModelSys/Model.h"

namespace GameHelper {

SimpleDrawable::SimpleDrawable(ModelSys::Model* model, MatSys::Material* material)
    : m_model(model), m_material(material) {}

SimpleDrawable::~SimpleDrawable() = default;

void SimpleDrawable::setModel(ModelSys::Model* model) {
    m_model = model;
}

void SimpleDrawable::setMaterial(MatSys::Material* material) {
    m_material = material;
}

void SimpleDrawable::display(Render::I_RenderQueue* queue) {
    if (m_model) {
        m_model->display(queue, getOrientation(), m_material);
    }
}

} // namespace GameHelper
