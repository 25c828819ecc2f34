#pragma once

#include "Game/ViewBox.h"

namespace EVT {
class I_Event;
}

namespace Game {

// Something drawn on the screen, kept in order by the ViewManager.
class I_View {
public:
    virtual ~I_View() = default;

    virtual void setPause(bool paused) = 0;
    virtual void setScreenSize(int width, int height) = 0;
    virtual void onUpdate(long elapsed) = 0;
    virtual void onRender() = 0;
    // The event for the next view below, which may be another one, or null when consumed.
    virtual EVT::I_Event* onInput(EVT::I_Event* event) = 0;
    virtual ViewBox getViewBox() const = 0;
};

} // namespace Game
