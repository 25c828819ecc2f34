/*
 * Tests for Game::ViewManager, driven through LoggingView, a view that appends "<name>.<call>" to
 * a shared log and can run a hook from inside its size, update or input call. Each test calls the
 * manager and compares the log with the exact order of calls it expects. A view added gets the
 * screen size at once but its first update or render only at the next pass, while update and
 * render go in the order views were added and input goes from the last added down. The hooks add
 * or remove views while the manager is walking its lists, and the tests check that such changes
 * neither skip nor repeat a view.
 */
#include "Game/ViewManager.h"
#include "EVT/Event.h"
#include "Game/I_View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Logs its calls as "<name>.<call>"; onInput passes the event on unless told to consume it.
class LoggingView : public Game::I_View {
public:
    // Only a reference to the log is kept, so the log must outlive the view.
    LoggingView(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}

    void setPause(bool) override { m_log.push_back(m_name + ".pause"); }
    void setScreenSize(int w, int h) override {
        m_log.push_back(m_name + ".size(" + std::to_string(w) + "x" + std::to_string(h) + ")");
        // The hook runs after the log entry, so the log shows the call that caused a change before
        // any calls the change brings.
        if (onSizeHook) {
            onSizeHook();
        }
    }
    void onUpdate(long) override {
        m_log.push_back(m_name + ".update");
        if (onUpdateHook) {
            onUpdateHook();
        }
    }
    void onRender() override { m_log.push_back(m_name + ".render"); }
    EVT::I_Event* onInput(EVT::I_Event* event) override {
        m_log.push_back(m_name + ".input");
        if (onInputHook) {
            onInputHook();
        }
        // Returning nullptr marks the event as consumed; the tests expect no view below this one
        // to get it then.
        return consume ? nullptr : event;
    }
    // An empty box is enough, since no test here looks at view boxes.
    Game::ViewBox getViewBox() const override { return {}; }
    const std::string& name() const { return m_name; }

    // Public so a test can switch consumption on and off between walks.
    bool consume = false;
    std::function<void()> onUpdateHook;
    std::function<void()> onInputHook;
    std::function<void()> onSizeHook;

private:
    std::string m_name;
    Log& m_log;
};

