/*
 * Keeps the switches and runs the countdowns that turn input edges into actions. triggerArea arms
 * a press or release countdown, and timePassed advances the current area's switches and appends
 * what fires. enteredArea and leftArea reset the countdowns and fire enter and leave actions, and
 * releaseAll lets everything go. No method clears the caller's list, so actions gather until the
 * caller clears them.
 */
#include "Input/SwitchController.h"

#include "Input/I_ScreenArea.h"
#include "Input/Switch.h"

namespace Input {

namespace {

// Actions with id 0 are skipped, so a switch may leave any of its four action slots unbound.
void append(SwitchController::ActionList& actions, const ActionId& action) {
    if (action.getId() != 0) {
        actions.push_back(action);
    }
}

// No countdown but the press's, nothing held, nothing pressed.
void settle(Switch& item, long timeUntilPress) {
    item.setTimeUntilPress(timeUntilPress);
    item.setTimeUntilHold(0);
    item.setTimeUntilRelease(0);
    item.isHeld(false);
    item.keepHeld(false);
    item.pressPending(false);
    item.isPressed(false);
}

} // namespace

SwitchController::SwitchController() = default;

SwitchController::~SwitchController() = default;

int SwitchController::addSwitch(const Switch& item) {
    m_switches.push_back(std::make_unique<Switch>(item));
    // The number is the new size, which is the 1-based position: a third switch gets 3. Deleting a
    // switch moves every later switch down one number.
    return static_cast<int>(m_switches.size());
}

bool SwitchController::deleteSwitch(int number) {
    if (number < 1 || number > getNumSwitches()) {
        return false;
    }
    m_switches.erase(m_switches.begin() + (number - 1));
    return true;
}

void SwitchController::clearSwitches() {
    m_switches.clear();
}

Switch* SwitchController::getSwitch(int number) const {
    if (number < 1 || number > getNumSwitches()) {
        return nullptr;
    }
    return m_switches[static_cast<size_t>(number - 1)].get();
}

bool SwitchController::getSwitches(SwitchList& result, const I_ScreenArea* area,
                                   TriggerId::TriggerType kind) const {
    result.clear();
    if (area == nullptr) {
        return false;
    }
    for (const auto& item : m_switches) {
        // Switches refer to areas by name, so areas sharing a name share switches.
        if (item->getTriggerAreaId() == area->getName() &&
            (kind == TriggerId::UNDEF || item->getTriggerId().getType() == kind)) {
            result.push_back(item.get());
        }
    }
    return !result.empty();
}

void SwitchController::triggerArea(ActionList& /*actions*/, const I_ScreenArea* area,
                                   const TriggerId& trigger, bool down) {
    getSwitches(m_scratch, area, trigger.getType());
    for (Switch* item : m_scratch) {
        if (!(item->getTriggerId() == trigger)) {
            continue;
        }
        // Either edge stops a running hold countdown. Down sets the press countdown to 1, so the
        // press fires on the next update with positive msecs, and it cancels a pending release.
        item->setTimeUntilHold(0);
        if (down) {
            item->setTimeUntilPress(1);
            item->setTimeUntilRelease(0);
            item->pressPending(true);
        } else {
            // A tap that went down and up between two updates still presses: its press
            // countdown keeps running and the release follows it.
            if (!item->pressPending()) {
                item->setTimeUntilPress(0);
            }
            // The release fires on the next update once no press is pending. Clearing keepHeld
            // makes a held switch end after its hold release instead of starting another hold.
            item->setTimeUntilRelease(1);
            item->keepHeld(false);
        }
    }
}

void SwitchController::releaseAll(ActionList& actions) {
    for (const auto& item : m_switches) {
        if (item->isPressed()) {
            append(actions,
                   item->isHeld() ? item->getHoldReleaseActionId() : item->getReleaseActionId());
        }
        // Every switch is settled with no press countdown, dwell switches included, which stay
        // idle until enteredArea starts them again.
        settle(*item, 0);
    }
}

void SwitchController::enteredArea(ActionList& actions, const I_ScreenArea* area) {
    for (const auto& item : m_switches) {
        const TriggerId& trigger = item->getTriggerId();
        // Dwell switches start counting their first-press time, so staying that long in the area
        // presses them; a first-press time of 0 leaves them idle.
        settle(*item, trigger.getType() == TriggerId::DWELL ? trigger.getFirstPressMSecs() : 0);
    }
    getSwitches(m_scratch, area, TriggerId::ENTERLEAVE);
    for (Switch* item : m_scratch) {
        append(actions, item->getPressActionId());
    }
}

void SwitchController::leftArea(ActionList& actions, const I_ScreenArea* area) {
    getSwitches(m_scratch, area, TriggerId::ENTERLEAVE);
    for (Switch* item : m_scratch) {
        append(actions, item->getReleaseActionId());
    }
}

void SwitchController::timePassed(ActionList& actions, const I_ScreenArea* area, long msecs) {
    getSwitches(m_scratch, area, TriggerId::UNDEF);
    for (Switch* item : m_scratch) {
        const TriggerId& trigger = item->getTriggerId();
        // Only the first running countdown, in the order press, hold, release, advances per call.
        // A tap whose press and release are both armed therefore fires them on two successive
        // updates.
        if (item->getTimeUntilPress() != 0) {
            // Time beyond zero is dropped, not carried on: a countdown of 250 with updates of 100
            // reads 150, then 50, then fires on the third update.
            long left = item->getTimeUntilPress() - msecs;
            if (left > 0) {
                item->setTimeUntilPress(left);
                continue;
            }
            append(actions, item->getPressActionId());
            item->pressPending(false);
            item->isPressed(true);
            if (item->getTimeUntilRelease() != 0) {
                // The input went up before this update: no hold or repeat, the release is next.
                item->setTimeUntilHold(0);
                item->setTimeUntilPress(0);
                continue;
            }
            // A hold delay starts the hold countdown and stops repeats. Without one, the
            // repeat-press time re-arms the press, and when that is 0 too the switch stays pressed
            // and idle until the input goes up.
            item->setTimeUntilHold(trigger.getHoldDelayMSecs());
            item->setTimeUntilPress(item->getTimeUntilHold() != 0 ? 0
                                                                  : trigger.getRepeatPressMSecs());
        } else if (item->getTimeUntilHold() != 0) {
            long left = item->getTimeUntilHold() - msecs;
            if (left > 0) {
                item->setTimeUntilHold(left);
                continue;
            }
            append(actions, item->getHoldPressActionId());
            item->isHeld(true);
            item->keepHeld(true);
            // While the input stays down, hold press and hold release alternate at the repeat-hold
            // time. With 200, a hold release follows each hold press after 200 ms of updates, and
            // the next hold press comes 200 ms later. With 0 the switch stays held until the input
            // goes up.
            item->setTimeUntilRelease(trigger.getRepeatHoldMSecs());
            item->setTimeUntilHold(0);
        } else if (item->getTimeUntilRelease() != 0) {
            long left = item->getTimeUntilRelease() - msecs;
            if (left > 0) {
                item->setTimeUntilRelease(left);
                continue;
            }
            item->setTimeUntilRelease(0);
            if (item->isHeld()) {
                append(actions, item->getHoldReleaseActionId());
                if (item->keepHeld()) {
                    item->setTimeUntilHold(trigger.getRepeatHoldMSecs());
                } else {
                    // The input has gone up: restarting the press countdown here would go on
                    // pressing and holding a key nobody holds.
                    item->isHeld(false);
                    item->isPressed(false);
                }
            } else {
                append(actions, item->getReleaseActionId());
                item->isPressed(false);
            }
        }
    }
}

} // namespace Input
