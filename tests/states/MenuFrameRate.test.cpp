/*
 * Tests the menu limit on frame rate: entering the menus lowers the app's limit to
 * MENU_MAX_FRAME_RATE only when that is a positive value below the limit of play, and leaving puts
 * play's limit back. A second enter keeps the saved limit, and a second leave changes nothing. The
 * app is a stub that only keeps its limit, reached through the global game manager.
 */
#include "states/MenuFrameRate.h"

#include "Game/GameManager.h"
#include "Game/I_WindowApp.h"
#include "rules/Globals.h"
#include "support/game/GameTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A window application that only keeps its limit.
class LimitOnlyApp : public Game::I_WindowApp {
public:
    LimitOnlyApp() : I_WindowApp(0, true) {}
    bool initWindowApp(int*, char**) override { return true; }
    void run() override {}
    void getAllowedSizes(std::vector<Size>&) override {}
    void setSize(const Size&) override {}
    void showWindow() override {}
    void clearWindow(unsigned long) override {}
};

TEST(MenuFrameRate, MenusOnlyEverLowerTheLimitOfPlayAndPutItBack) {
    const struct {
        int play;
        const char* menuKey;
        int inMenus;
    } cases[] = {
        {60, "30", 30}, {20, "30", 20}, // never raised
        {0, "30", 0},                   // no limit stays no limit
        {60, "", 60},                   // without the key, nothing changes
        {60, "0", 60},
    };
    Game::GameManager manager(nullptr, nullptr);
    LimitOnlyApp app;
    manager.setWindowApp(&app);
    // MenuFrameRate reaches the app only through this global pointer.
    Tarvel::Globals::instance().gameManager = &manager;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.play) + " / " + c.menuKey);
        GameTest::setKeys({{"MENU_MAX_FRAME_RATE", c.menuKey}});
        // Each case sets play's limit before a new MenuFrameRate is made, so its entry records
        // this value.
        app.setFrameRateLimit(c.play);
        Tarvel::MenuFrameRate rate;
        rate.enter();
        rate.enter(); // a second entry keeps the limit of play
        EXPECT_EQ(app.getFrameRateLimit(), c.inMenus);
        rate.leave();
        EXPECT_EQ(app.getFrameRateLimit(), c.play);
        rate.leave();
        EXPECT_EQ(app.getFrameRateLimit(), c.play);
    }
    // Cleared so the stack-local manager is not left behind as a dangling global.
    Tarvel::Globals::instance().gameManager = nullptr;
}

} // namespace
