#pragma once

#include "Render/I_DrawRange.h"

namespace MatSys {
class Material;
}

namespace ModelSys {

// A run of triangles in a vertex array, with the material it is drawn with by default.
class Mesh : public Render::I_DrawRange {
public:
    // size is a number of vertices, three per triangle. Neither the array nor the material is
    // owned.
    Mesh(Render::I_VertexArray* vertexArray, int first, int size, MatSys::Material* material);
    ~Mesh() override;

    Render::I_VertexArray* getVertexArray() const override;
    int getFirst() const override;
    int getSize() const override;
    virtual MatSys::Material* getMaterial() const;

private:
    Render::I_VertexArray* m_vertexArray;
    int m_first;
    int m_size;
    MatSys::Material* m_material;
};

} // namespace ModelSys
