/*
 * Checks that the OGL RenderQueue draws meshes where an orientation and offset place them, in a
 * 64x64 orthographic window that is read back pixel by pixel. Vertex data is built through the
 * I_VertexArray interface, filled between beginUsing and endUsing, and wrapped in a ModelSys::Mesh
 * with a first vertex and a count. queue.add draws at once, so each test reads pixels straight
 * after it. The queue remembers one bound array shared by all queues; a logging array shows when
 * that array is begun and ended, and releaseVertexArray, called from array destructors, has to
 * drop it before it is deleted.
 */
#include "Render/OGL/RenderQueue.h"

#include "ModelSys/Mesh.h"
#include "Render/OGL/VertexArray.h"
#include "Render/OGL/VertexBufferObject.h"

#include "support/GLWindow.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Pixel = std::vector<unsigned char>;
using Log = std::vector<std::string>;
using MathStuff::Orientation;
using MathStuff::Vector3;

// RED matches the current colour Screen sets, which is the colour of every mesh here, as no array
// defines colours.
const Pixel BLACK{0, 0, 0, 255};
const Pixel RED{255, 0, 0, 255};

// -1 marks a query GL did not answer.
GLint glInt(GLenum what) {
    GLint value = -1;
    glGetIntegerv(what, &value);
    return value;
}

// A 64x64 window with one unit per pixel, origin at the lower left, cleared to black.
struct Screen {
    // The window member is built before this body runs, so these GL calls come after it is set up;
    // glOrtho maps x and y 0..64 onto the 64 pixels, and the wide z range keeps meshes at z 0
    // inside the clip volume.
    Screen() {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 64, 0, 64, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(1, 0, 0);
    }
    TestSupport::GLWindow window{64, 64};
};

// Two counter-clockwise triangles covering the square (x0, y0)-(x0 + side, y0 + side).
std::vector<float> square(float x0, float y0, float side) {
    // For example square(20, 0, 8) gives 18 floats: (20,0)-(28,0)-(28,8) and (20,0)-(28,8)-(20,8).
    const float x1 = x0 + side, y1 = y0 + side;
    return {x0, y0, 0, x1, y0, 0, x1, y1, 0, x0, y0, 0, x1, y1, 0, x0, y1, 0};
}

template <typename Array>
std::unique_ptr<Array> arrayOf(const std::vector<float>& vertices) {
    // Three floats a vertex give the vertex count, and 12 bytes a vertex the block size, e.g. one
    // square is 6 vertices and 72 bytes.
    const int count = static_cast<int>(vertices.size() / 3);
    std::unique_ptr<Array> va;
    // Only VertexBufferObject takes an access mode; write-only suffices because the data is only
    // written here.
    if constexpr (std::is_same_v<Array, OGL::VertexBufferObject>) {
        va = std::make_unique<Array>(12 * count, GL_WRITE_ONLY);
    } else {
        va = std::make_unique<Array>(12 * count);
    }
    va->defineVertexInfo(3, Render::I_VertexArray::DT_FLOAT);
    // The write happens inside the begin/end pair because a buffer object writes into whatever is
    // bound.
    va->beginUsing();
    va->putVertices(vertices.data(), count, 0);
    va->endUsing();
    return va;
}

