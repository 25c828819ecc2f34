/*
 * Wraps a two-way mapping and gives the fixed invalid value or invalid text whenever a lookup in
 * either direction finds nothing.
 */
#include "Devices/NameMapping.h"

#include <utility>

namespace Devices {

NameMapping::NameMapping(int invalidValue, std::string invalidText)
    : m_invalidValue(invalidValue), m_invalidText(std::move(invalidText)) {}

void NameMapping::add(int value, const std::string& text) {
    m_mapping.add(value, text);
}

int NameMapping::toValue(const std::string& text) const {
    const int* value = m_mapping.findA(text);
    return value ? *value : m_invalidValue;
}

const std::string& NameMapping::toText(int value) const {
    const std::string* text = m_mapping.findB(value);
    // The reference is either to what findB points at or to m_invalidText, never to a temporary.
    return text ? *text : m_invalidText;
}

} // namespace Devices
