#pragma once

#include "Geom/Rect.h"

#include <set>
#include <string>

namespace Input {

// Draws the screen areas of input controllers; the game supplies it.
class I_ScreenAreaRenderer {
public:
    using NameSet = std::set<std::string>;

    virtual ~I_ScreenAreaRenderer() = default;

    // Given every model and material name a controller's areas use; false when they cannot be
    // provided.
    virtual bool init(const NameSet& models, const NameSet& materials) = 0;
    // The controller of that name became active (true) or inactive (false).
    virtual void setUsedBy(const std::string& name, bool used) = 0;
    // The input box in window pixels.
    virtual Geom::Rect<int> getInputBox() = 0;
    virtual void startRender() = 0;
    virtual void stopRender() = 0;
    // One area rectangle, in percent of the input box with y from the top.
    virtual bool draw(const Geom::Rect<float>& rect, const std::string& model,
                      const std::string& material) = 0;
};

} // namespace Input