TEST(ViewManager, AddedViewsGetTheSizeAtOnceAndTheirFirstCallsAtTheNextPass) {
    Log log;
    Game::ViewManager manager;
    int w = -1, h = -1;
    // Starting at -1 shows that a fresh manager really writes 0 into both.
    manager.getScreenSize(w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    manager.setScreenSize(800, 600);

    LoggingView a("a", log), b("b", log);
    // The new view gets the manager's current 800x600 at once, before any pass.
    manager.add(&a);
    EXPECT_EQ(log, (Log{"a.size(800x600)"}));
    // The hook clears itself so b is added only once, on the first update.
    a.onUpdateHook = [&] {
        manager.add(&b);
        a.onUpdateHook = nullptr;
    };
    log.clear();
    manager.onUpdate(10); // a added inside a's own update is not updated in this pass
    manager.onRender();
    // b gets its size during a's update, no update in that same pass, and is rendered after a in
    // the render that follows.
    EXPECT_EQ(log, (Log{"a.update", "b.size(800x600)", "a.render", "b.render"}));

    log.clear();
    manager.setScreenSize(800, 600); // unchanged: nobody is called
    manager.setPause(true);          // does nothing
    EXPECT_TRUE(log.empty());
    // A real change of size reaches every view, in the order they were added.
    manager.setScreenSize(1024, 768);
    EXPECT_EQ(log, (Log{"a.size(1024x768)", "b.size(1024x768)"}));
}

TEST(ViewManager, ViewsWaitingForTheirFirstPassFollowResizesAndRemovals) {
    Log log;
    Game::ViewManager manager;
    manager.setScreenSize(800, 600);
    LoggingView kept("kept", log);
    {
        LoggingView gone("gone", log);
        manager.add(&gone);
        manager.add(&kept);
        manager.setScreenSize(640, 480);
        // gone is removed while still waiting for its first pass; the expected log holds no later
        // call to it, which would reach an object that is destroyed on the next line.
        manager.remove(&gone);
    } // deleted right after its removal, before any pass
    // This render is the first pass, so it is kept's first call after its two sizes.
    manager.onRender();
    EXPECT_EQ(log, (Log{"gone.size(800x600)", "kept.size(800x600)", "gone.size(640x480)",
                        "kept.size(640x480)", "kept.render"}));
}

TEST(ViewManager, ViewsMayAddAndRemoveViewsWhileTheyAreResized) {
    Log log;
    Game::ViewManager manager;
    manager.setScreenSize(800, 600);
    LoggingView shown("shown", log), waiting("waiting", log);
    manager.add(&shown);
    // The render gives shown its first pass; waiting and doomed, added next, are still waiting for
    // theirs.
    manager.onRender();
    manager.add(&waiting);
    auto doomed = std::make_unique<LoggingView>("doomed", log);
    manager.add(doomed.get());

    // Enough new views that the list of waiting views has to grow.
    std::vector<std::unique_ptr<LoggingView>> added;
    // Each call adds 16 views, and two hooks call it, for 32 in all.
    auto addViews = [&] {
        for (int i = 0; i < 16; ++i) {
            added.push_back(
                std::make_unique<LoggingView>("new" + std::to_string(added.size()), log));
            manager.add(added.back().get());
        }
    };
    shown.onSizeHook = [&] {
        // added is empty only on shown's first resize, so shown adds views just once.
        if (added.empty()) {
            addViews();
        }
    };
    waiting.onSizeHook = [&] {
        // Adds 16 more views and removes and destroys doomed in the middle of the resize walk,
        // after which the test expects doomed never to get the new size.
        if (doomed) {
            addViews();
            manager.remove(doomed.get());
            doomed.reset();
        }
    };
    log.clear();
    manager.setScreenSize(640, 480);
    // 16 views from shown's hook and 16 from waiting's.
    ASSERT_EQ(added.size(), 32u);
    for (const auto& view : added) {
        // Every view added during the resize sees 640x480 exactly once: the walk still running
        // must neither miss nor repeat it.
        EXPECT_EQ(std::count(log.begin(), log.end(), view->name() + ".size(640x480)"), 1)
            << view->name();
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "waiting.size(640x480)"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "doomed.size(640x480)"), 0);

    log.clear();
    manager.onRender();
    // 34 renders: shown, waiting and the 32 new views, with doomed gone.
    EXPECT_EQ(log.size(), 34u);
    // shown had its first pass before the others, and waiting was added before any of the views
    // that are still waiting.
    EXPECT_EQ(log[0], "shown.render");
    EXPECT_EQ(log[1], "waiting.render");
}

TEST(ViewManager, InputGoesFromTheTopViewDownUntilConsumed) {
    Log log;
    Game::ViewManager manager;
    LoggingView bottom("bottom", log), middle("middle", log), top("top", log);
    // Added bottom first, so top is the last added and the first to get input.
    for (LoggingView* v : {&bottom, &middle, &top}) {
        manager.add(v);
    }
    // The views never look at the event, only at whether they pass it on.
    EVT::Event key(12);
    manager.onInput(&key);
    // The sizes are 0x0 because the screen size was never set; the first input call is also the
    // first pass, which is when the sizes already logged are followed by the walk from top down.
    EXPECT_EQ(log, (Log{"bottom.size(0x0)", "middle.size(0x0)", "top.size(0x0)", "top.input",
                        "middle.input", "bottom.input"}));

    log.clear();
    top.consume = true;
    // top consumes the event, so the walk stops there.
    manager.onInput(&key);
    EXPECT_EQ(log, (Log{"top.input"}));

    // A view removed by a view above it during the walk gets no input in that walk and no
    // calls afterwards; removing it twice is harmless.
    log.clear();
    top.consume = false;
    top.onInputHook = [&] {
        manager.remove(&middle);
        manager.remove(&middle);
        top.onInputHook = nullptr;
    };
    manager.onInput(&key);
    manager.setScreenSize(10, 10);
    manager.onUpdate(1);
    manager.onRender();
    // After its removal middle gets no resize, update or render; the rest still go in the order
    // added.
    EXPECT_EQ(log, (Log{"top.input", "bottom.input", "bottom.size(10x10)", "top.size(10x10)",
                        "bottom.update", "top.update", "bottom.render", "top.render"}));
}

} // namespace
