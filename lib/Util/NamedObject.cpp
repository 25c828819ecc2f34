/*
 * Builds and destroys named objects; the given name is moved into place.
 */
#include "Util/NamedObject.h"

#include <utility>

namespace Util {

NamedObject::NamedObject(std::string name) : m_name(std::move(name)) {}

NamedObject::~NamedObject() = default;

} // namespace Util
