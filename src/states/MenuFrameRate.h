#pragma once

namespace Tarvel {

// Menus and the pause screen change little, so they draw fewer frames than play: while one is
// shown, the window's frame-rate limit is "MENU_MAX_FRAME_RATE". It only ever lowers a limit;
// a player who lifted the limit (0) keeps no limit.
class MenuFrameRate final {
public:
    // Lowers the window's limit, remembering the one of play.
    void enter();
    // Puts back the limit of play; nothing when not entered.
    void leave();

private:
    int m_before = -1;
};

} // namespace Tarvel
