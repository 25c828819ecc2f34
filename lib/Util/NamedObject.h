#pragma once

#include <string>
#include <utility>

namespace Util {

// Base of everything that is looked up or reported by a name of its own.
class NamedObject {
public:
    NamedObject() = default;
    explicit NamedObject(std::string name);
    virtual ~NamedObject();

    const std::string& getName() const { return m_name; }

protected:
    // For objects whose name is only known once their configuration has been read.
    void setName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};

} // namespace Util
