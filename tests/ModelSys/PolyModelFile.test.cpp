/*
 * Tests PolyModelFile, which reads "key == value" lines: MODELS_LIST names the models, each model
 * takes its parts from its own <model>_MODEL_PART_LIST or else from the shared MODEL_PART_LIST,
 * and every part is read from keys with a <part>_PART_ prefix. makeModels appends owning raw
 * pointers, which the Models holder deletes. readPart wraps a few part keys into a one-model file,
 * so each test can check how outlines, planes, offsets and texture coordinates are read. It also
 * checks which faulty parts are dropped with a warning and which missing numbers throw
 * ConversionError instead.
 */
#include "ModelSys/PolyModelFile.h"
#include "Util/ConversionError.h"
#include "support/ErrorCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using V = MathStuff::Vector3<float>;
using Points = std::vector<V>;
using ModelSys::PolyModel;
using ModelSys::PolyModelFile;

// Owns what makeModels hands out.
struct Models {
    // The list holds owning raw pointers from makeModels, so each one is deleted here when the
    // test ends.
    ~Models() {
        for (PolyModel* m : list) {
            delete m;
        }
    }
    std::vector<PolyModel*> list;
};

// gear.pmf has no MODELS_LIST line, so one model is made and named after the file's base name.
TEST(PolyModelFileTest, FileWithoutModelsListMakesOneModelNamedAfterIt) {
    PolyModelFile file(TestSupport::dataPath("models/poly/gear.pmf"));
    ASSERT_TRUE(file.isLoaded());
    Models models;
    ASSERT_EQ(file.makeModels(models.list), 1);
    ASSERT_EQ(models.list.size(), 1u);
    const PolyModel& gear = *models.list[0];
    EXPECT_EQ(gear.getName(), "gear");
    ASSERT_EQ(gear.getParts().size(), 2u);

    const auto* hub = dynamic_cast<const PolyModel::CirclePart*>(gear.getParts()[0]);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getName(), "hub");
    EXPECT_EQ(hub->getType(), PolyModel::CIRCLE);
    EXPECT_EQ(hub->getMaterial(), "steel");
    EXPECT_EQ(hub->getRadius(), 1);
    EXPECT_EQ(hub->getNumSegs(), 12);
    EXPECT_EQ(hub->getSegRatio(), 1); // 0 means a full turn
    Points disc;
    hub->getPoints(disc);
    // Twelve segments of a full turn are expected to give ten triangles, as many as an outline of
    // twelve corners gives.
    EXPECT_EQ(disc.size(), 3u * 10);

    // Two-number points of the ZY plane are "z,y" with x the default coordinate.
    const auto* teeth = dynamic_cast<const PolyModel::PolygonPart*>(gear.getParts()[1]);
    ASSERT_NE(teeth, nullptr);
    EXPECT_EQ(teeth->getPlane(), PolyModel::ZY);
    // The offset is stored on the part but not added to the outline points, which keep x at the
    // default coordinate 0.5.
    EXPECT_EQ(teeth->getOffset(), V(0.5f, 2, 1));
    EXPECT_EQ(teeth->getOutline(),
              (Points{V(0.5f, 0, 0), V(0.5f, 0, 1), V(0.5f, 1, 1), V(0.5f, 1, 0)}));
    EXPECT_TRUE(teeth->getMaterial().empty());
    EXPECT_TRUE(teeth->getTexCoords().empty());
}

// "own" takes its own list in order p, q; "shared" has no list of its own, so it falls back to
// MODEL_PART_LIST. Neither part has an outline key, yet both are still made, and the double space
// in MODELS_LIST is tolerated.
TEST(PolyModelFileTest, ModelsTakeTheirOwnPartListOrTheSharedOne) {
    TestSupport::TempDir dir;
    PolyModelFile file(dir.write("m.pmf", "MODELS_LIST == own  shared\n"
                                          "own_MODEL_PART_LIST == p q\n"
                                          "MODEL_PART_LIST == q\n"
                                          "p_PART_DEFCOORD == 0\n"
                                          "p_PART_PLANE == XY\n"
                                          "p_PART_TYPE == LINE_LOOP\n"
                                          "q_PART_DEFCOORD == 0\n"
                                          "q_PART_PLANE == XY\n"
                                          "q_PART_TYPE == LINE_LIST\n"));
    Models models;
    ASSERT_EQ(file.makeModels(models.list), 2);
    ASSERT_EQ(models.list.size(), 2u);
    EXPECT_EQ(models.list[0]->getName(), "own");
    ASSERT_EQ(models.list[0]->getParts().size(), 2u);
    EXPECT_EQ(models.list[0]->getParts()[0]->getName(), "p");
    EXPECT_EQ(models.list[0]->getParts()[1]->getName(), "q");
    EXPECT_EQ(models.list[1]->getName(), "shared");
    ASSERT_EQ(models.list[1]->getParts().size(), 1u);
    EXPECT_EQ(models.list[1]->getParts()[0]->getName(), "q");
}

