#pragma once

#include "GameHelper/ScreenWatcher.h"
#include "GameHelper/SimpleDrawable.h"
#include "Util/RGBA.h"

#include <memory>
#include <utility>

namespace MatSys {
class I_Color;
}

namespace GameHelper {

class ViewBoxHelper;

// A flat picture: a quad model drawn with a textured material, scaled into a box given in
// percent of the screen with y from the top. By default the picture keeps its aspect ratio
// and may grow or shrink to fill the box; without leave to grow or shrink it keeps its own
// pixel size in that direction.
class ScreenImage : public SimpleDrawable, public ScreenWatcher {
public:
    using ModelMatPair = std::pair<ModelSys::Model*, MatSys::Material*>;

    // Registers with the game manager, which tells it the screen size at once. The queue,
    // model and material are not owned; the colour is, and is made current for every draw.
    ScreenImage(Game::GameManager* gameManager, Render::I_RenderQueue* renderQueue,
                const ModelMatPair& modelMaterial, MatSys::I_Color* color);
    ~ScreenImage() override;

    virtual void setKeepRatio(bool keep);
    virtual void setAllowBigger(bool allow);
    virtual void setAllowSmaller(bool allow);
    virtual void setImageBox(int x, int y, int width, int height);
    virtual void setPos(int x, int y);
    virtual void getPos(int& x, int& y) const;
    // Keeps the position of the box's top left corner.
    virtual void setSize(int width, int height);
    virtual void getSize(int& width, int& height) const;
    virtual void setColor(const Util::RGBA& rgba);
    // Draws into the render queue. A missing material or texture stops the program with the
    // fatal report.
    virtual void display();
    void setScreenSize(int width, int height) override;

    using SimpleDrawable::display;

    // The colour the picture is drawn with; white for none.
    Util::RGBA getColor() const;

private:
    Render::I_RenderQueue* m_renderQueue;
    std::unique_ptr<MatSys::I_Color> m_color;
    std::unique_ptr<ViewBoxHelper> m_viewBox;
    bool m_keepRatio = true;
    bool m_allowBigger = true;
    bool m_allowSmaller = true;
};

} // namespace GameHelper
