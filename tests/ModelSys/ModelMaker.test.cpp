#include "ModelSys/ModelMaker.h"

#include "ModelSys/CompositeModel.h"
#include "ModelSys/Mesh.h"
#include "ModelSys/MeshStore.h"
#include "ModelSys/ModelFileLoader.h"
#include "ModelSys/ModelFileManager.h"
#include "ModelSys/ModelIterator.h"
#include "ModelSys/ModelPart.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using MathStuff::Vector3;
using ModelSys::Model;
using ModelSys::ModelMaker;
using ModelSys::ModelPart;

// The tree as text: name, then "@x,y,z" for leaves or the children in brackets.
std::string shape(Model* model) {
    if (!model) {
        return "null";
    }
    std::ostringstream out;
    out << model->getName();
    if (!model->getComposite()) {
        const Vector3<float>& o = static_cast<ModelPart*>(model)->getOffset();
        out << "@" << o.x << "," << o.y << "," << o.z;
        return out.str();
    }
    out << "[";
    auto it = model->getIterator();
    for (it->first(); !it->isDone(); it->next()) {
        out << (it->currentItem() == nullptr ? "?" : "") << shape(it->currentItem()) << " ";
    }
    out << "]";
    return out.str();
}

// A mesh store holding meshes of the names, with no arrays behind them.
struct Meshes {
    explicit Meshes(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            store.add(name, new ModelSys::Mesh(nullptr, 0, 3, nullptr));
        }
    }
    ModelSys::MeshStore store{nullptr};
};

TEST(ModelMaker, BlueprintsBuildCompositesWithLeavesAtTheirOffsets) {
    struct Case {
        ModelMaker::Blueprint blueprint;
        std::string expected;
    };
    const Case cases[] = {
        {{{"tank", "hull gun:0,1.5"}}, "tank[hull@0,0,0 gun@0,1.5,0 ]"},
        // A nested entry; its own offset does not move its children.
        {{{"tank", "turret:5,5 hull"}, {"turret", "gun:1,2,3"}},
         "tank[turret[gun@1,2,3 ] hull@0,0,0 ]"},
        // Missing meshes and empty pieces are left out, the composite stays.
        {{{"tank", "  nothing   gun:1,1:1 "}}, "tank[gun@0,0,0 ]"},
        {{{"gun", ""}}, "gun@0,0,0"},
        {{{"nothing", ""}}, "null"},
        {{{"", "gun"}}, "null"},
        {{}, "null"},
        // Entries naming each other end where the cycle would begin.
        {{{"a", "b"}, {"b", "a gun"}}, "a[b[gun@0,0,0 ] ]"},
    };
    Meshes meshes({"hull", "gun"});
    const ModelMaker maker(&meshes.store);
    for (const Case& c : cases) {
        std::unique_ptr<Model> model(maker.create(c.blueprint));
        EXPECT_EQ(shape(model.get()), c.expected);
    }
}

TEST(ModelMaker, DefinitionFilesNestOnlyWhatTheirPartsKeysName) {
    struct Case {
        const char* text;
        const char* modelName;
        std::string expected;
    };
    const Case cases[] = {
        {"tank_PARTS == turret\nturret_PARTS == gun:0,1\n", "tank", "tank[turret[gun@0,1,0 ] ]"},
        // The whole text "hull turret" is looked up, so turret_PARTS is never read.
        {"tank_PARTS == hull turret\nturret_PARTS == gun:0,1\n", "tank",
         "tank[hull@0,0,0 turret@0,0,0 ]"},
        // Without a model name the plain keys are read and the file names the model.
        {"PARTS == \"hull\ngun:2,0\"\n", "", "def[hull@0,0,0 gun@2,0,0 ]"},
        // Keys naming each other do not recurse for ever.
        {"tank_PARTS == a\na_PARTS == tank\n", "tank", "tank[a[] ]"},
    };
    Meshes meshes({"hull", "gun", "turret"});
    const ModelMaker maker(&meshes.store);
    TestSupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string file = dir.write("def.tdm", c.text);
        std::unique_ptr<Model> model(maker.create(file, c.modelName));
        EXPECT_EQ(shape(model.get()), c.expected);
    }
}

// Counts the loads and makes the mesh "ship" for files that name it.
struct CountingLoader : ModelSys::ModelFileLoader {
    explicit CountingLoader(ModelSys::MeshStore* meshes)
        : ModelFileLoader(meshes, nullptr, nullptr, "") {}
    bool load(const std::string& file, std::vector<std::string>& meshNames,
              std::vector<std::string>&, std::vector<std::string>&,
              std::string& errorLog) override {
        ++loads;
        if (file.find("ship") == std::string::npos) {
            errorLog = "no ship in " + file;
            return false;
        }
        getMeshStore()->add("ship", new ModelSys::Mesh(nullptr, 0, 3, nullptr));
        meshNames.push_back("ship");
        return true;
    }
    int loads = 0;
};

TEST(ModelMaker, DefinitionRequirementsAreLoadedOnceThroughTheFileManager) {
    TestSupport::TempDir dir;
    dir.write("fleet.tdm", "REQUIRES == ship.obj broken.obj\nPARTS == ship ship:0,2\n");
    ModelSys::MeshStore meshes(nullptr);
    CountingLoader loader(&meshes);
    loader.setLoadDir(dir.path());
    ModelSys::ModelFileManager files(&loader);
    const ModelMaker maker(&files);

    std::unique_ptr<Model> fleet(maker.create("fleet.tdm", ""));
    std::unique_ptr<Model> again(maker.create("fleet.tdm", ""));
    EXPECT_EQ(shape(fleet.get()), "fleet[ship@0,0,0 ship@0,2,0 ]");
    EXPECT_EQ(shape(again.get()), shape(fleet.get()));
    EXPECT_EQ(loader.loads, 2);
    std::string log;
    ASSERT_TRUE(files.getErrorLog("broken.obj", log));
    EXPECT_EQ(log, "no ship in broken.obj");

    // Neither a definition nor a PMF file: the mesh named modelName, if there is one.
    std::unique_ptr<Model> single(maker.create("ship.obj", "ship"));
    EXPECT_EQ(shape(single.get()), "ship@0,0,0");
    EXPECT_EQ(maker.create("", "nothing"), nullptr);
}

} // namespace
