/*
 * Keeps one mouse pointer and one joypad pointer in file-local globals; each setter overwrites the
 * stored pointer and each getter returns whatever was last set.
 */
#include "Devices/DeviceRegistry.h"

namespace Devices {

namespace {

Mouse* g_mouse = nullptr;
Joypad* g_joypad = nullptr;

} // namespace

void setMouse(Mouse* mouse) {
    g_mouse = mouse;
}

Mouse* getMouse() {
    return g_mouse;
}

void setJoypad(Joypad* joypad) {
    g_joypad = joypad;
}

Joypad* getJoypad() {
    return g_joypad;
}

} // namespace Devices
