/*
 * Runs the OBJ reader end to end: the Read helper writes OBJ text (and optional MTL text) into a
 * temporary folder, calls glmReadOBJ with stderr captured, and holds the resulting model through a
 * deleter that calls glmDelete. Each test then checks what came out: triangles flattened to
 * per-corner (vertex, texcoord, normal) index triples, group order and membership, material
 * records, or the exact error text the reader printed. The last test also applies
 * glmReverseWinding and glmScale to a model that was read.
 */
#include "ModelSys/GLMReader.h"

#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using ModelSys::_GLMmodel;
using Corners = std::vector<std::array<int, 3>>; // v, t, n per corner, three per triangle

// Lets unique_ptr free a model with glmDelete instead of delete, so every Read releases its model
// even when an ASSERT returns early.
struct ModelDeleter {
    void operator()(_GLMmodel* model) const { ModelSys::glmDelete(model); }
};
using ModelPtr = std::unique_ptr<_GLMmodel, ModelDeleter>;

// Writes the OBJ text (and the MTL text as lib.mtl when given) and reads it back, keeping
// what the reader printed.
struct Read {
    // An empty mtl string writes no library, so an mtllib line in such a test names a file that
    // does not exist; stderr is captured only around glmReadOBJ, so console holds nothing but the
    // reader's own output.
    Read(const std::string& obj, const std::string& mtl = "") {
        if (!mtl.empty()) {
            dir.write("lib.mtl", mtl);
        }
        const std::string path = dir.write("model.obj", obj);
        testing::internal::CaptureStderr();
        // A failed read returns null, which leaves model empty; tests check that with ASSERT_TRUE
        // or EXPECT_FALSE on read.model.
        model.reset(ModelSys::glmReadOBJ(path));
        console = testing::internal::GetCapturedStderr();
    }
    // Linear search by exact name that returns the first match. It throws instead of returning, so
    // a missing group fails the test; callers assert the model is non-null first, because model is
    // dereferenced here.
    const ModelSys::_GLMgroup& group(const std::string& name) const {
        for (const auto& g : model->groups) {
            if (g.name == name) {
                return g;
            }
        }
        throw std::runtime_error("no group " + name);
    }
    // The temporary folder lives as long as the Read, so the written files stay in place for as
    // long as the test may need them.
    TestSupport::TempDir dir;
    ModelPtr model;
    std::string console;
};

// Walks the triangles in order and emits three triples per triangle in corner order, so each
// expected list reads in threes; a 0 in the t or n slot means the face gave no index of that kind.
Corners cornersOf(const _GLMmodel& model) {
    Corners corners;
    for (const auto& t : model.triangles) {
        for (int c = 0; c < 3; ++c) {
            corners.push_back({t.vindices[c], t.tindices[c], t.nindices[c]});
        }
    }
    return corners;
}

// Four positions, four texture coordinates and two normals, so valid indices are 1 to 4 for v and
// vt and 1 to 2 for vn; each case appends one face line.
const std::string FOUR_CORNERS = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                                 "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                                 "vn 0 0 1\nvn 0 0 -1\n";

