/*
 * Lowers the window's frame-rate limit while a menu is shown and puts the remembered limit back
 * afterwards, reaching the window through the game manager in Globals.
 */
#include "states/MenuFrameRate.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "Game/GameManager.h"
#include "Game/I_WindowApp.h"
#include "rules/Globals.h"

namespace Tarvel {

namespace {

Game::I_WindowApp* windowApp() {
    Game::GameManager* manager = Globals::instance().gameManager;
    return manager ? manager->getWindowApp() : nullptr;
}

} // namespace

void MenuFrameRate::enter() {
    Game::I_WindowApp* app = windowApp();
    // Returns early when there is no window, when already entered, so a lowered limit is never
    // remembered as play's, or when no menu rate is configured, which also leaves leave() with
    // nothing to do.
    if (!app || m_before >= 0 || CFG::get("MENU_MAX_FRAME_RATE").empty()) {
        return;
    }
    const int menuRate = CFG::parser().getNumber<int>("MENU_MAX_FRAME_RATE");
    m_before = app->getFrameRateLimit();
    // Example: a play limit of 120 and a menu rate of 30 give 30; a play limit of 0 is left as it
    // is but still remembered, so leave() puts 0 back.
    if (m_before > 0 && menuRate > 0 && menuRate < m_before) {
        app->setFrameRateLimit(menuRate);
    }
}

void MenuFrameRate::leave() {
    if (m_before < 0) {
        return;
    }
    if (Game::I_WindowApp* app = windowApp()) {
        app->setFrameRateLimit(m_before);
    }
    m_before = -1;
}

} // namespace Tarvel
