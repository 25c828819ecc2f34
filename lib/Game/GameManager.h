#pragma once

#include "EVT/I_EventConsumer.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace Render {
class I_RenderController;
}
namespace Sound {
class I_SoundController;
}

namespace Game {

class I_LogicController;
class I_ScreenWatcher;
class I_WindowApp;
class ViewManager;

// The hub the logic states receive: holds the controllers and the view manager and turns the
// framework's events into calls on the timers, the logic controller and the views.
class GameManager : public EVT::I_EventConsumer {
public:
    // Creates the view manager and subscribes to the framework's events; the controllers are
    // attached with the setters.
    GameManager(int* argc, char** argv);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;
    ~GameManager() override;

    void handleEvent(EVT::I_Event* event) override;
    virtual void setWindowApp(I_WindowApp* app);
    virtual void setRenderController(Render::I_RenderController* controller);
    virtual void setSoundController(Sound::I_SoundController* controller);
    virtual void setLogicController(I_LogicController* controller);
    virtual I_WindowApp* getWindowApp() const;
    virtual Render::I_RenderController* getRenderController() const;
    virtual Sound::I_SoundController* getSoundController() const;
    virtual I_LogicController* getLogicController() const;
    virtual ViewManager* getViewManager() const;
    virtual void getScreenSize(int& width, int& height) const;
    // Adds the watcher once and tells it the current size at once.
    virtual void addScreenWatcher(I_ScreenWatcher* watcher);
    virtual void removeScreenWatcher(I_ScreenWatcher* watcher);
    // Opens the window's input, initialises the renderer and runs the main loop until it ends.
    virtual void run(int* argc, char** argv);

private:
    // The views' frame, its writes per pixel counted when "OVERDRAW_REPORT" asks.
    void renderFrame();
    // "PAUSE" and "RESUME": the timers and the logic controller, once for each change.
    void setPaused(bool paused);

    I_WindowApp* m_windowApp = nullptr;
    Render::I_RenderController* m_renderController = nullptr;
    Sound::I_SoundController* m_soundController = nullptr;
    I_LogicController* m_logicController = nullptr;
    std::unique_ptr<ViewManager> m_viewManager;
    std::vector<I_ScreenWatcher*> m_screenWatchers;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    bool m_paused = false;
    // With "OVERDRAW_REPORT": when the next frame's writes per pixel are counted.
    std::optional<std::chrono::steady_clock::time_point> m_nextOverdrawCount;
};

} // namespace Game
