/*
 * Checks the OGL vertex arrays, the client-memory VertexArray and the buffer-backed
 * VertexBufferObject, through the Render::I_VertexArray interface. The define calls fix an
 * interleaved layout that beginUsing hands to GL; tests read it back from client-array state with
 * glGetIntegerv and glGetPointerv, where a bound buffer object turns pointers into byte offsets.
 * Other tests copy data in and out with put and get, require out-of-range copies to do nothing,
 * check sizes of empty or impossible blocks and behaviour without the buffer-object extension. An
 * unknown data type must abort.
 */
#include "Render/OGL/VertexArray.h"
#include "Render/OGL/VertexBufferObject.h"

#include "support/GLWindow.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using DT = Render::I_VertexArray::DataType;

// -1 marks a query GL did not answer.
GLint glInt(GLenum what) {
    GLint value = -1;
    glGetIntegerv(what, &value);
    return value;
}

// Byte offset of a client-array pointer while a buffer object is bound.
std::intptr_t glOffset(GLenum what) {
    void* p = nullptr;
    glGetPointerv(what, &p);
    return reinterpret_cast<std::intptr_t>(p);
}

// The five GL query names for one client array, so one helper checks texture, colour and vertex
// alike.
struct Attribute {
    GLenum array, size, type, stride, pointer;
};
const Attribute TEXTURE{GL_TEXTURE_COORD_ARRAY, GL_TEXTURE_COORD_ARRAY_SIZE,
                        GL_TEXTURE_COORD_ARRAY_TYPE, GL_TEXTURE_COORD_ARRAY_STRIDE,
                        GL_TEXTURE_COORD_ARRAY_POINTER};
const Attribute COLOR{GL_COLOR_ARRAY, GL_COLOR_ARRAY_SIZE, GL_COLOR_ARRAY_TYPE,
                      GL_COLOR_ARRAY_STRIDE, GL_COLOR_ARRAY_POINTER};
const Attribute VERTEX{GL_VERTEX_ARRAY, GL_VERTEX_ARRAY_SIZE, GL_VERTEX_ARRAY_TYPE,
                       GL_VERTEX_ARRAY_STRIDE, GL_VERTEX_ARRAY_POINTER};

// What GL reports for one client array; components 0 means the array is off.
struct Expected {
    int components;
    GLenum type;
    int offset;
};

// ASSERT_EQ returns only from this helper; a disabled array stops after the enabled check.
void expectAttribute(const Attribute& a, const Expected& e, int stride) {
    ASSERT_EQ(glIsEnabled(a.array), e.components != 0 ? GL_TRUE : GL_FALSE);
    if (e.components == 0) {
        return;
    }
    EXPECT_EQ(glInt(a.size), e.components);
    EXPECT_EQ(glInt(a.type), static_cast<GLint>(e.type));
    // Every enabled array shares the one interleaved stride.
    EXPECT_EQ(glInt(a.stride), stride);
    EXPECT_EQ(glOffset(a.pointer), e.offset);
}

