#pragma once

#include "Game/I_View.h"
#include "MathStuff/Orientation.h"
#include "Util/NamePtrStore.h"

#include <memory>
#include <string>

namespace Input {
class InputController;
}

namespace GameHelper {

class ScreenImage;
class ScreenImageMaker;
class ViewBoxHelper;

// A view of named screen images, drawn in name order, optionally with an input controller
// that gets the view's updates and input. The view owns its images and the controller; the
// maker is not owned.
class ImageView : public Game::I_View {
public:
    using ImageStore = Util::NamePtrStore<ScreenImage>;

    // The box is read from the configuration key, or is the whole screen for an empty key.
    ImageView(ScreenImageMaker* maker, Input::InputController* inputController,
              const std::string& boxKey);
    ImageView(const ImageView&) = delete;
    ImageView& operator=(const ImageView&) = delete;
    ~ImageView() override;

    // Stores the image made from the texture under name; a name that is taken keeps its
    // image. Returns the stored image, or null when none could be made.
    virtual ScreenImage* addImage(const std::string& name, const std::string& textureName);
    // The image of the maker's makeViaConfig(name, "").
    virtual ScreenImage* addImageViaConfig(const std::string& name);
    virtual ScreenImage* getImage(const std::string& name) const;
    virtual bool destroyImage(const std::string& name);

    void setPause(bool paused) override;
    void setScreenSize(int width, int height) override;
    void onUpdate(long elapsed) override;
    void onRender() override;
    EVT::I_Event* onInput(EVT::I_Event* event) override;
    Game::ViewBox getViewBox() const override;

private:
    ScreenImage* store(const std::string& name, ScreenImage* image);

    ScreenImageMaker* m_maker;
    std::unique_ptr<Input::InputController> m_inputController;
    std::unique_ptr<ViewBoxHelper> m_viewBox;
    MathStuff::Orientation<float> m_camera;
    ImageStore m_images{"ImageStore"};
};

} // namespace GameHelper
