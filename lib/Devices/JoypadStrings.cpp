#include "Devices/JoypadStrings.h"

namespace Devices {

JoypadStrings::JoypadStrings() : m_flags(0, "NONE") {
    // One part per bit, lowest bit first; only this order is a name, so "DN+UP" is not one.
    static const char* const l_parts[] = {"UP+", "DN+", "LF+", "RT+", "B1+", "B2+", "B3+", "B4+"};
    for (int flags = 1; flags < 256; ++flags) {
        std::string name;
        for (int bit = 0; bit < 8; ++bit) {
            if (flags & (1 << bit)) {
                name += l_parts[bit];
            }
        }
        name.pop_back();
        m_flags.add(flags, name);
    }
}

} // namespace Devices
