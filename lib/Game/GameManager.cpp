/*
 * Routes the framework's events into the game. "PAUSE" and "RESUME" reach the timers and the logic
 * controller once per change; each "UPDATE" advances the timers, then the logic controller, then
 * the views; "RENDER" draws the views; "SCREEN" stores the size and passes it to the view manager
 * and every watcher; input goes to the view manager. The controllers are attached by setters, may
 * be null apart from the window app that run() needs, and are never deleted here, while the view
 * manager is owned. run() prepares the window's input, the renderer and the optional diagnostics,
 * then hands control to the window app's loop, which raises the events handled here.
 */
#include "Game/GameManager.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Screen.h"
#include "EVT/Event_Update.h"
#include "Game/FrameRateReport.h"
#include "Game/I_LogicController.h"
#include "Game/I_ScreenWatcher.h"
#include "Game/I_WindowApp.h"
#include "Game/OverdrawCount.h"
#include "Game/ViewManager.h"
#include "GameCore/TimerBase.h"
#include "Render/I_RenderController.h"
#include "Util/Fatal.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>

namespace Game {

namespace {

// How often "FPS_REPORT" writes the frame rate.
constexpr double FPS_REPORT_SECONDS = 2.0;

} // namespace

GameManager::GameManager(int*, char**) : m_viewManager(std::make_unique<ViewManager>()) {
    EVT::EventBus& bus = EVT::EventBus::instance();
    // These nine types are the only subscriptions; any other type reaching handleEvent falls to
    // the default case and is ignored.
    for (int type : {EVT::ET_PAUSE, EVT::ET_RESUME, EVT::ET_SCREEN, EVT::ET_UPDATE, EVT::ET_RENDER,
                     EVT::ET_MOUSE, EVT::ET_JOYPAD, EVT::ET_KEY, EVT::ET_ENTERLEAVE}) {
        bus.addConsumer(type, this);
    }
}

GameManager::~GameManager() {
    // The views are destroyed first, then the manager leaves the bus.
    m_viewManager.reset();
    EVT::EventBus::instance().removeConsumer(this);
}

void GameManager::setPaused(bool paused) {
    // Pauses do not nest: one "RESUME" must always bring the game back, however many inputs
    // asked for a pause in the same pass.
    if (m_paused == paused) {
        return;
    }
    m_paused = paused;
    // The timer pause is global and is set before the logic controller hears of it.
    TimerBase::setPause(paused);
    if (m_logicController) {
        m_logicController->setPause(paused);
    }
}

void GameManager::handleEvent(EVT::I_Event* event) {
    switch (event->type) {
    case EVT::ET_PAUSE:
    case EVT::ET_RESUME:
        // Both types share one path, true for "PAUSE" and false for "RESUME"; a repeat of the
        // current state is dropped in setPaused.
        setPaused(event->type == EVT::ET_PAUSE);
        break;
    case EVT::ET_UPDATE: {
        // Input layouts can raise any named type, so an "UPDATE" or "SCREEN" may come without
        // its payload; such an event is ignored.
        const auto* update = dynamic_cast<EVT::Event_Update*>(event);
        if (!update) {
            break;
        }
        // Timers fire before the logic state runs; views see the state's changes.
        const long elapsed = update->elapsed;
        // The timers take an unsigned count, so a negative time is clamped only for them: an
        // elapsed of -5 gives the timers 0, while the logic and the views still get -5.
        TimerBase::onUpdate(elapsed < 0 ? 0UL : static_cast<unsigned long>(elapsed));
        if (m_logicController) {
            m_logicController->onUpdate(elapsed);
        }
        m_viewManager->onUpdate(elapsed);
        break;
    }
    case EVT::ET_RENDER:
        renderFrame();
        break;
    case EVT::ET_SCREEN: {
        const auto* screen = dynamic_cast<EVT::Event_Screen*>(event);
        if (!screen) {
            break;
        }
        m_screenWidth = screen->width;
        m_screenHeight = screen->height;
        // The view manager learns the size before any watcher does.
        m_viewManager->setScreenSize(m_screenWidth, m_screenHeight);
        // By index: a watcher may add or remove watchers while it is told.
        for (std::size_t i = 0; i < m_screenWatchers.size(); ++i) {
            m_screenWatchers[i]->setScreenSize(m_screenWidth, m_screenHeight);
        }
        break;
    }
    case EVT::ET_MOUSE:
    case EVT::ET_ENTERLEAVE:
    case EVT::ET_KEY:
    case EVT::ET_JOYPAD:
        m_viewManager->onInput(event);
        break;
    default:
        break;
    }
}

void GameManager::setWindowApp(I_WindowApp* app) {
    m_windowApp = app;
}

void GameManager::setRenderController(Render::I_RenderController* controller) {
    m_renderController = controller;
}

void GameManager::setSoundController(Sound::I_SoundController* controller) {
    m_soundController = controller;
}

void GameManager::setLogicController(I_LogicController* controller) {
    m_logicController = controller;
}

I_WindowApp* GameManager::getWindowApp() const {
    return m_windowApp;
}

Render::I_RenderController* GameManager::getRenderController() const {
    return m_renderController;
}

Sound::I_SoundController* GameManager::getSoundController() const {
    return m_soundController;
}

I_LogicController* GameManager::getLogicController() const {
    return m_logicController;
}

ViewManager* GameManager::getViewManager() const {
    return m_viewManager.get();
}

void GameManager::getScreenSize(int& width, int& height) const {
    m_viewManager->getScreenSize(width, height);
}

void GameManager::addScreenWatcher(I_ScreenWatcher* watcher) {
    if (std::find(m_screenWatchers.begin(), m_screenWatchers.end(), watcher) !=
        m_screenWatchers.end()) {
        // A duplicate add changes nothing and does not notify the watcher again.
        return;
    }
    m_screenWatchers.push_back(watcher);
    // Before the first "SCREEN" this reports 0 by 0.
    watcher->setScreenSize(m_screenWidth, m_screenHeight);
}

void GameManager::removeScreenWatcher(I_ScreenWatcher* watcher) {
    auto it = std::find(m_screenWatchers.begin(), m_screenWatchers.end(), watcher);
    if (it != m_screenWatchers.end()) {
        // Only the first match is erased, which is enough because add never stores a duplicate.
        m_screenWatchers.erase(it);
    }
}

void GameManager::run(int* argc, char** argv) {
    if (!m_windowApp || !m_windowApp->initWindowApp(argc, argv)) {
        // A null window app aborts here without any initialisation being attempted.
        FATAL_ABORT("Failed to init window");
    }
    if (m_renderController) {
        // A game without a render controller still runs.
        m_renderController->init();
    }
    // An opt-in diagnostic for measuring the game as a whole.
    std::unique_ptr<FrameRateReport> frameRate;
    if (CFG::parser().getFlag("FPS_REPORT")) {
        // The report lives only for this call and is destroyed when the loop returns.
        frameRate = std::make_unique<FrameRateReport>(std::cerr, FPS_REPORT_SECONDS);
    }
    // Another: how often each pixel is painted in a frame, one frame every period.
    if (CFG::parser().getFlag("OVERDRAW_REPORT")) {
        // Starting at now makes the first frame rendered a counted one.
        m_nextOverdrawCount = std::chrono::steady_clock::now();
    }
    m_windowApp->run();
    // Clearing this means that a frame rendered after the loop ends is never counted.
    m_nextOverdrawCount.reset();
}

void GameManager::renderFrame() {
    using Clock = std::chrono::steady_clock;
    // This is the ordinary frame path: no count was asked for, or the period has not yet run out.
    if (!m_nextOverdrawCount || Clock::now() < *m_nextOverdrawCount) {
        m_viewManager->onRender();
        return;
    }
    // The next count is scheduled from the start of this frame and reuses the two-second report
    // period.
    m_nextOverdrawCount = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(FPS_REPORT_SECONDS));
    OverdrawCount::begin();
    m_viewManager->onRender();
    int most = 0;
    // The mean is taken over the size from the last "SCREEN", and the highest count per pixel
    // comes back through the pointer.
    const double mean = OverdrawCount::end(m_screenWidth, m_screenHeight, &most);
    // std::defaultfloat restores the stream's format so that later output to std::cerr is not
    // fixed-point.
    std::cerr << "OVERDRAW: " << std::fixed << std::setprecision(2) << mean << " (most " << most
              << ")" << std::defaultfloat << std::endl;
}

} // namespace Game
