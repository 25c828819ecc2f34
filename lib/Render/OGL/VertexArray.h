#pragma once

#include "Render/I_VertexArray.h"

#include <memory>

namespace OGL {

// Interleaved vertex data in client memory. The order of the define calls fixes the layout:
// each attribute is placed after the ones defined before it.
class VertexArray : public Render::I_VertexArray {
public:
    enum DataIndex : int { DI_TEXTURE = 0, DI_COLOR = 1, DI_VERTEX = 2 };

    // A negative size, or a block that cannot be allocated, leaves the array with size 0.
    explicit VertexArray(int bytes);
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;
    // Unbinds the array first if the render queue still has it bound.
    ~VertexArray() override;

    int getBufferSize() const override;
    // An unknown type ends the program with the fatal report.
    void defineVertexInfo(int components, DataType type) override;
    void defineTextureInfo(int components, DataType type) override;
    void defineColorInfo(int components, DataType type) override;
    void setUseVertexInfoAsTextureInfo(bool use) override;
    void getVertices(float* vertices, int count, int offset) const override;
    void putVertices(const float* vertices, int count, int offset) override;
    // A range that does not lie inside the block copies nothing.
    void getData(void* dst, int bytes, int offset) const override;
    void putData(const void* src, int bytes, int offset) override;
    // Binding first unbinds the array the render queue remembers; unbinding makes the queue
    // forget this one. Either way its next draw binds its array again.
    void beginUsing() const override;
    void endUsing() const override;

protected:
    struct DataInfo {
        int components = 0; // 0: the attribute is not used
        unsigned int glType = 0;
        int offset = 0; // bytes from the start of the block
    };

    void setDataInfo(DataIndex index, int components, DataType type);
    // Client address of the attribute, or its byte offset when there is no client block.
    const void* pointerOf(const DataInfo& info) const;
    bool rangeInside(long long bytes, long long offset) const;

    unsigned int m_target;
    unsigned int m_bufferId = 0;
    int m_bufferSize = 0;
    std::unique_ptr<unsigned char[]> m_data;
    int m_stride = 0;
    DataInfo m_dataInfo[3];
    bool m_useVertexInfoAsTextureInfo = false;
};

} // namespace OGL
