/*
 * Keeps the vertex data in a byte vector sized once at construction. Vertex and raw reads and
 * writes all pass through one range check, which aborts the program on any range that does not
 * fit.
 */
#include "Render/MemoryVertexArray.h"

#include "Util/Fatal.h"

#include <cstring>
#include <string>

namespace Render {

namespace {

// With 4-byte floats this is 12 bytes per vertex, so a count of 10 copies 120 bytes.
constexpr int VERTEX_BYTES = 3 * static_cast<int>(sizeof(float));

} // namespace

MemoryVertexArray::MemoryVertexArray(int bytes) : m_data(static_cast<std::size_t>(bytes)) {}

int MemoryVertexArray::getBufferSize() const {
    return static_cast<int>(m_data.size());
}

void MemoryVertexArray::getVertices(float* vertices, int count, int offset) const {
    getData(vertices, count * VERTEX_BYTES, offset);
}

void MemoryVertexArray::putVertices(const float* vertices, int count, int offset) {
    putData(vertices, count * VERTEX_BYTES, offset);
}

void MemoryVertexArray::getData(void* dst, int bytes, int offset) const {
    checkRange(bytes, offset);
    std::memcpy(dst, m_data.data() + offset, static_cast<std::size_t>(bytes));
}

void MemoryVertexArray::putData(const void* src, int bytes, int offset) {
    checkRange(bytes, offset);
    std::memcpy(m_data.data() + offset, src, static_cast<std::size_t>(bytes));
}

void MemoryVertexArray::checkRange(int bytes, int offset) const {
    // The sum is taken in size_t, so a large offset cannot wrap the way an int sum could. For
    // example, 8 bytes at offset 60 in a 64-byte array reach 68, which is past 64, and the program
    // aborts.
    if (bytes < 0 || offset < 0 ||
        static_cast<std::size_t>(bytes) + static_cast<std::size_t>(offset) > m_data.size()) {
        FATAL_ABORT(std::to_string(bytes) + " bytes at " + std::to_string(offset) +
                    " are outside a vertex array of " + std::to_string(m_data.size()));
    }
}

} // namespace Render
