/*
 * Tests that ShaderProgramMaker chooses the software program class first by material name and
 * otherwise by whether the parameters carry a colour. It also tests that the CowExp program looks
 * up the mesh named by COWEXP_MESH_NAME through the global model system on each use until the mesh
 * exists, prepares it exactly once, and leaves the current GL colour white. kindOf tells the
 * programs apart with dynamic_cast. The recording array and factory capture what the program asks
 * of the mesh's vertex data.
 */
#include "view/ShaderProgramMaker.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "MatSys/SW/SoftwareColorShaderProgram.h"
#include "MatSys/SW/SoftwareTextureShaderProgram.h"
#include "MatSys/ShaderParams.h"
#include "ModelSys/Mesh.h"
#include "ModelSys/MeshStore.h"
#include "ModelSys/ModelSystemFacade.h"
#include "Render/I_CreateVertexArray.h"
#include "Render/I_VertexArray.h"
#include "rules/Globals.h"
#include "view/CowExpShaderProgram.h"

#include "support/GLWindow.h"
#include "support/TempDir.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using MatSys::I_ShaderProgram;

enum Kind { COLOR, TEXTURE, COWEXP };

// CowExp is tried first. Anything that is neither CowExp nor a colour program must be a texture
// program, or the expectation fails.
Kind kindOf(const I_ShaderProgram* program) {
    if (dynamic_cast<const Tarvel::CowExpShaderProgram*>(program)) {
        return COWEXP;
    }
    if (dynamic_cast<const MatSys::SW::SoftwareColorShaderProgram*>(program)) {
        return COLOR;
    }
    EXPECT_NE(dynamic_cast<const MatSys::SW::SoftwareTextureShaderProgram*>(program), nullptr);
    return TEXTURE;
}

TEST(ShaderProgramMaker, ChoosesTheSoftwareProgramByNameThenByColour) {
    MatSys::ShaderParams plain;
    MatSys::ShaderParams coloured;
    // The colour parameter decides the class only for names without a fixed choice, such as glow
    // here. The default colour and texture material names override it either way.
    ASSERT_TRUE(coloured.add("color4v:4iv = FF,00,00,FF"));
    const struct {
        const char* name;
        const MatSys::ShaderParams& params;
        Kind kind;
    } cases[] = {
        {"COWEXP", coloured, COWEXP},
        {"DEF_COLOR_MAT", plain, COLOR},
        {"DEF_TEXTURE_MAT", coloured, TEXTURE},
        {"glow", coloured, COLOR},
        {"glow", plain, TEXTURE},
    };
    Tarvel::ShaderProgramMaker maker;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Shader names and paths make no difference.
        std::unique_ptr<I_ShaderProgram> a(maker.create(c.name, c.params));
        std::unique_ptr<I_ShaderProgram> b(maker.create(c.name, c.params, "glow.prg"));
        std::unique_ptr<I_ShaderProgram> d(
            maker.create(c.name, c.params, std::vector<std::string>{"glow.FS"}));
        EXPECT_EQ(kindOf(a.get()), c.kind);
        EXPECT_EQ(kindOf(b.get()), c.kind);
        EXPECT_EQ(kindOf(d.get()), c.kind);
        // The program keeps every parameter it was given.
        EXPECT_EQ(a->getParams().size(), c.params.size());
    }
}

// Vertex data that only records being told to use its positions as texture coordinates.
class RecordingArray : public Render::I_VertexArray {
public:
    int getBufferSize() const override { return 36; }
    void defineVertexInfo(int, DataType) override {}
    void defineTextureInfo(int, DataType) override {}
    void defineColorInfo(int, DataType) override {}
    // This is the only call the test inspects; every other call is accepted and ignored.
    void setUseVertexInfoAsTextureInfo(bool use) override { uses.push_back(use); }
    void getVertices(float*, int, int) const override {}
    void putVertices(const float*, int, int) override {}
    void getData(void*, int, int) const override {}
    void putData(const void*, int, int) override {}
    void beginUsing() const override {}
    void endUsing() const override {}

    std::vector<bool> uses;
};

struct RecordingFactory : Render::I_CreateVertexArray {
    Render::I_VertexArray* createVertexArray(int, bool) override {
        // made points at the newest array, which is the one the mesh store asks for at the mesh's
        // creation below.
        made = new RecordingArray;
        return made;
    }
    RecordingArray* made = nullptr;
};

std::vector<float> currentColour() {
    std::vector<float> colour(4);
    glGetFloatv(GL_CURRENT_COLOR, colour.data());
    return colour;
}

TEST(CowExpShaderProgram, PreparesTheExplosionMeshOnceItExistsAndDrawsWhite) {
    TestSupport::GLWindow window(16, 16);
    RecordingFactory factory;
    ModelSys::ModelSystemFacade facade(TestSupport::dataPath("game"),
                                       TestSupport::dataPath("game/materials.cfg"), &factory,
                                       new Tarvel::ShaderProgramMaker);
    // The CowExp program reaches the model system through this global. It is cleared at the end so
    // no later code sees the facade after it goes out of scope.
    Tarvel::Globals::instance().modelSystem = &facade;
    // The name must match the mesh added to the store further down.
    ASSERT_TRUE(CFG::getDefaultOverrides()->add("COWEXP_MESH_NAME", "boom"));
    const std::vector<float> white{1, 1, 1, 1};

    Tarvel::CowExpShaderProgram program{MatSys::ShaderParams()};
    EXPECT_FALSE(program.isMeshPrepared());
    // No such mesh yet: drawn as it is, and looked for again next time.
    glColor4ub(10, 20, 30, 40);
    EXPECT_TRUE(program.beginUsing(nullptr));
    program.endUsing();
    EXPECT_FALSE(program.isMeshPrepared());
    EXPECT_EQ(currentColour(), white);

    ModelSys::MeshStore* meshes = facade.getMeshStore();
    Render::I_VertexArray* array = meshes->createVertexArray(36, true);
    meshes->add("boom", new ModelSys::Mesh(array, 0, 3, nullptr));
    // A second pass checks that a mesh already prepared is not prepared again.
    for (int pass = 0; pass < 2; ++pass) {
        glColor4ub(10, 20, 30, 40);
        EXPECT_TRUE(program.beginUsing(nullptr));
        program.endUsing();
        EXPECT_EQ(currentColour(), white);
    }
    EXPECT_TRUE(program.isMeshPrepared());
    // Exactly one call, asking to use positions as texture coordinates, shows the mesh was
    // prepared once over both passes.
    EXPECT_EQ(factory.made->uses, std::vector<bool>{true});
    Tarvel::Globals::instance().modelSystem = nullptr;
}

} // namespace
