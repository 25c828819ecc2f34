#pragma once

#include "MatSys/I_ShaderProgramMaker.h"
#include "MatSys/SW/SoftwareColorShaderProgram.h"
#include "MathStuff/Orientation.h"
#include "MathStuff/Vector3.h"
#include "ModelSys/Mesh.h"
#include "Render/I_CreateVertexArray.h"
#include "Render/I_RenderQueue.h"
#include "Render/I_VertexArray.h"

#include "support/SoftwareProgramMaker.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace ModelTest {

// Vertex data in plain memory, with what was defined on it; writes outside the block fail
// the test instead of being dropped.
class FakeVertexArray : public Render::I_VertexArray {
public:
    explicit FakeVertexArray(int bytes) : data(static_cast<std::size_t>(bytes)) {}

    int getBufferSize() const override { return static_cast<int>(data.size()); }
    void defineVertexInfo(int components, DataType) override { vertexComponents = components; }
    void defineTextureInfo(int components, DataType) override { textureComponents = components; }
    void defineColorInfo(int, DataType) override {}
    void setUseVertexInfoAsTextureInfo(bool) override {}
    void getVertices(float* vertices, int count, int offset) const override {
        getData(vertices, count * 12, offset);
    }
    void putVertices(const float* vertices, int count, int offset) override {
        putData(vertices, count * 12, offset);
    }
    void getData(void* dst, int bytes, int offset) const override {
        ASSERT_TRUE(inside(bytes, offset));
        std::memcpy(dst, data.data() + offset, static_cast<std::size_t>(bytes));
    }
    void putData(const void* src, int bytes, int offset) override {
        ASSERT_TRUE(inside(bytes, offset)) << bytes << " bytes at " << offset;
        std::memcpy(data.data() + offset, src, static_cast<std::size_t>(bytes));
    }
    void beginUsing() const override {}
    void endUsing() const override {}

    // The floats of the block.
    std::vector<float> floats() const {
        std::vector<float> out(data.size() / sizeof(float));
        std::memcpy(out.data(), data.data(), out.size() * sizeof(float));
        return out;
    }

    std::vector<unsigned char> data;
    int vertexComponents = 0;
    int textureComponents = 0;

private:
    bool inside(int bytes, int offset) const {
        return bytes >= 0 && offset >= 0 &&
               static_cast<std::size_t>(bytes) + static_cast<std::size_t>(offset) <= data.size();
    }
};

// Makes fake arrays (owned by whoever asked: the mesh store) and remembers them; with fail
// set it makes none.
struct FakeArrayFactory : Render::I_CreateVertexArray {
    Render::I_VertexArray* createVertexArray(int bytes, bool) override {
        if (fail) {
            return nullptr;
        }
        made.push_back(new FakeVertexArray(bytes));
        return made.back();
    }
    bool fail = false;
    std::vector<FakeVertexArray*> made;
};

// Remembers every draw instead of drawing.
struct RecordingQueue : Render::I_RenderQueue {
    struct Draw {
        MathStuff::Orientation<float> orientation;
        MathStuff::Vector3<float> offset;
        const ModelSys::Mesh* mesh;
        MatSys::Material* material;
    };
    void add(const MathStuff::Orientation<float>& orientation, const Render::I_DrawRange* mesh,
             MatSys::Material* material) override {
        add(orientation, {}, mesh, material);
    }
    void add(const MathStuff::Orientation<float>& orientation,
             const MathStuff::Vector3<float>& offset, const Render::I_DrawRange* mesh,
             MatSys::Material* material) override {
        draws.push_back({orientation, offset, dynamic_cast<const ModelSys::Mesh*>(mesh), material});
    }
    std::vector<Draw> draws;
};

// Stands in for the game's program maker: the one program of the test materials, "flat", is a
// software colour program, so no shader source is needed. Any other program cannot be made,
// so neither can a material without a definition.
struct SoftwareMaker : TestSupport::SoftwareProgramMaker<MatSys::SW::SoftwareColorShaderProgram> {
    MatSys::I_ShaderProgram* make(const std::string& name,
                                  const MatSys::ShaderParams& params) override {
        return name != "flat" ? nullptr : SoftwareProgramMaker::make(name, params);
    }
};

} // namespace ModelTest
