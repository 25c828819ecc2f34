#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Input {

class I_ScreenArea;
class I_ScreenAreaRenderer;

// The areas of one input controller, in the order added; later areas lie on top.
class ScreenAreaController {
public:
    ScreenAreaController() = default;
    ScreenAreaController(const ScreenAreaController&) = delete;
    ScreenAreaController& operator=(const ScreenAreaController&) = delete;
    virtual ~ScreenAreaController();

    // Takes ownership.
    virtual void addArea(I_ScreenArea* area);
    // The first area of that name, or null.
    virtual I_ScreenArea* getArea(const std::string& name) const;
    // The topmost area containing the point, or null.
    virtual I_ScreenArea* getArea(float x, float y) const;
    // The position of the first area of that name, or -1.
    virtual int find(const std::string& name) const;
    virtual bool deleteArea(const std::string& name);
    virtual void render(I_ScreenAreaRenderer* renderer, const I_ScreenArea* current);
    virtual void clearAreas();

    using Areas = std::vector<std::unique_ptr<I_ScreenArea>>;
    const Areas& getAreas() const { return m_areas; }

private:
    Areas m_areas;
};

} // namespace Input
