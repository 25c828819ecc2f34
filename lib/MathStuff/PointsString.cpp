/*
 * Turns whitespace-separated, comma-joined numbers into 3D points. The missing coordinate of a
 * two-number point comes from the stored default and the plane choice.
 */
#include "MathStuff/PointsString.h"

#include "Util/StrToNum.h"
#include "Util/StringUtils.h"

namespace MathStuff {

PointsString::PointsString(float defaultValue, bool zyPlane)
    : m_defaultValue(defaultValue), m_zyPlane(zyPlane) {}

PointsString::~PointsString() = default;

void PointsString::setDefault(float value) {
    m_defaultValue = value;
}

bool PointsString::parse(const std::string& text, std::vector<Vector3<float>>& points,
                         bool append) const {
    const std::vector<std::string> tokens = Util::words(text);
    // Without append, the old points are dropped even when text holds no tokens, so an empty
    // string clears the list.
    if (!append) {
        points.clear();
    }
    points.reserve(points.size() + tokens.size());
    for (const auto& token : tokens) {
        points.push_back(stringToPoint(token));
    }
    return true;
}

Vector3<float> PointsString::stringToPoint(const std::string& token) const {
    std::vector<std::string> parts;
    Util::splitString(token, ",", parts, false, true);

    std::vector<float> numbers;
    numbers.reserve(parts.size());
    for (const auto& part : parts) {
        numbers.push_back(Util::strToNum<float>(part, 10));
    }

    if (numbers.size() == 3) {
        return Vector3<float>(numbers[0], numbers[1], numbers[2]);
    }
    // Example: with zyPlane set and a default of 5, "1,2" gives (5, 2, 1), because the first
    // number is z.
    if (numbers.size() == 2) {
        return m_zyPlane ? Vector3<float>(m_defaultValue, numbers[1], numbers[0])
                         : Vector3<float>(numbers[0], numbers[1], m_defaultValue);
    }
    // One number, or four or more, give the origin rather than the default.
    return Vector3<float>();
}

} // namespace MathStuff
