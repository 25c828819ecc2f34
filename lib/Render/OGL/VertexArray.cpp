/*
 * Implements a vertex array in client memory. It holds a byte block and a table of three attribute
 * layouts (vertex, texture, colour) that share one stride. beginUsing sets the matching client
 * states and pointers, and endUsing clears them. Each bind, unbind and destruction reports to the
 * render queue's record of the bound array, so a later draw never calls into an array that was
 * destroyed. Reads and writes outside the block are dropped without a report.
 */
#include "Render/OGL/VertexArray.h"

#include "MatSys/OGL/GLErrors.h"
#include "Render/OGL/RenderQueue.h"
#include "Util/Fatal.h"

#include <GL/glew.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>

namespace OGL {

namespace {

// Bytes per component, and 0 for a type not listed, so an unknown type adds nothing to the stride.
int sizeOfGLType(unsigned int glType) {
    switch (glType) {
    case GL_BYTE:
    case GL_UNSIGNED_BYTE:
        return 1;
    case GL_SHORT:
    case GL_UNSIGNED_SHORT:
        return 2;
    case GL_INT:
    case GL_UNSIGNED_INT:
    case GL_FLOAT:
        return 4;
    case GL_DOUBLE:
        return 8;
    default:
        return 0;
    }
}

// Without buffer objects there is nothing to unbind, and no entry point to do it with.
void bindBuffer(unsigned int target, unsigned int id) {
    if (GLEW_ARB_vertex_buffer_object) {
        glBindBufferARB(target, id);
    }
}

} // namespace

VertexArray::VertexArray(int bytes) : m_target(GL_ARRAY_BUFFER_ARB) {
    if (bytes > 0) {
        // With nothrow a failed allocation gives null instead of throwing, and m_bufferSize is set
        // only once the block exists.
        m_data.reset(new (std::nothrow) unsigned char[bytes]);
        if (m_data) {
            m_bufferSize = bytes;
        }
    }
}

VertexArray::~VertexArray() {
    // If the queue last bound this array, it is unbound before the memory goes.
    Render::OGL::RenderQueue::releaseVertexArray(this);
}

int VertexArray::getBufferSize() const {
    return m_bufferSize;
}

void VertexArray::defineVertexInfo(int components, DataType type) {
    setDataInfo(DI_VERTEX, components, type);
}

void VertexArray::defineTextureInfo(int components, DataType type) {
    setDataInfo(DI_TEXTURE, components, type);
}

void VertexArray::defineColorInfo(int components, DataType type) {
    setDataInfo(DI_COLOR, components, type);
}

void VertexArray::setUseVertexInfoAsTextureInfo(bool use) {
    m_useVertexInfoAsTextureInfo = use;
}

void VertexArray::setDataInfo(DataIndex index, int components, DataType type) {
    unsigned int glType = 0;
    switch (type) {
    case DT_FLOAT:
        glType = GL_FLOAT;
        break;
    case DT_BYTE:
        glType = GL_BYTE;
        break;
    case DT_SHORT:
        glType = GL_SHORT;
        break;
    default:
        FATAL_ABORT("UNKNOWN VertexArrayDataType " + std::to_string(static_cast<int>(type)));
    }
    // A new attribute starts at the current stride, right after the ones already defined. For
    // example, 3 floats for vertices give offset 0 and stride 12; 2 floats for texture then get
    // offset 12, and the stride becomes 20.
    m_dataInfo[index] = DataInfo{components, glType, m_stride};

    // The stride is summed again over every defined attribute, not only the one just set.
    m_stride = 0;
    for (const DataInfo& info : m_dataInfo) {
        if (info.components != 0) {
            m_stride += info.components * sizeOfGLType(info.glType);
        }
    }
}

const void* VertexArray::pointerOf(const DataInfo& info) const {
    if (m_data) {
        return m_data.get() + info.offset;
    }
    // Without client memory, the offset itself is passed as the pointer, which GL reads as an
    // offset into the bound buffer object.
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(info.offset));
}

// The sum is taken in long long, so a large offset plus the size cannot wrap.
bool VertexArray::rangeInside(long long bytes, long long offset) const {
    return bytes >= 0 && offset >= 0 && offset + bytes <= m_bufferSize;
}

void VertexArray::getVertices(float* vertices, int count, int offset) const {
    // 12 bytes per vertex, three floats: 4 vertices at offset 24 cover bytes 24 to 72.
    const long long bytes = 12LL * count;
    if (rangeInside(bytes, offset)) {
        getData(vertices, static_cast<int>(bytes), offset);
    }
}

void VertexArray::putVertices(const float* vertices, int count, int offset) {
    const long long bytes = 12LL * count;
    if (rangeInside(bytes, offset)) {
        putData(vertices, static_cast<int>(bytes), offset);
    }
}

void VertexArray::getData(void* dst, int bytes, int offset) const {
    // Zero bytes or a range outside the block copies nothing and reports nothing.
    if (bytes > 0 && rangeInside(bytes, offset)) {
        std::memcpy(dst, m_data.get() + offset, bytes);
    }
}

void VertexArray::putData(const void* src, int bytes, int offset) {
    if (bytes > 0 && rangeInside(bytes, offset)) {
        std::memcpy(m_data.get() + offset, src, bytes);
    }
}

void VertexArray::beginUsing() const {
    // Whoever binds an array, the render queue included, replaces the pointers of the one it
    // remembers: that one lets go first, and the queue binds it again when it draws it next.
    Render::OGL::RenderQueue::releaseBoundVertexArray();
    // Buffer 0 for client memory, so a buffer object left bound cannot turn our client
    // addresses into offsets.
    bindBuffer(m_target, m_bufferId);

    const DataInfo& texture = m_dataInfo[DI_TEXTURE];
    if (texture.components != 0) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(texture.components, texture.glType, m_stride, pointerOf(texture));
    }
    const DataInfo& color = m_dataInfo[DI_COLOR];
    if (color.components != 0) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(color.components, color.glType, m_stride, pointerOf(color));
    }
    const DataInfo& vertex = m_dataInfo[DI_VERTEX];
    if (vertex.components != 0) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(vertex.components, vertex.glType, m_stride, pointerOf(vertex));
    }
    // Set after the texture pointer, so when both apply, the vertex positions replace it as
    // texture coordinates.
    if (m_useVertexInfoAsTextureInfo) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(vertex.components, vertex.glType, m_stride, pointerOf(vertex));
    }
    // Errors from setting the pointers are cleared here rather than left for the next error check.
    MatSys::OGL::discardGLErrors("after binding a vertex array");
}

void VertexArray::endUsing() const {
    // Each client state is disabled only if this layout enabled it, mirroring the checks in
    // beginUsing.
    if (m_dataInfo[DI_TEXTURE].components != 0) {
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    if (m_dataInfo[DI_COLOR].components != 0) {
        glDisableClientState(GL_COLOR_ARRAY);
    }
    if (m_dataInfo[DI_VERTEX].components != 0) {
        glDisableClientState(GL_VERTEX_ARRAY);
    }
    if (m_useVertexInfoAsTextureInfo) {
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    bindBuffer(m_target, 0);
    // The buffer is unbound first, and then the queue drops its record, so its next draw of this
    // array binds it again.
    Render::OGL::RenderQueue::forgetVertexArray(this);
}

} // namespace OGL
