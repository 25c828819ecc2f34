#pragma once

#include "Input/ActionId.h"
#include "Input/TriggerId.h"

#include <string>

namespace Input {

// One trigger in one screen area bound to four actions, with the countdowns that decide when
// each of them fires (milliseconds; 0 means the countdown is not running).
class Switch {
public:
    Switch() = default;
    Switch(const std::string& area, const TriggerId& trigger, const ActionId& press,
           const ActionId& release, const ActionId& holdPress, const ActionId& holdRelease);
    virtual ~Switch() = default;
    Switch(const Switch&) = default;
    Switch& operator=(const Switch&) = default;

    virtual void setTriggerAreaId(const std::string& area) { m_area = area; }
    virtual void setTriggerId(const TriggerId& trigger) { m_trigger = trigger; }
    virtual void setPressActionId(const ActionId& action) { m_press = action; }
    virtual void setReleaseActionId(const ActionId& action) { m_release = action; }
    virtual void setHoldPressActionId(const ActionId& action) { m_holdPress = action; }
    virtual void setHoldReleaseActionId(const ActionId& action) { m_holdRelease = action; }
    virtual const std::string& getTriggerAreaId() const { return m_area; }
    virtual const TriggerId& getTriggerId() const { return m_trigger; }
    virtual const ActionId& getPressActionId() const { return m_press; }
    virtual const ActionId& getReleaseActionId() const { return m_release; }
    virtual const ActionId& getHoldPressActionId() const { return m_holdPress; }
    virtual const ActionId& getHoldReleaseActionId() const { return m_holdRelease; }
    virtual long getTimeUntilPress() const { return m_untilPress; }
    virtual long getTimeUntilHold() const { return m_untilHold; }
    virtual long getTimeUntilRelease() const { return m_untilRelease; }
    virtual bool isHeld() const { return m_held; }
    virtual bool keepHeld() const { return m_keepHeld; }
    virtual void setTimeUntilPress(long msecs) { m_untilPress = msecs; }
    virtual void setTimeUntilHold(long msecs) { m_untilHold = msecs; }
    virtual void setTimeUntilRelease(long msecs) { m_untilRelease = msecs; }
    virtual void isHeld(bool held) { m_held = held; }
    virtual void keepHeld(bool keep) { m_keepHeld = keep; }
    // The input went down and the press action has not fired for it yet.
    virtual bool pressPending() const { return m_pressPending; }
    virtual void pressPending(bool pending) { m_pressPending = pending; }
    // The press action has fired and its release (or last hold release) has not.
    virtual bool isPressed() const { return m_pressed; }
    virtual void isPressed(bool pressed) { m_pressed = pressed; }

private:
    std::string m_area;
    TriggerId m_trigger;
    ActionId m_press;
    ActionId m_release;
    ActionId m_holdPress;
    ActionId m_holdRelease;
    long m_untilPress = 0;
    long m_untilHold = 0;
    long m_untilRelease = 0;
    bool m_held = false;
    bool m_keepHeld = false;
    bool m_pressPending = false;
    bool m_pressed = false;
};

} // namespace Input
