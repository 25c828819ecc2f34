/*
 * Declares the screen area interface: the plain and highlighted model and material names are
 * stored here, while placing, hit-testing and drawing are left to subclasses. NamedObject is
 * inherited virtually, so a class that reaches it by more than one path keeps a single name.
 */
#pragma once

#include "Geom/Rect.h"
#include "Util/NamedObject.h"

#include <string>

namespace Input {

class I_ScreenAreaRenderer;

// A named rectangle of the input box (percent, y from the top) with the models and materials
// it is drawn with, plain and highlighted.
class I_ScreenArea : public virtual Util::NamedObject {
public:
    ~I_ScreenArea() override = default;

    // Makes renaming overridable through this interface; the default stores the name in the shared
    // NamedObject.
    virtual void setName(const std::string& name) { Util::NamedObject::setName(name); }
    virtual void setAreaModel(const std::string& name) { m_areaModel = name; }
    virtual void setAreaMaterial(const std::string& name) { m_areaMaterial = name; }
    virtual void setHighLightModel(const std::string& name) { m_highLightModel = name; }
    virtual void setHighLightMaterial(const std::string& name) { m_highLightMaterial = name; }
    virtual const std::string& getAreaModel() const { return m_areaModel; }
    virtual const std::string& getAreaMaterial() const { return m_areaMaterial; }
    virtual const std::string& getHighLightModel() const { return m_highLightModel; }
    virtual const std::string& getHighLightMaterial() const { return m_highLightMaterial; }

    virtual void setRect(const Geom::Rect<float>& rect) = 0;
    virtual bool contains(float x, float y) const = 0;
    virtual Geom::Rect<float> getRect() const = 0;
    virtual bool render(I_ScreenAreaRenderer* renderer, bool highlighted) = 0;

private:
    // These stay empty until set; InputController drops empty names before giving the name sets to
    // the renderer.
    std::string m_areaModel;
    std::string m_areaMaterial;
    std::string m_highLightModel;
    std::string m_highLightMaterial;
};

} // namespace Input
