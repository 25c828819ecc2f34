#pragma once

#include <string>

namespace Util {

// Base of everything that is looked up or reported by a name of its own.
class NamedObject {
public:
    NamedObject() = default;
    explicit NamedObject(std::string name);
    virtual ~NamedObject();

    const std::string& getName() const { return m_name; }

private:
    std::string m_name;
};

} // namespace Util
