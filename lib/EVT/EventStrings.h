#pragma once

#include "Util/Singleton.h"
#include "Util/TwoWayMapping.h"

#include <string>

namespace EVT {

// Names of the event types, in both directions. The framework's types are registered on
// construction; games add theirs before main runs.
class EventStrings : public Util::Singleton<EventStrings> {
    friend class Util::Singleton<EventStrings>;

public:
    using Mapping = Util::TwoWayMapping<int, std::string>;

    // Maps type to name and name to type, replacing what either mapped to before.
    void add(int type, const std::string& name);

    const Mapping& mapping() const { return m_mapping; }

    // The type of a name, or ET_INVALID (0) for a name nobody registered.
    int toType(const std::string& name) const;
    // The name of a type, or empty text for an unknown type.
    std::string toName(int type) const;

private:
    EventStrings();

    Mapping m_mapping;
};

} // namespace EVT
