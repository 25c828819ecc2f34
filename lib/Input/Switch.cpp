/*
 * Builds a switch from an area name, a trigger and four actions; every countdown starts at 0 and
 * every flag starts false.
 */
#include "Input/Switch.h"

namespace Input {

Switch::Switch(const std::string& area, const TriggerId& trigger, const ActionId& press,
               const ActionId& release, const ActionId& holdPress, const ActionId& holdRelease)
    : m_area(area), m_trigger(trigger), m_press(press), m_release(release), m_holdPress(holdPress),
      m_holdRelease(holdRelease) {}

} // namespace Input
