/*
 * Holds a flat model as an owned list of parts and turns each part into a triangle list on
 * request. Outline parts keep the points they were given; circle parts keep a radius, a segment
 * count and a ratio and rebuild their outline on each request. Both kinds pass that outline and
 * the part's plane through triangulateOrEmpty, so every getPoints replaces its output and leaves
 * it empty when triangulation fails. Nothing is cached, so each call does the full work again.
 */
#include "ModelSys/PolyModel.h"

#include "ModelSys/Triangulate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ModelSys {

PolyModel::PolyModel(const std::string& name) : Util::NamedObject(name) {}

// Parts come in through addPart, which takes ownership, so each one is deleted here; the pointers
// handed out by getParts must not be used after the model is gone.
PolyModel::~PolyModel() {
    for (Part* part : m_parts) {
        delete part;
    }
}

void PolyModel::addPart(Part* part) {
    // A null part is dropped silently, so the part list never holds null.
    if (part != nullptr) {
        m_parts.push_back(part);
    }
}

const std::vector<PolyModel::Part*>& PolyModel::getParts() const {
    return m_parts;
}

PolyModel::Part::Part(const std::string& name, PLANE plane, PART_TYPE type,
                      const MathStuff::Vector3<float>& offset, const std::string& material)
    : Util::NamedObject(name), m_plane(plane), m_type(type), m_offset(offset),
      m_material(material) {}

PolyModel::Part::~Part() = default;

PolyModel::PLANE PolyModel::Part::getPlane() const {
    return m_plane;
}

PolyModel::PART_TYPE PolyModel::Part::getType() const {
    return m_type;
}

const MathStuff::Vector3<float>& PolyModel::Part::getOffset() const {
    return m_offset;
}

const std::string& PolyModel::Part::getMaterial() const {
    return m_material;
}

const std::vector<MathStuff::Vector3<float>>& PolyModel::Part::getTexCoords() const {
    return m_texCoords;
}

void PolyModel::Part::setTexCoords(const std::vector<MathStuff::Vector3<float>>& texCoords) {
    m_texCoords = texCoords;
}

namespace {

void triangulateOrEmpty(PolyModel::PLANE plane,
                        const std::vector<MathStuff::Vector3<float>>& outline,
                        std::vector<MathStuff::Vector3<float>>& out) {
    // Clearing first makes the result replace whatever out held, since triangulate appends to it;
    // out ends holding this outline's triangles alone, or nothing.
    out.clear();
    if (!triangulate(plane, outline, out)) {
        out.clear();
    }
}

} // namespace

PolyModel::OutlinePart::OutlinePart(const std::string& name, PLANE plane, PART_TYPE type,
                                    const MathStuff::Vector3<float>& offset,
                                    const std::string& material,
                                    const std::vector<MathStuff::Vector3<float>>& points)
    : Part(name, plane, type, offset, material), m_points(points) {}

const std::vector<MathStuff::Vector3<float>>& PolyModel::OutlinePart::getOutline() const {
    return m_points;
}

void PolyModel::OutlinePart::getPoints(std::vector<MathStuff::Vector3<float>>& out) const {
    // The kept points are triangulated as given on every call; a polyline takes the same path, so
    // it is filled as if closed.
    triangulateOrEmpty(getPlane(), m_points, out);
}

PolyModel::PolygonPart::PolygonPart(const std::string& name, PLANE plane,
                                    const MathStuff::Vector3<float>& offset,
                                    const std::string& material,
                                    const std::vector<MathStuff::Vector3<float>>& points)
    : OutlinePart(name, plane, POLYGON, offset, material, points) {}

PolyModel::PolylinePart::PolylinePart(const std::string& name, PLANE plane,
                                      const MathStuff::Vector3<float>& offset,
                                      const std::string& material,
                                      const std::vector<MathStuff::Vector3<float>>& points)
    : OutlinePart(name, plane, POLYLINE, offset, material, points) {}

PolyModel::CirclePart::CirclePart(const std::string& name, PLANE plane,
                                  const MathStuff::Vector3<float>& offset,
                                  const std::string& material, float radius, int numSegs,
                                  float segRatio)
    : Part(name, plane, CIRCLE, offset, material), m_radius(radius), m_numSegs(numSegs),
      m_segRatio(segRatio) {}

float PolyModel::CirclePart::getRadius() const {
    return m_radius;
}

int PolyModel::CirclePart::getNumSegs() const {
    return m_numSegs;
}

float PolyModel::CirclePart::getSegRatio() const {
    return m_segRatio;
}

void PolyModel::CirclePart::getOutline(std::vector<MathStuff::Vector3<float>>& out) const {
    out.clear();
    // A negative count gives no outline and so no triangles; a count above MAX_SEGS is cut down to
    // it.
    const int segs = std::clamp(m_numSegs, 0, MAX_SEGS);
    if (segs == 0) {
        return;
    }
    // A ratio of 0 or less means a full turn; more than a full turn would fold the outline
    // over itself, so that is a full turn too.
    const bool sector = m_segRatio > 0 && m_segRatio < 1;
    const float ratio = sector ? m_segRatio : 1.0f;
    // Example: 4 segments at ratio 0.25 give a step of 2π·0.25/4 = π/8; at ratio 1 the step is
    // π/2, placing points at 0, π/2, π and 3π/2.
    const float step = 2.0f * std::numbers::pi_v<float> * ratio / static_cast<float>(segs);

    // Angles rise, which is counter-clockwise in the coordinate pair the triangulator uses
    // for each plane: (x, y), (z, y) and (x, z).
    auto pointAt = [this](float angle) {
        const float c = m_radius * std::cos(angle);
        const float s = m_radius * std::sin(angle);
        switch (getPlane()) {
        case ZY:
            // In ZY the cosine goes to z and the sine to y, so the (z, y) pair reads (c, s) just
            // as (x, y) does in XY.
            return MathStuff::Vector3<float>(0, s, c);
        case XZ:
            return MathStuff::Vector3<float>(c, 0, s);
        case XY:
        default:
            return MathStuff::Vector3<float>(c, s, 0);
        }
    };

    if (sector) {
        // The centre closes the sector so that it is filled like a slice, not a chord.
        out.reserve(segs + 2);
        out.emplace_back(0, 0, 0);
        // The arc runs to k = segs inclusive so that it reaches the end angle: 4 segments at ratio
        // 0.25 give the centre plus 5 arc points from 0 to π/2, 6 points in all.
        for (int k = 0; k <= segs; ++k) {
            out.push_back(pointAt(static_cast<float>(k) * step));
        }
    } else {
        out.reserve(segs);
        // A full turn stops one step short of 2π, because that point would repeat the first and
        // the outline closes on its own.
        for (int k = 0; k < segs; ++k) {
            out.push_back(pointAt(static_cast<float>(k) * step));
        }
    }
}

void PolyModel::CirclePart::getPoints(std::vector<MathStuff::Vector3<float>>& out) const {
    std::vector<MathStuff::Vector3<float>> outline;
    // The outline is rebuilt on every call and triangulated in the part's own plane.
    getOutline(outline);
    triangulateOrEmpty(getPlane(), outline, out);
}

} // namespace ModelSys
