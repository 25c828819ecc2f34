/*
 * Fills an outline lying in one of the three planes with triangles by handing it to the 2D
 * triangulator for that plane, then copying out the corner points that each triangle's indices
 * name.
 */
#include "ModelSys/Triangulate.h"

#include "Geom/Triangulate2D.h"
#include "MathStuff/TriIndex.h"

namespace ModelSys {

bool triangulate(PolyModel::PLANE plane, const std::vector<MathStuff::Vector3<float>>& outline,
                 std::vector<MathStuff::Vector3<float>>& out) {
    Geom::Triangulate2D triangulator;
    std::vector<MathStuff::TriIndex> triangles;
    bool ok = false;
    switch (plane) {
    case PolyModel::XY:
        ok = triangulator.triangulateXY(outline, true, triangles);
        break;
    case PolyModel::ZY:
        ok = triangulator.triangulateZY(outline, true, triangles);
        break;
    case PolyModel::XZ:
        ok = triangulator.triangulateXZ(outline, true, triangles);
        break;
    }
    // Returning here before touching out is what leaves out unchanged on failure; a plane value
    // outside the three cases also ends here.
    if (!ok) {
        return false;
    }
    out.reserve(out.size() + triangles.size() * 3);
    for (const auto& t : triangles) {
        out.push_back(outline[t.a]);
        out.push_back(outline[t.b]);
        out.push_back(outline[t.c]);
    }
    return true;
}

} // namespace ModelSys
