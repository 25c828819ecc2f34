#pragma once

#include "Devices/NameMapping.h"
#include "Util/Singleton.h"

namespace Devices {

// Names of mouse button sets (invalid: 65535 and "INVALID").
class MouseStrings : public Util::Singleton<MouseStrings> {
    friend class Util::Singleton<MouseStrings>;

public:
    static constexpr int INVALID_BUTTONS = 65535;

    const NameMapping& btnMapping() const { return m_buttons; }

private:
    MouseStrings();

    NameMapping m_buttons;
};

} // namespace Devices
