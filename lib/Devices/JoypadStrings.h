#pragma once

#include "Devices/NameMapping.h"
#include "Util/Singleton.h"

namespace Devices {

// Names of joypad flag sets, such as "UP+LF" or "B1+B2" (invalid: 0 and "NONE").
class JoypadStrings : public Util::Singleton<JoypadStrings> {
    friend class Util::Singleton<JoypadStrings>;

public:
    const NameMapping& jpadMapping() const { return m_flags; }

private:
    JoypadStrings();

    NameMapping m_flags;
};

} // namespace Devices
