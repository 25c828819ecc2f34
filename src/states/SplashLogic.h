#pragma once

#include "EVT/I_EventConsumer.h"
#include "Game/I_LogicState.h"

#include <memory>
#include <string>

namespace Game {
class GameManager;
}
namespace GameHelper {
class ImageFader;
class ImageView;
} // namespace GameHelper

namespace Tarvel {

// The splash screen: one picture that fades from "SPLASH_FADE_FROM" to "SPLASH_FADE_TO". It
// is left when the fade is over or as soon as any input arrives through the "ANYINPUT"
// controller. The shared services come from Globals.
class SplashLogic final : public Game::I_LogicState, public EVT::I_EventConsumer {
public:
    // The exit code; it has no transition, so the next registered state follows.
    static const std::string STATE_DONE;

    // Listens for "ANYINPUT" from now on.
    SplashLogic();
    SplashLogic(const SplashLogic&) = delete;
    SplashLogic& operator=(const SplashLogic&) = delete;
    ~SplashLogic() override;

    // Builds the view, its "ANYINPUT" controller and the fade. An input layout that cannot be
    // read stops the program with the fatal report.
    void onEnter(const std::string& fromState, const std::string& exitCode) override;
    std::string onUpdate(long elapsed) override;
    void doExit(const std::string& exitCode) override;
    void handleEvent(EVT::I_Event* event) override;

private:
    Game::GameManager* m_gameManager = nullptr;
    std::unique_ptr<GameHelper::ImageView> m_view;
    std::unique_ptr<GameHelper::ImageFader> m_fader;
    std::string m_nextState;
};

} // namespace Tarvel
