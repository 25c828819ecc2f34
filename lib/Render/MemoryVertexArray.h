#pragma once

#include "Render/I_VertexArray.h"

#include <vector>

namespace Render {

// Vertex data in plain memory, for building models where no GL context is (checking a game's
// files, fuzzing the model readers). A read or write outside its block is a fault of the
// loader that asked for it and stops the program with the fatal report.
class MemoryVertexArray final : public I_VertexArray {
public:
    explicit MemoryVertexArray(int bytes);

    int getBufferSize() const override;
    void defineVertexInfo(int, DataType) override {}
    void defineTextureInfo(int, DataType) override {}
    void defineColorInfo(int, DataType) override {}
    void setUseVertexInfoAsTextureInfo(bool) override {}
    void getVertices(float* vertices, int count, int offset) const override;
    void putVertices(const float* vertices, int count, int offset) override;
    void getData(void* dst, int bytes, int offset) const override;
    void putData(const void* src, int bytes, int offset) override;
    void beginUsing() const override {}
    void endUsing() const override {}

private:
    void checkRange(int bytes, int offset) const;

    std::vector<unsigned char> m_data;
};

} // namespace Render
