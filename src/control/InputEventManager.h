#pragma once

#include "EVT/I_EventConsumer.h"

namespace Tarvel {

class GameView;

// Turns each "MOUSE_AIM" into an "AIM_AT" that tells where the mouse is relative to the
// barrel on the screen; a mouse level with or below the barrel tip aims at nothing.
class InputEventManager final : public EVT::I_EventConsumer {
public:
    // The view is not owned.
    explicit InputEventManager(const GameView* view);
    InputEventManager(const InputEventManager&) = delete;
    InputEventManager& operator=(const InputEventManager&) = delete;
    ~InputEventManager() override;

    void handleEvent(EVT::I_Event* event) override;

private:
    const GameView* m_view;
};

} // namespace Tarvel
