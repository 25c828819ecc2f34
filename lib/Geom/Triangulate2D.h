#pragma once

#include "MathStuff/TriIndex.h"
#include "MathStuff/Vector3.h"

#include <vector>

namespace Geom {

// Ear-clipping triangulation of a simple outline that lies in one coordinate plane. The
// outline is walked in the given direction; a corner whose turn is the wrong way round is
// never an ear, so an outline given in the wrong direction does not triangulate.
class Triangulate2D {
public:
    Triangulate2D();
    virtual ~Triangulate2D();

    // Work on the (x, y), (z, y) or (x, z) coordinates of the outline.
    bool triangulateXY(const std::vector<MathStuff::Vector3<float>>& outline, bool counterClockwise,
                       std::vector<MathStuff::TriIndex>& out);
    bool triangulateZY(const std::vector<MathStuff::Vector3<float>>& outline, bool counterClockwise,
                       std::vector<MathStuff::TriIndex>& out);
    bool triangulateXZ(const std::vector<MathStuff::Vector3<float>>& outline, bool counterClockwise,
                       std::vector<MathStuff::TriIndex>& out);

    // Appends the triangles of the outline to out, in the order their ears were cut. When
    // no ear is left to cut before the outline is used up, out is emptied and the result
    // is false. Fewer than three points give no triangles and succeed.
    bool triangulate(const std::vector<MathStuff::Vector3<float>>& outline, bool counterClockwise,
                     std::vector<MathStuff::TriIndex>& out);

    // Whether the vertex at position of list (outline indices with one wrap-around copy at
    // each end) is a convex corner whose triangle holds no other vertex of the list.
    bool isAnEar(int position, const std::vector<MathStuff::Vector3<float>>& outline,
                 const std::vector<int>& list) const;

private:
    void setAxes(int a1, int a2);

    int m_a1 = 0;
    int m_a2 = 1;
    int m_step = 1;
};

} // namespace Geom