TEST(RenderQueue, DrawsTheMeshWhereTheOrientationAndOffsetPutIt) {
    struct Case {
        const char* name;
        Vector3<float> position, direction, up, scale, offset;
        int insideX, insideY, outsideX, outsideY;
    };
    // The mesh is the square (0,0)-(8,8); the offset acts in the scaled local frame.
    const Vector3<float> Z{0, 0, 1}, Y{0, 1, 0}, ONE{1, 1, 1}, NONE{0, 0, 0};
    // In "scaled then offset" local x 0..8 plus the offset 5 is 5..13, scaled by 2 to 10..26 and
    // moved by 10 to 20..36, so x 35 is inside and 18 outside; in "turned round" 0..8 plus 2 is
    // 2..10, flipped to -10..-2 and moved by 40 to 30..38, so 33 is inside and 41 outside.
    const Case cases[] = {
        {"as it is", NONE, Z, Y, ONE, NONE, 4, 4, 12, 4},
        {"moved", {20, 30, 0}, Z, Y, ONE, NONE, 24, 34, 4, 4},
        {"scaled then offset", {10, 0, 0}, Z, Y, {2, 2, 1}, {5, 0, 0}, 35, 4, 18, 4},
        // Facing -z turns the local x axis to -x.
        {"turned round", {40, 10, 0}, {0, 0, -1}, Y, ONE, {2, 0, 0}, 33, 14, 41, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        auto va = arrayOf<OGL::VertexArray>(square(0, 0, 8));
        // From vertex 0 with 6 vertices: the whole square.
        ModelSys::Mesh mesh(va.get(), 0, 6, nullptr);
        Orientation<float> o;
        o.position = c.position;
        o.direction = c.direction;
        o.up = c.up;
        o.scale = c.scale;
        // A fresh queue per case; add draws immediately, so the pixel checks follow with no flush.
        Render::OGL::RenderQueue queue;
        queue.add(o, c.offset, &mesh, nullptr);
        EXPECT_EQ(screen.window.pixel(c.insideX, c.insideY), RED);
        EXPECT_EQ(screen.window.pixel(c.outsideX, c.outsideY), BLACK);
    }
}

TEST(RenderQueue, DrawsFromTheMeshFirstVertexAndRestoresTheModelview) {
    Screen screen;
    std::vector<float> twoSquares = square(0, 0, 8);
    const std::vector<float> second = square(20, 0, 8);
    twoSquares.insert(twoSquares.end(), second.begin(), second.end());
    auto vbo = arrayOf<OGL::VertexBufferObject>(twoSquares);
    // 12 vertices of 12 bytes each give 144.
    ASSERT_EQ(vbo->getBufferSize(), 12 * 12);
    // First vertex 6 with a count of 6 selects only the second square, at x 20..28.
    ModelSys::Mesh mesh(vbo.get(), 6, 6, nullptr);

    // Left in projection mode, as a projection change leaves it.
    glMatrixMode(GL_PROJECTION);
    Orientation<float> o;
    o.position = {0, 10, 0};
    Render::OGL::RenderQueue queue;
    // This overload takes no offset; the position alone lifts the square to y 10..18, so (24,14)
    // is red and the skipped first square's (4,14) stays black.
    queue.add(o, &mesh, nullptr);

    EXPECT_EQ(screen.window.pixel(24, 14), RED);
    EXPECT_EQ(screen.window.pixel(4, 14), BLACK);
    float modelview[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    // Element 13 of the column-major modelview is its y translation, so zero shows the 10-unit
    // move was undone even though projection mode was current when add ran.
    EXPECT_EQ(modelview[13], 0.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(RenderQueue, MissingMeshOrArrayDrawsNothing) {
    Screen screen;
    Render::OGL::RenderQueue queue;
    ModelSys::Mesh noArray(nullptr, 0, 6, nullptr);
    // Neither a null mesh nor a mesh without an array may crash or draw anything.
    queue.add(Orientation<float>(), nullptr, nullptr);
    queue.add(Orientation<float>(), &noArray, nullptr);
    EXPECT_EQ(screen.window.pixel(4, 4), BLACK);
}

// Logs its begin and end calls; forgets itself from the queue's cache like the real arrays.
class LoggingArray : public Render::I_VertexArray {
public:
    // Holds a reference to the test's log, so the log must outlive the array.
    LoggingArray(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}
    // Hands this array to the static releaseVertexArray before it is gone, so the queue's shared
    // record of the bound array never refers to a deleted object.
    ~LoggingArray() override { Render::OGL::RenderQueue::releaseVertexArray(this); }

    // All but begin and end are no-ops; the meshes using this class have zero vertices, so no data
    // is read.
    int getBufferSize() const override { return 0; }
    void defineVertexInfo(int, DataType) override {}
    void defineTextureInfo(int, DataType) override {}
    void defineColorInfo(int, DataType) override {}
    void setUseVertexInfoAsTextureInfo(bool) override {}
    void getVertices(float*, int, int) const override {}
    void putVertices(const float*, int, int) override {}
    void getData(void*, int, int) const override {}
    void putData(const void*, int, int) override {}
    // These const methods can still log because m_log is a reference.
    void beginUsing() const override { m_log.push_back(m_name + ".begin"); }
    void endUsing() const override { m_log.push_back(m_name + ".end"); }

private:
    std::string m_name;
    Log& m_log;
};

TEST(RenderQueue, MeshesOfOneArrayBindItOnceForAllQueues) {
    TestSupport::GLWindow window;
    Log log;
    LoggingArray a("a", log), b("b", log);
    // Zero-vertex meshes draw nothing, so only binding is observed.
    ModelSys::Mesh a1(&a, 0, 0, nullptr), a2(&a, 0, 0, nullptr), b1(&b, 0, 0, nullptr);
    Render::OGL::RenderQueue queue, otherQueue;
    const Orientation<float> o;

    queue.add(o, &a1, nullptr);
    queue.add(o, &a2, nullptr);
    // a2 uses the array a1 already bound, so there is no second begin.
    EXPECT_EQ(log, (Log{"a.begin"}));
    otherQueue.add(o, &a1, nullptr);
    queue.add(o, &b1, nullptr);
    otherQueue.add(o, &b1, nullptr);
    queue.add(o, &a2, nullptr);
    // otherQueue's a1 and b1 find the shared array already bound and log nothing; b1 in queue ends
    // a and begins b, and the later a2 ends b and begins a again.
    EXPECT_EQ(log, (Log{"a.begin", "a.end", "b.begin", "b.end", "a.begin"}));
}

TEST(RenderQueue, DeletingTheBoundArrayReleasesItFirst) {
    // Both array kinds must be released correctly when deleted while bound.
    for (bool bufferObject : {false, true}) {
        SCOPED_TRACE(bufferObject ? "buffer object" : "client array");
        Screen screen;
        Render::OGL::RenderQueue queue;
        const Orientation<float> o;
        auto first = bufferObject ? std::unique_ptr<Render::I_VertexArray>(
                                        arrayOf<OGL::VertexBufferObject>(square(0, 0, 8)))
                                  : std::unique_ptr<Render::I_VertexArray>(
                                        arrayOf<OGL::VertexArray>(square(0, 0, 8)));
        ModelSys::Mesh firstMesh(first.get(), 0, 6, nullptr);
        queue.add(o, &firstMesh, nullptr);
        // Drawing left the array bound, with the client vertex array enabled.
        ASSERT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));

        // Destroying the array calls releaseVertexArray, which must end its use: client array off
        // and no array buffer bound.
        first.reset();
        EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
        EXPECT_EQ(glInt(GL_ARRAY_BUFFER_BINDING), 0);

        // The next draw must bind the new array, not call into the deleted one.
        auto second = arrayOf<OGL::VertexArray>(square(30, 30, 8));
        ModelSys::Mesh secondMesh(second.get(), 0, 6, nullptr);
        queue.add(o, &secondMesh, nullptr);
        EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
        EXPECT_EQ(screen.window.pixel(34, 34), RED);
        second.reset();
    }
}

} // namespace
