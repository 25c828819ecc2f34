/*
 * Converts an action id to and from its layout text through the shared event-name table; without a
 * colon, the whole text is both the event name and the carried text.
 */
#include "Input/ActionId.h"

#include "EVT/EventStrings.h"

namespace Input {

ActionId ActionId::fromText(const std::string& text) {
    size_t colon = text.find(':');
    if (colon == std::string::npos) {
        return ActionId(EVT::EventStrings::instance().toType(text), text);
    }
    return ActionId(EVT::EventStrings::instance().toType(text.substr(0, colon)),
                    text.substr(colon + 1));
}

std::string ActionId::toText() const {
    std::string name = EVT::EventStrings::instance().toName(m_id);
    if (m_text == name) {
        return name;
    }
    return name + ":" + m_text;
}

} // namespace Input
