#pragma once

// Shared by the fuzz targets: a failed expectation stops the run where libFuzzer sees it, and
// file readers get their input through a scratch file.

#include "Render/I_VertexArray.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace FuzzSupport {

inline void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

inline void writeFile(const std::string& path, const void* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);
}

// Vertex data in plain memory (no GL context needed) that stops the run on any access outside
// its block, so a loader that miscounts its vertices is caught.
class BoundedArray : public Render::I_VertexArray {
public:
    explicit BoundedArray(int bytes) : m_data(static_cast<std::size_t>(bytes)) {}
    int getBufferSize() const override { return static_cast<int>(m_data.size()); }
    void defineVertexInfo(int, DataType) override {}
    void defineTextureInfo(int, DataType) override {}
    void defineColorInfo(int, DataType) override {}
    void setUseVertexInfoAsTextureInfo(bool) override {}
    void getVertices(float* vertices, int count, int offset) const override {
        getData(vertices, count * 12, offset);
    }
    void putVertices(const float* vertices, int count, int offset) override {
        putData(vertices, count * 12, offset);
    }
    void getData(void* dst, int bytes, int offset) const override {
        checkRange(bytes, offset);
        std::memcpy(dst, m_data.data() + offset, static_cast<std::size_t>(bytes));
    }
    void putData(const void* src, int bytes, int offset) override {
        checkRange(bytes, offset);
        std::memcpy(m_data.data() + offset, src, static_cast<std::size_t>(bytes));
    }
    void beginUsing() const override {}
    void endUsing() const override {}

private:
    void checkRange(int bytes, int offset) const {
        check(bytes >= 0 && offset >= 0 &&
              static_cast<std::size_t>(bytes) + static_cast<std::size_t>(offset) <= m_data.size());
    }

    std::vector<unsigned char> m_data;
};

} // namespace FuzzSupport
