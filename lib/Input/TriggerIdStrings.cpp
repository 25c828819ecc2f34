/*
 * Fills the singleton's table naming every TriggerType value by its enumerator's spelling; UNDEF
 * and 0 also serve as the table's invalid entry.
 */
#include "Input/TriggerIdStrings.h"

#include "Input/TriggerId.h"

namespace Input {

TriggerIdStrings::TriggerIdStrings() : m_types(TriggerId::UNDEF, "UNDEF") {
    m_types.add(TriggerId::UNDEF, "UNDEF");
    m_types.add(TriggerId::KEY, "KEY");
    m_types.add(TriggerId::MOUSE, "MOUSE");
    m_types.add(TriggerId::DWELL, "DWELL");
    m_types.add(TriggerId::ENTERLEAVE, "ENTERLEAVE");
    m_types.add(TriggerId::JPAD, "JPAD");
}

} // namespace Input
