#pragma once

#include "MathStuff/Vector3.h"
#include "ModelSys/PolyModel.h"

#include <vector>

namespace ModelSys {

// Triangulates a counter-clockwise outline lying in plane and appends three points per
// triangle to out. On failure out is left as it was and the result is false.
bool triangulate(PolyModel::PLANE plane, const std::vector<MathStuff::Vector3<float>>& outline,
                 std::vector<MathStuff::Vector3<float>>& out);

} // namespace ModelSys
