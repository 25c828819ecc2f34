#pragma once

#include "Input/ActionId.h"
#include "Input/TriggerId.h"

#include <memory>
#include <vector>

namespace Input {

class I_ScreenArea;
class Switch;

// The switches of one input controller and the countdowns that turn their triggers into
// actions. Switches are numbered from 1 in the order added.
class SwitchController {
public:
    using ActionList = std::vector<ActionId>;
    using SwitchList = std::vector<Switch*>;

    SwitchController();
    SwitchController(const SwitchController&) = delete;
    SwitchController& operator=(const SwitchController&) = delete;
    virtual ~SwitchController();

    // Stores a copy; returns its number.
    virtual int addSwitch(const Switch& item);
    virtual bool deleteSwitch(int number);
    virtual Switch* getSwitch(int number) const;
    // Runs one phase of every switch of the area, appending what fires.
    virtual void timePassed(ActionList& actions, const I_ScreenArea* area, long msecs);
    virtual void leftArea(ActionList& actions, const I_ScreenArea* area);
    // Resets the countdowns of every switch, then appends the enter actions of the area.
    virtual void enteredArea(ActionList& actions, const I_ScreenArea* area);
    // Starts the press or release countdown of the area's switches matching the trigger.
    virtual void triggerArea(ActionList& actions, const I_ScreenArea* area,
                             const TriggerId& trigger, bool down);
    // Lets go of every switch: appends the release (the hold release when held) of each one
    // whose press has fired, and stops every countdown.
    virtual void releaseAll(ActionList& actions);
    // The switches of the area, of the kind unless it is UNDEF; true when any was found.
    virtual bool getSwitches(SwitchList& result, const I_ScreenArea* area,
                             TriggerId::TriggerType kind) const;
    virtual void clearSwitches();

    int getNumSwitches() const { return static_cast<int>(m_switches.size()); }

private:
    std::vector<std::unique_ptr<Switch>> m_switches;
    // Reused by the per-frame queries so updates do not allocate.
    SwitchList m_scratch;
};

} // namespace Input
