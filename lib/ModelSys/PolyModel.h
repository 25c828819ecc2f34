#pragma once

#include "MathStuff/Vector3.h"
#include "Util/NamedObject.h"

#include <string>
#include <vector>

namespace ModelSys {

// A flat model read from a poly model file: a named, ordered list of parts, each an outline
// in one coordinate plane that is turned into triangles on demand.
class PolyModel : public Util::NamedObject {
public:
    enum PLANE { XY = 0, ZY = 1, XZ = 2 };
    enum PART_TYPE { POLYGON = 0, CIRCLE = 1, POLYLINE = 2 };

    class Part;
    class OutlinePart;
    class PolygonPart;
    class PolylinePart;
    class CirclePart;

    explicit PolyModel(const std::string& name);
    ~PolyModel() override;
    PolyModel(const PolyModel&) = delete;
    PolyModel& operator=(const PolyModel&) = delete;

    // Takes ownership of part and appends it.
    void addPart(Part* part);
    const std::vector<Part*>& getParts() const;

private:
    std::vector<Part*> m_parts;
};

// One named part of a model. Its points are in the part's own coordinates: the offset is
// left for whoever places the part.
class PolyModel::Part : public Util::NamedObject {
public:
    Part(const std::string& name, PLANE plane, PART_TYPE type,
         const MathStuff::Vector3<float>& offset, const std::string& material);
    ~Part() override;

    PLANE getPlane() const;
    PART_TYPE getType() const;
    const MathStuff::Vector3<float>& getOffset() const;
    const std::string& getMaterial() const;
    // One point per outline point; x and y are u and v.
    const std::vector<MathStuff::Vector3<float>>& getTexCoords() const;
    void setTexCoords(const std::vector<MathStuff::Vector3<float>>& texCoords);

    // Replaces out with a triangle list, three points per triangle; empty when the outline
    // does not triangulate.
    virtual void getPoints(std::vector<MathStuff::Vector3<float>>& out) const = 0;

private:
    PLANE m_plane;
    PART_TYPE m_type;
    MathStuff::Vector3<float> m_offset;
    std::string m_material;
    std::vector<MathStuff::Vector3<float>> m_texCoords;
};

// A part given by the points of its outline, which it keeps as they came.
class PolyModel::OutlinePart : public PolyModel::Part {
public:
    const std::vector<MathStuff::Vector3<float>>& getOutline() const;
    void getPoints(std::vector<MathStuff::Vector3<float>>& out) const override;

protected:
    OutlinePart(const std::string& name, PLANE plane, PART_TYPE type,
                const MathStuff::Vector3<float>& offset, const std::string& material,
                const std::vector<MathStuff::Vector3<float>>& points);

private:
    std::vector<MathStuff::Vector3<float>> m_points;
};

// A closed outline, filled.
class PolyModel::PolygonPart : public PolyModel::OutlinePart {
public:
    PolygonPart(const std::string& name, PLANE plane, const MathStuff::Vector3<float>& offset,
                const std::string& material, const std::vector<MathStuff::Vector3<float>>& points);
};

// An open outline; it is filled as if its last point joined its first.
class PolyModel::PolylinePart : public PolyModel::OutlinePart {
public:
    PolylinePart(const std::string& name, PLANE plane, const MathStuff::Vector3<float>& offset,
                 const std::string& material, const std::vector<MathStuff::Vector3<float>>& points);
};

// A filled disc around the part's origin, or with segRatio below 1 a filled sector of it
// that starts at angle 0 and turns counter-clockwise in the plane's coordinate pair.
class PolyModel::CirclePart : public PolyModel::Part {
public:
    // More segments than this add nothing visible but cost a lot to triangulate.
    static constexpr int MAX_SEGS = 1024;

    CirclePart(const std::string& name, PLANE plane, const MathStuff::Vector3<float>& offset,
               const std::string& material, float radius, int numSegs, float segRatio);

    float getRadius() const;
    int getNumSegs() const;
    float getSegRatio() const;
    // The outline that getPoints triangulates: counter-clockwise, with the centre first
    // when it is a sector.
    void getOutline(std::vector<MathStuff::Vector3<float>>& out) const;
    void getPoints(std::vector<MathStuff::Vector3<float>>& out) const override;

private:
    float m_radius;
    int m_numSegs;
    float m_segRatio;
};

} // namespace ModelSys
