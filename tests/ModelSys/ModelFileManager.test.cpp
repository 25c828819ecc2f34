/*
 * Tests ModelFileManager over a scripted loader that accepts names beginning with "good" or
 * containing "/good". The manager keeps one record per file: on success the mesh, material and
 * texture names, on failure the error log. Repeated loads and later queries are answered from that
 * record without calling the loader again.
 */
#include "ModelSys/ModelFileManager.h"

#include "ModelSys/MeshStore.h"
#include "ModelSys/ModelFileLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Loads files whose name starts with "good" and counts every call.
struct ScriptedLoader : ModelSys::ModelFileLoader {
    ScriptedLoader() : ModelFileLoader(nullptr, nullptr, nullptr, "models") {}
    bool load(const std::string& file, Names& meshNames, Names& materialNames, Names& textureNames,
              std::string& errorLog) override {
        calls.push_back(file);
        // rfind from position 0 matches only a prefix.
        if (file.rfind("good", 0) != 0 && file.find("/good") == std::string::npos) {
            errorLog = "bad file " + file;
            return false;
        }
        meshNames = {"m1", "m2"};
        materialNames = {"mat"};
        textureNames = {"tex"};
        return true;
    }
    Names calls;
};

TEST(ModelFileManager, LoadsEachFileOnceAndKeepsWhatItGave) {
    ScriptedLoader loader;
    ModelSys::ModelFileManager files(&loader);
    // The load directory is reported with a trailing slash.
    EXPECT_EQ(files.getLoadDir(), "models/");

    EXPECT_TRUE(files.load("good.pmf"));
    EXPECT_TRUE(files.load("good.pmf"));
    // The record is kept under the name without its directory.
    EXPECT_TRUE(files.load("sub/good.pmf"));
    // A failure is remembered and not retried.
    EXPECT_FALSE(files.load("bad.pmf"));
    EXPECT_FALSE(files.load("bad.pmf"));
    // Only two loader calls: the repeats and sub/good.pmf are answered from the records.
    EXPECT_EQ(loader.calls, (Names{"good.pmf", "bad.pmf"}));

    EXPECT_TRUE(files.isLoaded("good.pmf"));
    EXPECT_FALSE(files.isLoaded("bad.pmf"));
    EXPECT_FALSE(files.isLoaded("never.pmf"));
    Names meshes, materials, textures;
    ASSERT_TRUE(files.getInfo("good.pmf", meshes, materials, textures));
    EXPECT_EQ(meshes, (Names{"m1", "m2"}));
    EXPECT_EQ(materials, Names{"mat"});
    EXPECT_EQ(textures, Names{"tex"});
    std::string log;
    ASSERT_TRUE(files.getErrorLog("bad.pmf", log));
    EXPECT_EQ(log, "bad file bad.pmf");
    EXPECT_FALSE(files.getErrorLog("never.pmf", log));
}

} // namespace
