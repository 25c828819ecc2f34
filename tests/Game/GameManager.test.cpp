/*
 * Tests the game manager against fakes that append their calls to a shared log, so each expected
 * log shows which parts the manager reached and in what order. Events are raised on the shared
 * event bus. Updates run timers, then the logic controller, then the views, and renders reach the
 * views. Pause and resume reach timers and logic without nesting, screen sizes go to views and
 * screen watchers, and input events go to the views. Running initialises the window and then the
 * renderer before looping, and a window that fails to initialise aborts the process.
 */
#include "Game/GameManager.h"
#include "EVT/EVT.h"
#include "Game/I_LogicController.h"
#include "Game/I_ScreenWatcher.h"
#include "Game/I_View.h"
#include "Game/I_WindowApp.h"
#include "Game/ViewManager.h"
#include "GameCore/Timer.h"
#include "Render/I_RenderController.h"
#include "Sound/I_SoundController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class FakeWindowApp : public Game::I_WindowApp {
public:
    // initResult is what initWindowApp returns, so a test can make window setup fail.
    explicit FakeWindowApp(Log& log, bool initResult = true)
        : Game::I_WindowApp(0x000000FFUL, true), m_log(log), m_initResult(initResult) {}
    bool initWindowApp(int*, char**) override {
        m_log.push_back("app.init");
        return m_initResult;
    }
    void run() override { m_log.push_back("app.run"); }
    void getAllowedSizes(std::vector<Size>&) override {}
    void setSize(const Size&) override {}
    void showWindow() override {}
    void clearWindow(unsigned long) override {}

private:
    Log& m_log;
    bool m_initResult;
};

class FakeRenderController : public Render::I_RenderController {
public:
    explicit FakeRenderController(Log& log) : m_log(log) {}
    bool haveAbility(int) override { return false; }
    Render::I_VertexArray* createVertexArray(int, bool) override { return nullptr; }
    Render::I_RenderBuffer* createRenderBuffer(int, int, Render::I_RenderBuffer::RBType,
                                               MatSys::TextureID) override {
        return nullptr;
    }
    void setBlending(bool) override {}
    void setFog(bool) override {}
    void setFogParams(float, float, const Util::RGBA&) override {}
    // Only init is logged; the other renderer calls have no effect these tests check.
    void init() override { m_log.push_back("render.init"); }
    void pushViewData() override {}
    void popViewData() override {}
    void setViewData(const Render::ViewData& v) override { m_viewData = v; }
    const Render::ViewData& getViewData() const override { return m_viewData; }
    void setCamera(const MathStuff::Orientation<float>&) override {}
    MathStuff::Vector3<float> projectPoint(MathStuff::Vector3<float> p) const override { return p; }
    MathStuff::Vector3<float> getPickRay(int, int) const override { return {}; }
    void blit(int, int, int, int, int, int, int, int) override {}
    Render::I_RenderQueue* getRenderQueue() override { return nullptr; }
    void copyScreen(unsigned char*, int, int, int, int) override {}
    void showScreen(unsigned char*, int, int, int, int) override {}

private:
    Log& m_log;
    Render::ViewData m_viewData;
};

class FakeSoundController : public Sound::I_SoundController {
public:
    bool init() override { return true; }
    bool addSource(int, bool) override { return true; }
    bool load(int, const std::string&) override { return true; }
    void play(int, int, int, int) override {}
    void pause(int) override {}
    void resume(int) override {}
    void stop(int) override {}
    bool isPlaying(int) override { return false; }
    void setVolume(int, int) override {}
    void shutdown() override {}
};

// Records pause, resume and each update with its elapsed time, which are the calls the manager
// makes on the logic controller.
class FakeLogic : public Game::I_LogicController {
public:
    explicit FakeLogic(Log& log) : m_log(log) {}
    void setPause(bool paused) override {
        m_log.push_back(paused ? "logic.pause" : "logic.resume");
    }
    void onUpdate(long elapsed) override {
        m_log.push_back("logic.update(" + std::to_string(elapsed) + ")");
    }

private:
    Log& m_log;
};

