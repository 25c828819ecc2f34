#pragma once

namespace Render {

class I_VertexArray;

class I_CreateVertexArray {
public:
    virtual ~I_CreateVertexArray() = default;

    // A new vertex array of the size, owned by the caller, or null.
    virtual I_VertexArray* createVertexArray(int bytes, bool writeOnly) = 0;
};

} // namespace Render
