#pragma once

#include "GameHelper/ScreenWatcher.h"
#include "Input/I_ScreenAreaRenderer.h"
#include "Util/BasicStore.h"

#include <memory>
#include <string>

namespace ModelSys {
class Model;
class ModelSystemFacade;
} // namespace ModelSys
namespace Render {
class I_RenderController;
class I_RenderQueue;
} // namespace Render
namespace GameHelper {
class ViewBoxHelper;
}

namespace Tarvel {

// Draws the screen areas of the input controllers as models, stretched over their rectangles
// in a flat projection of the input box ("GAME_INPUT_BOX", or the active controller's own
// name"_INPUT_BOX").
class ScreenAreaRenderer final : public Input::I_ScreenAreaRenderer,
                                 public GameHelper::ScreenWatcher {
public:
    // The models by name; they belong to the model system.
    using NameToModel = Util::BasicStore<std::string, ModelSys::Model*>;

    // Takes the game manager, its render controller and the model system from Globals.
    ScreenAreaRenderer();
    ~ScreenAreaRenderer() override;

    // Adds every material, then makes a model of every mesh name; stops at the first that
    // fails and then returns false.
    bool init(const NameSet& models, const NameSet& materials) override;
    void setUsedBy(const std::string& name, bool used) override;
    // The box in window pixels with y measured from the top of the window, as the mouse
    // positions it is compared with are.
    Geom::Rect<int> getInputBox() override;
    void startRender() override;
    void stopRender() override;
    // rect in percent of the input box, y from the top. Nothing is drawn for a model that was
    // not loaded. Always true.
    bool draw(const Geom::Rect<float>& rect, const std::string& model,
              const std::string& material) override;
    void setScreenSize(int width, int height) override;

private:
    Render::I_RenderController* m_renderController;
    Render::I_RenderQueue* m_renderQueue;
    ModelSys::ModelSystemFacade* m_modelSystem;
    std::unique_ptr<GameHelper::ViewBoxHelper> m_inputBox;
    NameToModel m_models;
};

} // namespace Tarvel
