/*
 * Ends the program: entering saves the settings through Settings and at once raises the shutdown
 * event on the bus; passes return nothing and leaving does nothing.
 */
#include "states/ExitLogic.h"

#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "profile/Settings.h"

namespace Tarvel {

ExitLogic::ExitLogic(const std::string& fileName) : m_fileName(fileName) {}

void ExitLogic::onEnter(const std::string&, const std::string&) {
    Settings::instance().saveAtExit();
    EVT::EventBus::instance().raiseEvent(EVT::ET_SHUTDOWN, false);
}

std::string ExitLogic::onUpdate(long) {
    return "";
}

void ExitLogic::doExit(const std::string&) {}

} // namespace Tarvel
