#pragma once

namespace Devices {

class Joypad;
class Mouse;

// The devices the game registered, for code that has no other way to reach them; null until
// set. The registry does not own them: whoever sets one deletes it and sets null again.
void setMouse(Mouse* mouse);
Mouse* getMouse();
void setJoypad(Joypad* joypad);
Joypad* getJoypad();

} // namespace Devices