TEST(VertexArray, DefineOrderFixesTheInterleavedLayout) {
    struct Case {
        const char* name;
        std::function<void(Render::I_VertexArray&)> define;
        int stride;
        Expected texture, color, vertex;
    };
    // Stride is the sum of attribute sizes and each offset the running total in define order: 3
    // floats (12) then 2 floats (8) give stride 20 with texture at 12; 3 shorts (6) plus 2 shorts
    // (4) give 10; in the last case 3 colour bytes sit at 0, two floats at 3 for a stride of 11,
    // and the texture reuses the vertex offset.
    const Case cases[] = {
        {"loader layout: vertex then texture",
         [](auto& va) {
             va.defineVertexInfo(3, DT::DT_FLOAT);
             va.defineTextureInfo(2, DT::DT_FLOAT);
         },
         20,
         {2, GL_FLOAT, 12},
         {0, 0, 0},
         {3, GL_FLOAT, 0}},
        {"texture first sits at offset 0",
         [](auto& va) {
             va.defineTextureInfo(2, DT::DT_FLOAT);
             va.defineVertexInfo(3, DT::DT_FLOAT);
         },
         20,
         {2, GL_FLOAT, 0},
         {0, 0, 0},
         {3, GL_FLOAT, 8}},
        {"four byte colours add four bytes",
         [](auto& va) {
             va.defineVertexInfo(3, DT::DT_FLOAT);
             va.defineColorInfo(4, DT::DT_BYTE);
         },
         16,
         {0, 0, 0},
         {4, GL_BYTE, 12},
         {3, GL_FLOAT, 0}},
        {"shorts",
         [](auto& va) {
             va.defineVertexInfo(3, DT::DT_SHORT);
             va.defineTextureInfo(2, DT::DT_SHORT);
         },
         10,
         {2, GL_SHORT, 6},
         {0, 0, 0},
         {3, GL_SHORT, 0}},
        {"vertices double as texture coordinates",
         [](auto& va) {
             va.defineColorInfo(3, DT::DT_BYTE);
             va.defineVertexInfo(2, DT::DT_FLOAT);
             va.setUseVertexInfoAsTextureInfo(true);
         },
         11,
         {2, GL_FLOAT, 3},
         {3, GL_BYTE, 0},
         {2, GL_FLOAT, 3}},
    };

    TestSupport::GLWindow window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A buffer object makes the attribute pointers plain byte offsets.
        OGL::VertexBufferObject vbo(64, GL_READ_WRITE);
        // A fresh 64-byte buffer per case, larger than any stride here.
        ASSERT_EQ(vbo.getBufferSize(), 64);
        // The layout is defined before beginUsing, which is when it reaches GL.
        c.define(vbo);
        vbo.beginUsing();
        EXPECT_NE(glInt(GL_ARRAY_BUFFER_BINDING), 0);
        expectAttribute(TEXTURE, c.texture, c.stride);
        expectAttribute(COLOR, c.color, c.stride);
        expectAttribute(VERTEX, c.vertex, c.stride);

        // endUsing must unbind the buffer and switch off all three arrays.
        vbo.endUsing();
        EXPECT_EQ(glInt(GL_ARRAY_BUFFER_BINDING), 0);
        for (GLenum array : {GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY, GL_VERTEX_ARRAY}) {
            EXPECT_FALSE(glIsEnabled(array));
        }
    }
}

TEST(VertexArray, ClientArrayPointsGLAtItsOwnBlock) {
    TestSupport::GLWindow window;
    // 40 bytes are two records of 20 bytes: two texture floats, then three vertex floats.
    OGL::VertexArray va(40);
    va.defineTextureInfo(2, DT::DT_FLOAT);
    va.defineVertexInfo(3, DT::DT_FLOAT);
    const float texVertex[] = {0.25f, 0.75f, 1.0f, 2.0f, 3.0f};
    // Fills the second record, bytes 20 to 39.
    va.putData(texVertex, sizeof(texVertex), 20);

    // A buffer object left bound by someone else must not turn our addresses into offsets.
    GLuint other = 0;
    glGenBuffers(1, &other);
    glBindBuffer(GL_ARRAY_BUFFER, other);
    // beginUsing must unbind the foreign buffer, which the zero binding below confirms.
    va.beginUsing();
    EXPECT_EQ(glInt(GL_ARRAY_BUFFER_BINDING), 0);

    void* vertexPointer = nullptr;
    void* texturePointer = nullptr;
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &vertexPointer);
    glGetPointerv(GL_TEXTURE_COORD_ARRAY_POINTER, &texturePointer);
    // Five floats make one 20-byte record, so +5 lands in the record just written; the vertex
    // pointer already sits 8 bytes in, so [0] is 1.0 and [2] is 3.0, and texture [1] is 0.75.
    const float* firstVertex = static_cast<const float*>(vertexPointer) + 5;
    EXPECT_EQ(firstVertex[0], 1.0f);
    EXPECT_EQ(firstVertex[2], 3.0f);
    EXPECT_EQ((static_cast<const float*>(texturePointer) + 5)[1], 0.75f);
    va.endUsing();
    glDeleteBuffers(1, &other);
}

TEST(VertexArray, UnknownDataTypeIsFatal) {
    // The test expects both 0 and 4 to be rejected, with the value at the end of the abort
    // message.
    for (int type : {0, 4}) {
        OGL::VertexArray va(12);
        EXPECT_DEATH(va.defineColorInfo(4, static_cast<DT>(type)),
                     "ABORT: Func:.*\nABORT: UNKNOWN VertexArrayDataType " + std::to_string(type));
    }
}

// Client arrays and buffer objects behind one interface, as the loaders see them.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<Render::I_VertexArray>(int)> make;
};

