#pragma once

#include "Util/NamedObject.h"

#include <array>
#include <string>

namespace MatSys {

// One named, typed value set for a shader program; the name is the uniform it feeds. The type
// decides how the values were read: floats when its second character is "f" ("3f", "4fv"),
// integers written in hexadecimal otherwise ("4iv", "sampler2D").
class ShaderParam : public Util::NamedObject {
public:
    static constexpr int MAX_VALUES = 16;
    using Floats = std::array<float, MAX_VALUES>;
    using Ints = std::array<int, MAX_VALUES>;

    ShaderParam();
    // Reads the comma-separated values of valueText. More than MAX_VALUES values leave every
    // slot 0; a value that is no number throws Util::ConversionError.
    ShaderParam(const std::string& name, const std::string& type, const std::string& valueText);
    ~ShaderParam() override;
    ShaderParam(const ShaderParam&) = default;
    ShaderParam& operator=(const ShaderParam&) = default;

    const std::string& getType() const { return m_type; }
    const std::string& getValueText() const { return m_valueText; }
    // Vectors in a vector type ("2iv" with four values has 2); 0 for anything else.
    int getCount() const { return m_count; }
    bool hasFloatValues() const { return isFloatType(m_type); }
    // Only the slots of the type's own kind are filled; the others stay 0.
    const Floats& getFloats() const { return m_floats; }
    const Ints& getInts() const { return m_ints; }

    static bool isFloatType(const std::string& type) { return type.size() > 1 && type[1] == 'f'; }

private:
    std::string m_type;
    std::string m_valueText;
    Floats m_floats{};
    Ints m_ints{};
    int m_count = 0;
};

} // namespace MatSys