class FakeView : public Game::I_View {
public:
    explicit FakeView(Log& log) : m_log(log) {}
    void setPause(bool) override {}
    void setScreenSize(int w, int h) override {
        m_log.push_back("view.size(" + std::to_string(w) + "x" + std::to_string(h) + ")");
    }
    void onUpdate(long) override { m_log.push_back("view.update"); }
    void onRender() override { m_log.push_back("view.render"); }
    // Logs the event type and hands the event back unchanged.
    EVT::I_Event* onInput(EVT::I_Event* e) override {
        m_log.push_back("view.input(" + std::to_string(e->type) + ")");
        return e;
    }
    Game::ViewBox getViewBox() const override { return {}; }

private:
    Log& m_log;
};

class FakeWatcher : public Game::I_ScreenWatcher {
public:
    FakeWatcher(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}
    // Logs the watcher's name with the size it is told, so the order of views and watchers shows
    // in one log.
    void setScreenSize(int w, int h) override {
        m_log.push_back(m_name + "(" + std::to_string(w) + "x" + std::to_string(h) + ")");
    }

private:
    std::string m_name;
    Log& m_log;
};

// Logs when its timer fires.
struct TimerOwner {
    explicit TimerOwner(Log& log) : log(log) {}
    // Called by the timer each time it goes off; the "timer" entry marks where timers ran among
    // the other calls.
    void fired(Game::Timer<TimerOwner>*) { log.push_back("timer"); }
    Log& log;
    Game::Timer<TimerOwner> timer{this, &TimerOwner::fired};
};

class GameManagerTest : public ::testing::Test {
protected:
    // The body runs after every member is built, so the manager is given fakes that already exist
    // even though it is declared before them.
    GameManagerTest() {
        manager.setWindowApp(&app);
        manager.setRenderController(&render);
        manager.setSoundController(&sound);
        manager.setLogicController(&logic);
    }

    void raise(EVT::I_Event& e) { EVT::EventBus::instance().raiseEvent(&e, false); }

    // log comes first, so it exists before the fakes that keep a reference to it are built, and it
    // is destroyed after them.
    Log log;
    Game::GameManager manager{nullptr, nullptr};
    FakeWindowApp app{log};
    FakeRenderController render{log};
    FakeSoundController sound;
    FakeLogic logic{log};
    FakeView view{log};
};

TEST_F(GameManagerTest, HoldsItsControllers) {
    EXPECT_EQ(manager.getWindowApp(), &app);
    EXPECT_EQ(manager.getRenderController(), &render);
    EXPECT_EQ(manager.getSoundController(), &sound);
    EXPECT_EQ(manager.getLogicController(), &logic);
    ASSERT_NE(manager.getViewManager(), nullptr);
}

TEST_F(GameManagerTest, UpdateRunsTimersThenLogicThenViews) {
    TimerOwner owner(log);
    // 10 ms is less than the 16 ms update, so the timer fires within that update, ahead of the
    // logic.
    owner.timer.start(10);
    manager.getViewManager()->add(&view);
    log.clear();

    EVT::Event_Update update(EVT::ET_UPDATE, 16);
    raise(update);
    EVT::Event render(EVT::ET_RENDER);
    raise(render);
    EXPECT_EQ(log, (Log{"timer", "logic.update(16)", "view.update", "view.render"}));
}

TEST_F(GameManagerTest, PauseAndResumeReachTimersAndTheLogic) {
    TimerOwner owner(log);
    owner.timer.start(10);
    EVT::Event pause(EVT::ET_PAUSE), resume(EVT::ET_RESUME);
    EVT::Event_Update update(EVT::ET_UPDATE, 50);

    raise(pause);
    EXPECT_TRUE(owner.timer.isPaused());
    // While paused, the update still reaches the logic but not the timer: the first
    // logic.update(50) has no "timer" entry before it.
    raise(update);
    raise(resume);
    EXPECT_FALSE(owner.timer.isPaused());
    raise(update);
    EXPECT_EQ(
        log, (Log{"logic.pause", "logic.update(50)", "logic.resume", "timer", "logic.update(50)"}));
}

TEST_F(GameManagerTest, PausesDoNotNestSoOneResumeBringsTheGameBack) {
    TimerOwner owner(log);
    owner.timer.start(10);
    EVT::Event pause(EVT::ET_PAUSE), resume(EVT::ET_RESUME);
    EVT::Event_Update update(EVT::ET_UPDATE, 50);

    // A stray resume while running changes nothing either.
    raise(resume);
    // The second pause adds no log entry, and the single resume restarts the timer, so the log
    // holds one pause and one resume.
    raise(pause);
    raise(pause);
    raise(resume);
    EXPECT_FALSE(owner.timer.isPaused());
    raise(update);
    EXPECT_EQ(log, (Log{"logic.pause", "logic.resume", "timer", "logic.update(50)"}));
}

