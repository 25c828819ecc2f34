#pragma once

#include "Render/OGL/VertexArray.h"

namespace OGL {

// Interleaved vertex data in a GL buffer object. Attribute pointers are byte offsets into the
// buffer. A buffer that cannot be made reports size 0, so the caller can fall back to a
// client-memory array.
class VertexBufferObject : public VertexArray {
public:
    // access is the map access of the creation probe: GL_WRITE_ONLY or GL_READ_WRITE.
    VertexBufferObject(int bytes, unsigned int access);
    VertexBufferObject(int bytes, unsigned int target, unsigned int access);
    ~VertexBufferObject() override;

    // Read and write the buffer currently bound to the target: call beginUsing() first.
    void getData(void* dst, int bytes, int offset) const override;
    void putData(const void* src, int bytes, int offset) override;

    virtual void constructVBO(unsigned int access);

    static bool VBOsSupported();
};

} // namespace OGL
