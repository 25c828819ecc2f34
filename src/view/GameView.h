#pragma once

#include "Game/I_View.h"
#include "MathStuff/Orientation.h"
#include "MathStuff/Vector3.h"

#include <memory>
#include <string>

namespace Input {
class InputController;
}
namespace Render {
class I_RenderController;
}
namespace GameHelper {
class AutoScaledFont;
class ScreenImage;
class TextView;
class ViewBoxHelper;
} // namespace GameHelper
namespace MatSys {
class I_Color;
}

namespace Tarvel {

class GameWorld;
class HUD;
class Player;
class PlayerRenderer;
class WorldRenderer;

// The view of the running game: background, world and cannon in the game projection, the
// game's input areas and the heads-up display. It also maps between world points and screen
// positions for the input code.
class GameView : public Game::I_View {
public:
    // The input controller is not owned; the render controller comes from the game manager.
    explicit GameView(Input::InputController* inputController);
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;
    ~GameView() override;

    void setPause(bool paused) override;
    void setScreenSize(int width, int height) override;
    void onUpdate(long elapsed) override;
    void onRender() override;
    EVT::I_Event* onInput(EVT::I_Event* event) override;
    Game::ViewBox getViewBox() const override;

    virtual void setWorld(const GameWorld* world);
    virtual void setPlayer(const Player* player);
    // Screen positions in percent of the screen, y from the top.
    virtual void getPlayerScreenPos(float& x, float& y) const;
    virtual void getBarrelScreenPos(float& x, float& y) const;
    virtual void getScreenPos(const MathStuff::Vector3<float>& point, float& x, float& y) const;
    // The direction from the camera through the window point; false (out untouched) when the
    // point lies outside the view box.
    virtual bool getWorldPoint(int x, int y, MathStuff::Vector3<float>& out) const;
    virtual void useGameProjection() const;
    virtual void drawBackground();
    virtual void drawHUD();
    // The score, the level being played and the life left, as the HUD's texts say them.
    virtual void drawHUDText(const GameWorld& world);

private:
    // With the trace on, says what the HUD shows once it differs from the last frame's.
    void traceHUD(int ammo, const GameWorld& world);

    Input::InputController* m_inputController;
    Render::I_RenderController* m_renderController;
    std::unique_ptr<GameHelper::ViewBoxHelper> m_viewBox;
    std::unique_ptr<WorldRenderer> m_worldRenderer;
    std::unique_ptr<PlayerRenderer> m_playerRenderer;
    MathStuff::Orientation<float> m_camera;
    bool m_cameraFollowCannon = false;
    std::unique_ptr<GameHelper::ScreenImage> m_background;
    std::unique_ptr<HUD> m_hud;
    // The heads-up display's readings as text: score, level and life ("HUD_SCORE",
    // "HUD_LEVEL", "HUD_LIFE"); made only when the game's fonts are there. The view goes
    // first: it draws with the font and the colour.
    std::unique_ptr<GameHelper::AutoScaledFont> m_hudFont;
    std::unique_ptr<MatSys::I_Color> m_hudColor;
    std::unique_ptr<GameHelper::TextView> m_hudText;
    std::string m_tracedHUD;
};

} // namespace Tarvel