// Each factory takes a byte size; the element buffer also names its GL target.
const Kind KINDS[] = {
    {"client array", [](int n) { return std::make_unique<OGL::VertexArray>(n); }},
    {"buffer object",
     [](int n) { return std::make_unique<OGL::VertexBufferObject>(n, GL_WRITE_ONLY); }},
    {"element buffer object",
     [](int n) {
         return std::make_unique<OGL::VertexBufferObject>(n, GL_ELEMENT_ARRAY_BUFFER,
                                                          GL_READ_WRITE);
     }},
};

TEST(VertexArray, DataRoundTripsAndStaysInsideTheBlock) {
    TestSupport::GLWindow window;
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        // 48 bytes hold six floats in the upper half and three bytes at the start.
        auto va = kind.make(48);
        ASSERT_EQ(va->getBufferSize(), 48);
        va->beginUsing(); // buffer objects read and write whatever is bound

        const float vertices[] = {1, 2, 3, 4, 5, 6};
        // Two vertices of three floats from byte 24 end exactly at 48.
        va->putVertices(vertices, 2, 24);
        const unsigned char bytes[] = {7, 8, 9};
        va->putData(bytes, 3, 0);

        float gotVertices[6] = {};
        va->getVertices(gotVertices, 2, 24);
        EXPECT_EQ(std::vector<float>(gotVertices, gotVertices + 6),
                  std::vector<float>(vertices, vertices + 6));
        unsigned char gotBytes[3] = {};
        va->getData(gotBytes, 3, 0);
        EXPECT_EQ(std::vector<unsigned char>(gotBytes, gotBytes + 3),
                  std::vector<unsigned char>(bytes, bytes + 3));

        // Ranges that leave the block copy nothing either way.
        const float junk[6] = {-1, -1, -1, -1, -1, -1};
        // 36 + 24 = 60 passes 48, then a negative offset, a negative size, and a vertex count
        // whose 12-byte-per-vertex size is beyond the range of int.
        va->putVertices(junk, 2, 36);
        va->putData(junk, 4, -4);
        va->putData(junk, -4, 0);
        va->putVertices(junk, 0x20000000, 0);
        float untouched[6] = {42, 42, 42, 42, 42, 42};
        // 40 + 12 and 44 + 8 both reach 52, past 48, so untouched keeps its 42.
        va->getVertices(untouched, 1, 40);
        va->getData(untouched, 8, 44);
        EXPECT_EQ(untouched[0], 42);
        // The earlier data must survive all the refused writes.
        va->getVertices(gotVertices, 2, 24);
        EXPECT_EQ(gotVertices[5], 6.0f);
        va->getData(gotBytes, 3, 0);
        EXPECT_EQ(gotBytes[0], 7);
        va->endUsing();
    }
}

TEST(VertexArray, SizesOfEmptyAndImpossibleBlocks) {
    TestSupport::GLWindow window;
    // The extension is present here, yet zero and negative requests must still report size 0 for
    // every kind.
    EXPECT_TRUE(OGL::VertexBufferObject::VBOsSupported());
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(kind.make(0)->getBufferSize(), 0);
        EXPECT_EQ(kind.make(-8)->getBufferSize(), 0);
    }
}

TEST(VertexBufferObject, DeletesItsBuffer) {
    TestSupport::GLWindow window;
    GLint name = 0;
    {
        OGL::VertexBufferObject vbo(16, GL_WRITE_ONLY);
        vbo.beginUsing();
        // The buffer's name is only visible as the binding while it is in use.
        name = glInt(GL_ARRAY_BUFFER_BINDING);
        vbo.endUsing();
        ASSERT_NE(name, 0);
        EXPECT_TRUE(glIsBuffer(name));
    }
    // Leaving the scope ran the destructor, which deleted the GL buffer.
    EXPECT_FALSE(glIsBuffer(name));
}

TEST(VertexBufferObject, WithoutTheExtensionReportsSizeZero) {
    // Set before the window, because Mesa reads it when the context is made.
    ASSERT_EQ(setenv("MESA_EXTENSION_OVERRIDE", "-GL_ARB_vertex_buffer_object", 1), 0);
    TestSupport::GLWindow window;
    EXPECT_FALSE(OGL::VertexBufferObject::VBOsSupported());
    // Without the extension a buffer object reports size 0 rather than failing.
    EXPECT_EQ(OGL::VertexBufferObject(64, GL_WRITE_ONLY).getBufferSize(), 0);

    // The client-memory fallback still works without any buffer entry points.
    OGL::VertexArray va(12);
    va.defineVertexInfo(3, DT::DT_FLOAT);
    va.beginUsing();
    // The client array still enables GL's vertex array and disables it again on endUsing.
    EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
    va.endUsing();
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
}

} // namespace
