#pragma once

namespace Render {

// One block of interleaved vertex data, in client memory or in a GL buffer object.
class I_VertexArray {
public:
    enum DataType : int { DT_FLOAT = 1, DT_BYTE = 2, DT_SHORT = 3 };

    virtual ~I_VertexArray() = default;

    virtual int getBufferSize() const = 0;
    virtual void defineVertexInfo(int components, DataType type) = 0;
    virtual void defineTextureInfo(int components, DataType type) = 0;
    virtual void defineColorInfo(int components, DataType type) = 0;
    virtual void setUseVertexInfoAsTextureInfo(bool use) = 0;
    // Three floats per vertex; offsets are in bytes.
    virtual void getVertices(float* vertices, int count, int offset) const = 0;
    virtual void putVertices(const float* vertices, int count, int offset) = 0;
    virtual void getData(void* dst, int bytes, int offset) const = 0;
    virtual void putData(const void* src, int bytes, int offset) = 0;
    virtual void beginUsing() const = 0;
    virtual void endUsing() const = 0;
};

} // namespace Render
