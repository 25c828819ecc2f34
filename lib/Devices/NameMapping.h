#pragma once

#include "Util/TwoWayMapping.h"

#include <string>

namespace Devices {

// Device values and the texts that input layouts use for them, in both directions. A lookup
// that finds nothing gives the table's invalid value or invalid text, so a parser never has to
// tell a missing name from a bad one.
class NameMapping {
public:
    using Mapping = Util::TwoWayMapping<int, std::string>;

    NameMapping(int invalidValue, std::string invalidText);

    // The value is written as text from now on; a text the value had before still reads back
    // to it.
    void add(int value, const std::string& text);

    int toValue(const std::string& text) const;
    const std::string& toText(int value) const;

    int getInvalidValue() const { return m_invalidValue; }
    const std::string& getInvalidText() const { return m_invalidText; }
    const Mapping& mapping() const { return m_mapping; }

private:
    Mapping m_mapping;
    int m_invalidValue;
    std::string m_invalidText;
};

} // namespace Devices
