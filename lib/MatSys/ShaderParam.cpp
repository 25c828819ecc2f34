/*
 * Parses a shader parameter's value text. The text is split at commas and parsed as floats or as
 * hexadecimal integers, depending on the type. For vector types, the array count is derived from
 * how many values there are.
 */
#include "MatSys/ShaderParam.h"

#include "Util/StrToNum.h"
#include "Util/StringUtils.h"

#include <vector>

namespace MatSys {

namespace {

// A vector type ("1fv".."4iv") names its vector size in front; anything else has none.
int vectorSize(const std::string& type) {
    // "3fv" gives 3; "4i" (no trailing v) and "sampler2D" give 0.
    if (type.size() < 2 || type.back() != 'v' || type[0] < '1' || type[0] > '4') {
        return 0;
    }
    return type[0] - '0';
}

} // namespace

ShaderParam::ShaderParam() : Util::NamedObject("UNNAMED_SHADER_PARAM") {}

ShaderParam::ShaderParam(const std::string& name, const std::string& type,
                         const std::string& valueText)
    : Util::NamedObject(name), m_type(type), m_valueText(valueText) {
    std::vector<std::string> values;
    Util::splitString(valueText, ",", values, false, true);
    const int numValues = static_cast<int>(values.size());

    // When there are more than MAX_VALUES values, none are parsed.
    if (numValues <= MAX_VALUES) {
        const bool floats = isFloatType(type);
        for (int i = 0; i < numValues; ++i) {
            if (floats) {
                m_floats[i] = Util::strToNum<float>(values[i], 10);
            } else {
                // Integers are hexadecimal: "10" is 16 and "FF" is 255.
                m_ints[i] = Util::strToNum<int>(values[i], 16);
            }
        }
    }

    // "3fv" with six values gives count 2. Seven values, or a count above 4, leave m_count as it
    // was.
    if (const int size = vectorSize(type); size > 0 && numValues % size == 0) {
        const int count = numValues / size;
        if (count >= 1 && count <= 4) {
            m_count = count;
        }
    }
}

ShaderParam::~ShaderParam() = default;

} // namespace MatSys
