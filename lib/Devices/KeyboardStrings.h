#pragma once

#include "Devices/NameMapping.h"
#include "Util/Singleton.h"

namespace Devices {

// Names of key codes (invalid: 0 and "") and of modifier sets (invalid: 65535 and "INVALID").
class KeyboardStrings : public Util::Singleton<KeyboardStrings> {
    friend class Util::Singleton<KeyboardStrings>;

public:
    static constexpr int INVALID_MODIFIERS = 65535;

    const NameMapping& keyMapping() const { return m_keys; }
    const NameMapping& modMapping() const { return m_mods; }

private:
    KeyboardStrings();

    NameMapping m_keys;
    NameMapping m_mods;
};

} // namespace Devices