// An n-corner face becomes n - 2 triangles sharing its first corner: "f 1 2 3 4 2" gives (1,2,3),
// (1,3,4), (1,4,2). With four vertices and two normals read, "-4/-4/-2" resolves to v1, vt1, vn1,
// and "+3" counts as 3.
TEST(ObjReader, FacesOfEveryFormBecomeTriangleFans) {
    struct Case {
        const char* face;
        Corners expected;
    };
    const Case cases[] = {
        {"f 1 2 3 4", {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}}},
        {"f 1/1 2/2 3/3", {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}}},
        {"f 1/4/1 2/3/2 3/2/1", {{1, 4, 1}, {2, 3, 2}, {3, 2, 1}}},
        {"f 4//2 3//1 2//2", {{4, 0, 2}, {3, 0, 1}, {2, 0, 2}}},
        // Relative indices count back from the last entry read.
        {"f -1 -2 -3", {{4, 0, 0}, {3, 0, 0}, {2, 0, 0}}},
        {"f -4/-4/-2 2/2/2 +3/3/1", {{1, 1, 1}, {2, 2, 2}, {3, 3, 1}}},
        {"f\t1 2 3 \r", {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
        {"f 1 2 3 4 2",
         {{1, 0, 0},
          {2, 0, 0},
          {3, 0, 0},
          {1, 0, 0},
          {3, 0, 0},
          {4, 0, 0},
          {1, 0, 0},
          {4, 0, 0},
          {2, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        // Each case reads a fresh file, and the empty console check means even a valid face must
        // produce no warning.
        Read read(FOUR_CORNERS + c.face + "\n");
        ASSERT_TRUE(read.model) << read.console;
        EXPECT_EQ(cornersOf(*read.model), c.expected);
        EXPECT_EQ(read.console, "");
    }
}

// Positions are read into the array from index one, so v1 and v2 sit in vertices[3..8] and the
// first texture coordinate in texcoords[2..3]. The fourth number of "v 4 5 6 1" and the third of
// "vt" are not stored, "3e1" reads as 30, and "o" and "s" lines are accepted.
TEST(ObjReader, ReadsPositionsTexCoordsAndNormalsFromIndexOne) {
    Read read("# a comment\nv 1.5 -2 3e1\nvt .25 0.75 9\nvn 0 0 1\no ignored\ns off\n"
              "v 4 5 6 1\nv 7 8 9\nf 1 2 3\n");
    ASSERT_TRUE(read.model) << read.console;
    const _GLMmodel& m = *read.model;
    EXPECT_EQ(m.numvertices, 3);
    EXPECT_EQ(m.numtexcoords, 1);
    EXPECT_EQ(m.numnormals, 1);
    EXPECT_THAT(std::vector<float>(m.vertices.begin() + 3, m.vertices.begin() + 9),
                testing::ElementsAre(1.5f, -2.0f, 30.0f, 4.0f, 5.0f, 6.0f));
    EXPECT_THAT(std::vector<float>(m.texcoords.begin() + 2, m.texcoords.end()),
                testing::ElementsAre(0.25f, 0.75f));
    EXPECT_EQ(m.normals[5], 1.0f);
}

// The trailing space in "g left arm " is dropped, so the later "g left arm" adds to the same
// group. Triangle numbers are zero-based in read order, and a group with no faces, like "empty",
// still appears.
TEST(ObjReader, GroupsComeNewestFirstWithDefaultLast) {
    Read read(FOUR_CORNERS + "f 1 2 3\ng left arm \nf 1 2 3\ng body\nf 2 3 4\n"
                             "g left arm\nf 1 3 4\ng empty\n");
    ASSERT_TRUE(read.model) << read.console;
    std::vector<std::string> names;
    for (const auto& g : read.model->groups) {
        names.push_back(g.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"empty", "body", "left arm", "default"}));
    // Faces before the first group belong to "default"; a group named again takes more.
    EXPECT_EQ(read.group("default").triangles, std::vector<int>{0});
    EXPECT_EQ(read.group("left arm").triangles, (std::vector<int>{1, 3}));
    EXPECT_EQ(read.group("body").triangles, std::vector<int>{2});
    EXPECT_TRUE(read.group("empty").triangles.empty());
}

TEST(ObjReader, MaterialLibrarySetsTheRecordsAndGroupsSelectThem) {
    // The library comes after its first use: materials are looked up once all is read.
    Read read(FOUR_CORNERS + "g shiny\nusemtl gold\nf 1 2 3\ng plain\nf 1 3 4\n"
                             "g lost\nusemtl nosuch\nf 2 3 4\nmtllib lib.mtl\n",
              "# two materials\nKd 0.1 0.1 0.1\nnewmtl first\nKd 0.5 0.25 1\nmap_Kd rock.tga\n"
              "illum 2\nnewmtl gold\nKa 0.1 0.2 0.3\nKs 1 0.5 0\nNs 500\n");
    // Only "nosuch" is reported; "gold" is found even though the library line comes last.
    ASSERT_TRUE(read.model);
    EXPECT_EQ(read.console, "glmFindMaterial():  can't find material \"nosuch\".\n");
    const auto& materials = read.model->materials;
    EXPECT_EQ(read.model->mtllibname, "lib.mtl");
    // The Kd line before the first newmtl creates no record, and with a library present there is
    // no separate "default" entry, so only the two named materials exist.
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0].name, "first");
    EXPECT_EQ(materials[0].map_Kd, "rock.tga");
    EXPECT_THAT(materials[0].diffuse, testing::ElementsAre(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_THAT(materials[0].ambient, testing::ElementsAre(0.2f, 0.2f, 0.2f, 1.0f));
    EXPECT_THAT(materials[0].specular, testing::ElementsAre(0.0f, 0.0f, 0.0f, 1.0f));
    // "first" keeps the reader's default ambient, specular and shininess, and only its diffuse is
    // set; alpha is 1 in every colour.
    EXPECT_EQ(materials[0].shininess, 65.0f);
    EXPECT_EQ(materials[1].name, "gold");
    EXPECT_EQ(materials[1].map_Kd, "");
    EXPECT_THAT(materials[1].diffuse, testing::ElementsAre(0.8f, 0.8f, 0.8f, 1.0f));
    EXPECT_THAT(materials[1].ambient, testing::ElementsAre(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_THAT(materials[1].specular, testing::ElementsAre(1.0f, 0.5f, 0.0f, 1.0f));
    // Ns 500 in the file is expected to come out as 64.
    EXPECT_FLOAT_EQ(materials[1].shininess, 64.0f);
    EXPECT_EQ(read.group("shiny").material, 1);
    // A group without usemtl keeps -1, while an unknown name falls back to material 0 after the
    // message above.
    EXPECT_EQ(read.group("plain").material, -1);
    EXPECT_EQ(read.group("lost").material, 0);
}

// Without mtllib the single "default" record exists and "usemtl any" resolves to index 0; this
// test does not check the console.
TEST(ObjReader, WithoutALibraryThereIsOnlyTheDefaultMaterial) {
    Read read(FOUR_CORNERS + "usemtl any\nf 1 2 3\n");
    ASSERT_TRUE(read.model);
    ASSERT_EQ(read.model->materials.size(), 1u);
    EXPECT_EQ(read.model->materials[0].name, "default");
    EXPECT_EQ(read.group("default").material, 0);
}

// Each case must yield a null model plus a message; HasSubstr is used because several messages go
// on to include the temporary path.
TEST(ObjReader, MalformedInputFailsTheReadWithAMessage) {
    struct Case {
        std::string obj;
        std::string mtl;
        std::string message;
    };
    const Case cases[] = {
        {"vp 0.5 0.5\n", "", "glmFirstPass(): Unknown token \"vp\".\n"},
        {"mtllib none.mtl\n", "", "glmReadMTL() failed: can't open material file \""},
        {"mtllib\n", "", "glmReadMTL() failed: can't open material file \""},
        {"mtllib lib.mtl\n", "Kd 1 1 1\n",
         "glmReadMTL() failed: No newmtl statements in material file \""},
        {"mtllib lib.mtl\n", "newmtl a\nKs 1 x 1\n", "malformed \"Ks\" statement in line 2"},
        {"mtllib lib.mtl\n", "newmtl a\nNs\n", "malformed \"Ns\" statement in line 2"},
        {"v 1 2\n", "", "malformed \"v\" statement in line 1"},
        {"v 1 2 z\n", "", "malformed \"v\" statement"},
        {"v 1 2 3x\n", "", "malformed \"v\" statement"},
        {"v 1 2 1e999\n", "", "malformed \"v\" statement"},
        {"vt 1\n", "", "malformed \"vt\" statement"},
        {"vn 0 0\n", "", "malformed \"vn\" statement"},
        {"f 1 2\n", "", "malformed \"f\" statement"},
        {"f\n", "", "malformed \"f\" statement"},
        {"f 0 1 2\n", "", "malformed \"f\" statement"},
        {"v 0 0 0\nf -2 1 1\n", "", "malformed \"f\" statement in line 2"},
        {"f 1/1 2 3\n", "", "malformed \"f\" statement"},
        {"f 1 2/2 3\n", "", "malformed \"f\" statement"},
        {"f 1//1 2//2 3/\n", "", "malformed \"f\" statement"},
        {"f 1/ 2/ 3/\n", "", "malformed \"f\" statement"},
        {"f 1 2 3x\n", "", "malformed \"f\" statement"},
        {"f 1 2 99999999999999999999\n", "", "malformed \"f\" statement"},
        {"f 1 2 3\n", "", "glmReadOBJ() failed: face index out of range"},
        {"v 0 0 0\nv 1 1 1\nv 2 2 2\nf 1/1 2/1 3/1\n", "", "face index out of range"},
        {"v 0 0 0\nv 1 1 1\nv 2 2 2\nf 1//2 2//2 3//2\nvn 0 0 1\n", "", "face index out of range"},
    };
    // Cases like "v 0 0 0 / f -2 1 1" fail because the relative index reaches before the first
    // vertex, and "f 1/1 2 3" fails because corners of one face must all use the same form; mixed
    // or half-written slash forms and integers too large for int are rejected as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obj);
        Read read(c.obj, c.mtl);
        EXPECT_FALSE(read.model);
        EXPECT_THAT(read.console, testing::HasSubstr(c.message));
    }
}

// A path that does not exist and a path that is a directory both fail to open, giving null and the
// same one-line message naming the path.
TEST(ObjReader, AFileThatCannotBeOpenedGivesNull) {
    TestSupport::TempDir dir;
    for (const std::string& path : {dir.file("missing.obj"), dir.path()}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(ModelSys::glmReadOBJ(path), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "glmReadOBJ() failed: can't open data file \"" + path + "\".\n");
    }
}

// Reversing the winding turns corners (1,2,3) into (3,2,1) and flips normal 1 from z = 1 to z =
// -1; scaling by 2 then doubles every stored position from index one onward.
TEST(ObjReader, ReverseWindingAndScale) {
    Read read("v 1 2 3\nv 4 5 6\nv 7 8 9\nvt 0 0\nvn 0 0 1\nf 1/1/1 2/1/1 3/1/1\n");
    ASSERT_TRUE(read.model);
    ModelSys::glmReverseWinding(read.model.get());
    EXPECT_EQ(cornersOf(*read.model), (Corners{{3, 1, 1}, {2, 1, 1}, {1, 1, 1}}));
    EXPECT_EQ(read.model->normals[5], -1.0f);
    ModelSys::glmScale(read.model.get(), 2.0f);
    EXPECT_THAT(std::vector<float>(read.model->vertices.begin() + 3, read.model->vertices.end()),
                testing::ElementsAre(2, 4, 6, 8, 10, 12, 14, 16, 18));
}

} // namespace
