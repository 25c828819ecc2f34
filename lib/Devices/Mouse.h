#pragma once

#include "EVT/Event_Mouse.h"
#include "EVT/I_EventConsumer.h"

namespace Devices {

// The last known state of the mouse, fed by "MOUSE" and "SCREEN" events. A cursor that the
// game hid is shown again while the pointer is outside the window, so the player can reach the
// desktop, and hidden again when it comes back.
class Mouse : public EVT::I_EventConsumer {
public:
    // The window size in pixels. Subscribes to "MOUSE", "ENTERLEAVE" and "SCREEN".
    Mouse(int width, int height);
    Mouse(const Mouse&) = delete;
    Mouse& operator=(const Mouse&) = delete;
    ~Mouse() override;

    void handleEvent(EVT::I_Event* event) override;

    // A button (or none, for a move) went down or up at the pointer position (x, y).
    virtual void mouseEvent(int x, int y, int button, bool down);
    // Raises a cursor command at once: no warp and no mode change, or, with updateCursorMode,
    // the mode of the visible flag; a hidden cursor is then also warped to the window centre.
    virtual void raiseSetMouseEvent(bool updateCursorMode);

    // The pointer position in percent of the window size (0 while the size is not positive).
    virtual float getPerX() const;
    virtual float getPerY() const;

    int getX() const { return m_x; }
    int getY() const { return m_y; }
    // The EVT::Event_Mouse button bits of the buttons down.
    int getButtons() const { return m_buttons; }
    bool isVisible() const { return m_visible; }
    // Carried out by the next raiseSetMouseEvent(true). A cursor set by hand stays as set when
    // the pointer crosses the window border.
    void setVisible(bool visible);
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }

private:
    int m_width;
    int m_height;
    int m_x = 0;
    int m_y = 0;
    int m_buttons = EVT::Event_Mouse::BUTTON_NONE;
    bool m_visible = true;
    // The cursor is shown only because the pointer left the window.
    bool m_autoShown = false;
};

} // namespace Devices
