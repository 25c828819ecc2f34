#pragma once

namespace Render {

class I_VertexArray;

// A run of triangles in a vertex array: what a render queue draws. The libraries above this one
// give their meshes this face, so the queue needs nothing of theirs.
class I_DrawRange {
public:
    virtual ~I_DrawRange() = default;

    virtual I_VertexArray* getVertexArray() const = 0;
    // The first vertex and the number of vertices, three per triangle.
    virtual int getFirst() const = 0;
    virtual int getSize() const = 0;
};

} // namespace Render
