/*
 * Names the eight sets of the three button bits, with bit 0 for LMB, bit 1 for RMB and bit 2 for
 * MMB; for example, 5 is "LMB+MMB".
 */
#include "Devices/MouseStrings.h"

namespace Devices {

MouseStrings::MouseStrings() : m_buttons(INVALID_BUTTONS, "INVALID") {
    static const char* const l_names[] = {"NONE", "LMB",     "RMB",     "LMB+RMB",
                                          "MMB",  "LMB+MMB", "RMB+MMB", "LMB+RMB+MMB"};
    for (int buttons = 0; buttons < 8; ++buttons) {
        m_buttons.add(buttons, l_names[buttons]);
    }
}

} // namespace Devices