TEST_F(GameManagerTest, ScreenSizeGoesToViewsAndWatchersInOrder) {
    FakeWatcher first("first", log), second("second", log);
    manager.getViewManager()->add(&view);
    // The log's first entry, view.size(0x0), shows that the added view is told the size known so
    // far, before any screen event arrives.
    manager.getViewManager()->doPendingUpdates();
    manager.addScreenWatcher(&first); // told the size known so far at once
    EVT::Event_Screen screen(EVT::ET_SCREEN, 640, 480);
    raise(screen);
    manager.addScreenWatcher(&second);
    manager.addScreenWatcher(&first); // already there: nobody is called
    int w = 0, h = 0;
    manager.getScreenSize(w, h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);

    EVT::Event_Screen bigger(EVT::ET_SCREEN, 800, 600);
    raise(bigger);
    manager.removeScreenWatcher(&first);
    // The second removal finds nothing and logs nothing; the last screen event then reaches only
    // the view and second.
    manager.removeScreenWatcher(&first);
    raise(screen);
    EXPECT_EQ(log, (Log{"view.size(0x0)", "first(0x0)", "view.size(640x480)", "first(640x480)",
                        "second(640x480)", "view.size(800x600)", "first(800x600)",
                        "second(800x600)", "view.size(640x480)", "second(640x480)"}));
}

TEST_F(GameManagerTest, UpdateAndScreenWithoutTheirDataAreIgnored) {
    manager.getViewManager()->add(&view);
    manager.getViewManager()->doPendingUpdates();
    log.clear();
    // Raised by type alone, these events carry no update time or size, and the manager passes
    // nothing on to the view.
    EVT::EventBus::instance().raiseEvent(EVT::ET_UPDATE, false);
    EVT::EventBus::instance().raiseEvent(EVT::ET_SCREEN, false);
    EXPECT_TRUE(log.empty());
}

TEST_F(GameManagerTest, InputEventsGoToTheViews) {
    manager.getViewManager()->add(&view);
    EVT::Event_Key key(EVT::ET_KEY, 'a', true, 0);
    EVT::Event_Mouse mouse(EVT::ET_MOUSE, 1, 2, 0, false);
    EVT::Event_Joypad pad(EVT::ET_JOYPAD, 0, 0, 1);
    EVT::Event_EnterLeave focus(EVT::ET_ENTERLEAVE, true);
    EVT::Event other(EVT::ET_ANYINPUT);
    log.clear();
    // Five events are raised, but only four input calls are expected in the log.
    for (EVT::I_Event* e :
         std::initializer_list<EVT::I_Event*>{&key, &mouse, &pad, &focus, &other}) {
        raise(*e);
    }
    EXPECT_EQ(log, (Log{"view.input(12)", "view.input(10)", "view.input(13)", "view.input(11)"}));
}

TEST_F(GameManagerTest, RunInitialisesTheWindowThenTheRendererThenLoops) {
    manager.run(nullptr, nullptr);
    EXPECT_EQ(log, (Log{"app.init", "render.init", "app.run"}));
}

TEST(GameManager, RunStopsWhenTheWindowCannotBeInitialised) {
    Log log;
    FakeWindowApp app(log, false);
    Game::GameManager manager(nullptr, nullptr);
    manager.setWindowApp(&app);
    // run must abort; the expected output names the run function, the GameManager.cpp file and a
    // line, and then the reason.
    EXPECT_DEATH(manager.run(nullptr, nullptr),
                 "ABORT: Func:.*run.* File:.*GameManager.cpp Line: [0-9]+\nABORT: Failed to init "
                 "window");
}

TEST(GameManager, UnsubscribesWhenDestroyed) {
    Log log;
    FakeLogic logic(log);
    {
        Game::GameManager manager(nullptr, nullptr);
        manager.setLogicController(&logic);
    }
    // The logic belonged to the manager while it existed; a pause raised after the manager's
    // destruction must not reach it.
    EVT::EventBus::instance().raiseEvent(EVT::ET_PAUSE, false);
    EXPECT_TRUE(log.empty());
}

} // namespace
