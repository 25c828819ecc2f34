#pragma once

#include "Devices/NameMapping.h"
#include "Util/Singleton.h"

namespace Input {

// Names of the trigger kinds (invalid: 0, "UNDEF").
class TriggerIdStrings : public Util::Singleton<TriggerIdStrings> {
    friend class Util::Singleton<TriggerIdStrings>;

public:
    const Devices::NameMapping& mapping() const { return m_types; }

private:
    TriggerIdStrings();
    Devices::NameMapping m_types;
};

} // namespace Input
