/*
 * Listens on the event bus for mouse-aim events. It reads the mouse and the view's player and
 * barrel screen positions, and raises an aim event carrying two slopes.
 */
#include "control/InputEventManager.h"

#include "Devices/DeviceRegistry.h"
#include "Devices/Mouse.h"
#include "EVT/EventBus.h"
#include "rules/Event_AimAt.h"
#include "rules/MyEventType.h"
#include "view/GameView.h"

#include <limits>

namespace Tarvel {

InputEventManager::InputEventManager(const GameView* view) : m_view(view) {
    // Registered for ET_MOUSE_AIM only; handleEvent still checks the type.
    EVT::EventBus::instance().addConsumer(ET_MOUSE_AIM, this);
}

InputEventManager::~InputEventManager() {
    EVT::EventBus::instance().removeConsumer(this);
}

void InputEventManager::handleEvent(EVT::I_Event* event) {
    const Devices::Mouse* mouse = Devices::getMouse();
    if (event->type != ET_MOUSE_AIM || mouse == nullptr || m_view == nullptr) {
        return;
    }
    const float mouseX = mouse->getPerX();
    const float mouseY = mouse->getPerY();
    float playerX = 0.0f;
    float playerY = 0.0f;
    float barrelX = 0.0f;
    float barrelY = 0.0f;
    m_view->getPlayerScreenPos(playerX, playerY);
    m_view->getBarrelScreenPos(barrelX, barrelY);

    // y grows downwards: only a mouse above the barrel tip gives a direction to aim at.
    const float above = mouseY - barrelY;
    if (above >= 0.0f) {
        return;
    }
    const float rise = barrelY - playerY;
    // barrelSlope is the barrel's x change per y step from the player, and a level barrel gets the
    // largest float. Example: player (50, 50), barrel (50, 40), mouse (60, 20) gives rise −10,
    // barrelSlope 0, above −20 and mouseSlope 10 / −20 = −0.5.
    const float barrelSlope =
        rise == 0.0f ? std::numeric_limits<float>::max() : (barrelX - playerX) / rise;
    const float mouseSlope = (mouseX - barrelX) / above;
    Event_AimAt aim(mouse->getX(), mouse->getY(),
                    MathStuff::Vector3<float>(barrelSlope, mouseSlope, 0.0f));
    EVT::EventBus::instance().raiseEvent(&aim, false);
}

} // namespace Tarvel