// A listed model with no part list anywhere is still made with no parts and is counted in the
// return value.
TEST(PolyModelFileTest, ModelWithoutPartsIsStillMade) {
    TestSupport::TempDir dir;
    PolyModelFile file(dir.write("m.pmf", "MODELS_LIST == lonely\n"));
    Models models;
    ASSERT_EQ(file.makeModels(models.list), 1);
    EXPECT_EQ(models.list[0]->getName(), "lonely");
    EXPECT_TRUE(models.list[0]->getParts().empty());
}

// A missing file loads nothing, so makeModels returns 0 and appends nothing.
TEST(PolyModelFileTest, MissingFileMakesNothing) {
    TestSupport::TempDir dir;
    PolyModelFile file(dir.file("absent.pmf"));
    EXPECT_FALSE(file.isLoaded());
    Models models;
    EXPECT_EQ(file.makeModels(models.list), 0);
    EXPECT_TRUE(models.list.empty());
}

// One part "p" of a one-model file, written as the lines after its "p_PART_" prefix.
std::unique_ptr<PolyModel> readPart(const std::string& lines) {
    TestSupport::TempDir dir;
    std::string text = "MODEL_PART_LIST == p\n";
    std::string::size_type start = 0;
    while (start < lines.size()) {
        const auto end = lines.find('\n', start);
        text += "p_PART_" + lines.substr(start, end - start) + "\n";
        // The last line may lack a newline: find then returns npos, substr takes the rest, and
        // start jumps to the end. For example, "A\nB" yields "p_PART_A" and then "p_PART_B".
        start = end == std::string::npos ? lines.size() : end + 1;
    }
    PolyModelFile file(dir.write("one.pmf", text));
    return std::unique_ptr<PolyModel>(file.makeModel("one"));
}

struct PartCase {
    const char* name;
    std::string lines;
    Points outline; // of the part that was read
    Points texCoords;
};

