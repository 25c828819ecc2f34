/*
 * Triangulates a planar outline by ear clipping. The public entry points choose which two
 * coordinates of each point are used. triangulate walks a working list of outline indices and cuts
 * one convex corner at a time, taking only corners whose triangle holds no other vertex. The axes
 * and walking direction are kept in members, so isAnEar uses the settings of the latest
 * triangulate call.
 */
#include "Geom/Triangulate2D.h"

namespace Geom {

namespace {

// Axis 0 is x, 1 is y and any other value is z.
float coord(const MathStuff::Vector3<float>& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Twice the signed area of (p, c, n) in the (a1, a2) pair; not negative when c turns left.
float turn(const MathStuff::Vector3<float>& p, const MathStuff::Vector3<float>& c,
           const MathStuff::Vector3<float>& n, int a1, int a2) {
    // This is the cross product of c - p and n - p in the chosen plane; for p (0,0), c (1,0), n
    // (1,1) in x and y it is 1*1 - 0*1 = 1, a left turn.
    return (coord(c, a1) - coord(p, a1)) * (coord(n, a2) - coord(p, a2)) -
           (coord(c, a2) - coord(p, a2)) * (coord(n, a1) - coord(p, a1));
}

} // namespace

Triangulate2D::Triangulate2D() = default;

Triangulate2D::~Triangulate2D() = default;

void Triangulate2D::setAxes(int a1, int a2) {
    m_a1 = a1;
    m_a2 = a2;
}

// The axes stay set after the call, so a later direct call of triangulate uses them too.
bool Triangulate2D::triangulateXY(const std::vector<MathStuff::Vector3<float>>& outline,
                                  bool counterClockwise, std::vector<MathStuff::TriIndex>& out) {
    setAxes(0, 1);
    return triangulate(outline, counterClockwise, out);
}

bool Triangulate2D::triangulateZY(const std::vector<MathStuff::Vector3<float>>& outline,
                                  bool counterClockwise, std::vector<MathStuff::TriIndex>& out) {
    setAxes(2, 1);
    return triangulate(outline, counterClockwise, out);
}

bool Triangulate2D::triangulateXZ(const std::vector<MathStuff::Vector3<float>>& outline,
                                  bool counterClockwise, std::vector<MathStuff::TriIndex>& out) {
    setAxes(0, 2);
    return triangulate(outline, counterClockwise, out);
}

bool Triangulate2D::triangulate(const std::vector<MathStuff::Vector3<float>>& outline,
                                bool counterClockwise, std::vector<MathStuff::TriIndex>& out) {
    // With a step of -1, each vertex takes the next outline entry as its previous and the previous
    // entry as its next, so a clockwise outline is walked as if counterclockwise.
    m_step = counterClockwise ? 1 : -1;
    const int n = static_cast<int>(outline.size());
    if (n < 3) {
        return true;
    }

    // The real vertices sit at positions 1 .. n; the copies at both ends let every real
    // position look one step either way without wrapping.
    std::vector<int> list;
    list.reserve(n + 2);
    list.push_back(n - 1);
    for (int i = 0; i < n; ++i) {
        list.push_back(i);
    }
    list.push_back(0);

    auto remaining = [&list] { return static_cast<int>(list.size()) - 2; };
    while (remaining() >= 3) {
        const std::size_t sizeBefore = list.size();
        for (int i = 1; i <= static_cast<int>(list.size()) - 2 && remaining() >= 3; ++i) {
            if (!isAnEar(i, outline, list)) {
                continue;
            }
            // The triangle is stored in walking order, so for a clockwise outline its indices run
            // against the outline's order.
            out.emplace_back(list[i - m_step], list[i], list[i + m_step]);
            list.erase(list.begin() + i);
            // Refreshing both copies keeps the wrap-around valid. For example, a square 0..3 gives
            // [3,0,1,2,3,0]; cutting 0 yields triangle (3,0,1) and [3,1,2,3,1], then cutting 2
            // yields (1,2,3) and leaves two vertices.
            list.front() = list[list.size() - 2];
            list.back() = list[1];
        }
        // A whole pass with no ear means no progress is possible; triangles from this call and
        // anything already in out are dropped.
        if (list.size() == sizeBefore) {
            out.clear();
            return false;
        }
    }
    return true;
}

bool Triangulate2D::isAnEar(int position, const std::vector<MathStuff::Vector3<float>>& outline,
                            const std::vector<int>& list) const {
    const int size = static_cast<int>(list.size());
    if (position < 1 || position > size - 2) {
        return false;
    }
    const int pi = list[position - m_step];
    const int ci = list[position];
    const int ni = list[position + m_step];
    const int count = static_cast<int>(outline.size());
    for (int index : {pi, ci, ni}) {
        if (index < 0 || index >= count) {
            return false;
        }
    }
    const auto& p = outline[pi];
    const auto& c = outline[ci];
    const auto& n = outline[ni];

    // Collinear corners count as convex so that straight runs can be cut away.
    if (!(turn(p, c, n, m_a1, m_a2) >= 0)) {
        return false;
    }
    // Any remaining vertex inside the triangle or on its edges blocks it; entries equal to one of
    // the corner's own indices are skipped.
    for (int k = 1; k <= size - 2; ++k) {
        const int xi = list[k];
        if (xi == pi || xi == ci || xi == ni || xi < 0 || xi >= count) {
            continue;
        }
        const auto& x = outline[xi];
        if (turn(p, c, x, m_a1, m_a2) >= 0 && turn(c, n, x, m_a1, m_a2) >= 0 &&
            turn(n, p, x, m_a1, m_a2) >= 0) {
            return false;
        }
    }
    return true;
}

} // namespace Geom