// With relative points each step is added to the previous point within the plane: 0,0 1,0 0,1
// becomes (0,0), (1,0), (1,1). In ZY the pairs are z,y, so the same steps give (4,0,0), (4,0,1),
// (4,1,1). A point with three numbers is taken as x,y,z as written, while "2,1" in ZY becomes
// (4,1,2).
TEST(PolyModelFileTest, ReadsOutlinesAndTextureCoordinates) {
    const std::string polyline = "DEFCOORD == 4\nPLANE == XY\nTYPE == LINE_LIST\n"
                                 "LINE_LIST == 0,0 1,0 0,1\n";
    const PartCase cases[] = {
        {"absolute polyline", polyline, {V(0, 0, 4), V(1, 0, 4), V(0, 1, 4)}, {}},
        // Relative steps move within the plane; the default coordinate stays put.
        {"relative polyline",
         polyline + "RELATIVE_POINTS == YES",
         {V(0, 0, 4), V(1, 0, 4), V(1, 1, 4)},
         {}},
        {"relative polyline in ZY",
         "DEFCOORD == 4\nPLANE == ZY\nTYPE == LINE_LIST\nLINE_LIST == 0,0 1,0 0,1\n"
         "RELATIVE_POINTS == YES",
         {V(4, 0, 0), V(4, 0, 1), V(4, 1, 1)},
         {}},
        {"three-number points keep their own third coordinate",
         "DEFCOORD == 4\nPLANE == ZY\nTYPE == LINE_LOOP\nLINE_LOOP == 1,2,3 2,1",
         {V(1, 2, 3), V(4, 1, 2)},
         {}},
        {"texture coordinates",
         "DEFCOORD == 0\nPLANE == XY\nTYPE == LINE_LOOP\nLINE_LOOP == 0,0 1,0 1,1\n"
         "TEXCOORDS == 0,0 0.5,0 0.5,1",
         {V(0, 0, 0), V(1, 0, 0), V(1, 1, 0)},
         {V(0, 0, 0), V(0.5f, 0, 0), V(0.5f, 1, 0)}},
        {"unreadable texture coordinates leave the part untextured",
         "DEFCOORD == 0\nPLANE == XY\nTYPE == LINE_LOOP\nLINE_LOOP == 0,0\nTEXCOORDS == u,v",
         {V(0, 0, 0)},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = readPart(c.lines);
        ASSERT_EQ(model->getParts().size(), 1u);
        const PolyModel::Part* part = model->getParts()[0];
        Points outline;
        // A part of any other class leaves the outline empty, so the comparison below fails for
        // it.
        if (const auto* loop = dynamic_cast<const PolyModel::PolygonPart*>(part)) {
            outline = loop->getOutline();
        } else if (const auto* list = dynamic_cast<const PolyModel::PolylinePart*>(part)) {
            outline = list->getOutline();
        }
        EXPECT_EQ(outline, c.outline);
        EXPECT_EQ(part->getTexCoords(), c.texCoords);
    }
}

// The plane must be exactly "XY" or "ZY", so "XZ" and lower case are refused; an unknown type or
// an outline or offset that does not read as points also drops the part with a warning.
TEST(PolyModelFileTest, PartsThatCannotBeReadAreLeftOut) {
    const std::string base = "DEFCOORD == 0\nTYPE == LINE_LOOP\n";
    const std::string loop = base + "LINE_LOOP == 0,0 1,0 1,1\n";
    const struct {
        const char* name;
        std::string lines;
        std::string why; // the warning, after the part and its file
    } cases[] = {
        {"no plane", loop, "p_PART_PLANE is \"\", not XY or ZY"},
        {"plane the file format has not got", loop + "PLANE == XZ",
         "p_PART_PLANE is \"XZ\", not XY or ZY"},
        {"plane in lower case", loop + "PLANE == xy", "p_PART_PLANE is \"xy\", not XY or ZY"},
        {"unknown type", "DEFCOORD == 0\nPLANE == XY\nTYPE == TRIANGLE_STRIP",
         "p_PART_TYPE is \"TRIANGLE_STRIP\", not LINE_LOOP, LINE_LIST or LINE_CIRCLE"},
        {"outline that is no number", base + "PLANE == XY\nLINE_LOOP == 0,0 1,x",
         "p_PART_LINE_LOOP does not read as points"},
        {"offset that is no number", loop + "PLANE == XY\nOFFSET == a,b",
         "p_PART_OFFSET does not read as points"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TestSupport::ErrorCapture errors;
        EXPECT_TRUE(readPart(c.lines)->getParts().empty());
        // Each part is read from a file of its own folder, so no warning hides another.
        const std::string text = errors.text();
        EXPECT_EQ(text.rfind("WARNING: Can't read part p of model one in ", 0), 0u) << text;
        // The reason must end the output: 11 is the 10 characters of "/one.pmf: " plus the final
        // newline, so the match has to start exactly that far before the reason.
        EXPECT_EQ(text.find("/one.pmf: " + c.why + "\n"), text.size() - c.why.size() - 11) << text;
    }
    // Unreadable texture coordinates keep the part but print a different warning that says it is
    // left untextured.
    const TestSupport::ErrorCapture errors;
    readPart("DEFCOORD == 0\nPLANE == XY\nTYPE == LINE_LOOP\nLINE_LOOP == 0,0\nTEXCOORDS == u,v");
    const std::string text = errors.text();
    EXPECT_EQ(text.rfind("WARNING: Part p of model one in ", 0), 0u) << text;
    EXPECT_NE(text.find("/one.pmf is left untextured: p_PART_TEXCOORDS does not read as points\n"),
              std::string::npos)
        << text;
}

// Unlike the faults above, a missing default coordinate, radius or ratio, or a segment count that
// is not a number, throws ConversionError instead of dropping the part.
TEST(PolyModelFileTest, MissingRequiredNumberThrowsConversionError) {
    const std::string circle = "DEFCOORD == 0\nPLANE == XY\nTYPE == LINE_CIRCLE\n";
    const struct {
        const char* name;
        std::string lines;
    } cases[] = {
        {"no default coordinate", "PLANE == XY\nTYPE == LINE_LOOP\nLINE_LOOP == 0,0"},
        {"no radius", circle + "NUM_SEGS == 8\nSEG_RATIO == 1"},
        {"segments no number", circle + "RADIUS == 1\nNUM_SEGS == many\nSEG_RATIO == 1"},
        {"no ratio", circle + "RADIUS == 1\nNUM_SEGS == 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(readPart(c.lines), Util::ConversionError);
    }
    // The key is named after the text.
    try {
        readPart(circle + "RADIUS == 1\nNUM_SEGS == many\nSEG_RATIO == 1");
        FAIL() << "no error";
    } catch (const Util::ConversionError& error) {
        EXPECT_STREQ(error.what(), "Cant convert String to Num:many (p_PART_NUM_SEGS)");
    }
}

} // namespace
