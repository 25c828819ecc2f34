/*
 * Tests Material, MaterialStore and MaterialMaker with fake programs and textures that append
 * "on"/"off" lines to a shared log, so the order of calls can be compared as plain strings. A
 * material holds a program, a list of (unit, texture) pairs and its own copy of shader parameters.
 * The store asks the maker, which reads keys named NAME_PROG, NAME_MAT_TEXTURES and
 * NAME_MAT_PROG_PARAMS from a definition file or config and pulls programs and textures from their
 * stores. The tests cover defaults for missing keys or files, one-time warnings, failing programs,
 * re-adding and bad texture units.
 */
#include "MatSys/Material.h"
#include "CFG/Global.h"
#include "CFG/Info.h"
#include "MatSys/I_ShaderProgram.h"
#include "MatSys/I_ShaderProgramMaker.h"
#include "MatSys/I_Texture.h"
#include "MatSys/I_TextureMaker.h"
#include "MatSys/MaterialMaker.h"
#include "MatSys/MaterialStore.h"
#include "MatSys/ShaderParams.h"
#include "MatSys/ShaderProgramStore.h"
#include "MatSys/TextureStore.h"
#include "Util/ConversionError.h"

#include "support/ErrorCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using MatSys::I_ShaderProgram;
using MatSys::I_Texture;
using MatSys::Material;
using MatSys::ShaderParams;
using Log = std::vector<std::string>;

// Builds a parameter set from "name:type=value" texts in one call.
ShaderParams paramsOf(const std::vector<std::string>& texts) {
    ShaderParams params;
    params.add(texts);
    return params;
}

// The value text of each parameter, by name; "-" for no parameter set at all.
std::map<std::string, std::string> valuesOf(const ShaderParams* params) {
    std::map<std::string, std::string> values;
    if (params == nullptr) {
        values["-"] = "";
        return values;
    }
    // Each parameter's name maps to its value text, so sets are compared by content rather than by
    // pointer.
    for (auto it = params->getIterator(); !it->isDone(); it->next()) {
        values[it->currentItem().getName()] = it->currentItem().getValueText();
    }
    return values;
}

// A texture with fixed ID 5 and size 1x1x1; each begin and end logs its name and unit, so tests
// can read back the order textures were bound.
struct FakeTexture : I_Texture {
    FakeTexture(std::string n, Log* l) : name(std::move(n)), log(l) {}
    MatSys::TextureID getID() const override { return 5; }
    void getSize(int& w, int& h, int& d) const override { w = h = d = 1; }
    void beginUsing(int unit) const override {
        log->push_back(name + " on " + std::to_string(unit));
    }
    void endUsing(int unit) const override {
        log->push_back(name + " off " + std::to_string(unit));
    }
    std::string name;
    Log* log;
};

// A program that logs on/off, keeps a copy of the parameters it was made or set with, and
// remembers the pointer it was last begun with, so tests can check which parameter object it was
// handed.
struct FakeProgram : I_ShaderProgram {
    FakeProgram(std::string n, const ShaderParams& p, Log* l)
        : name(std::move(n)), params(p), log(l) {}
    unsigned int getID() const override { return 3; }
    bool beginUsing(const ShaderParams* p) override {
        seenParams = p;
        log->push_back(name + " on");
        return true;
    }
    void endUsing() override { log->push_back(name + " off"); }
    const ShaderParams& getParams() const override { return params; }
    bool setParams(const ShaderParams& p) override {
        params = p;
        return true;
    }
    std::string name;
    ShaderParams params;
    Log* log;
    // Stays null until beginUsing runs; it is set even when the material passes null.
    const ShaderParams* seenParams = nullptr;
};

// Makes a program of any name except those starting with "bad"; records name and path.
struct FakeProgramMaker : MatSys::I_ShaderProgramMaker {
    // Every overload funnels into make; only the path-taking one records a non-empty path.
    I_ShaderProgram* create(const std::string& name, const ShaderParams& params,
                            const std::vector<std::string>&) override {
        return make(name, params, "");
    }
    I_ShaderProgram* create(const std::string& name, const ShaderParams& params) override {
        return make(name, params, "");
    }
    I_ShaderProgram* create(const std::string& name, const ShaderParams& params,
                            const std::string& path) override {
        return make(name, params, path);
    }
    void setLoadDir(const std::string&) override {}

    I_ShaderProgram* make(const std::string& name, const ShaderParams& params,
                          const std::string& path) {
        calls.push_back(name + " from " + path);
        // rfind with position 0 tests only for a "bad" prefix, so "badProgram" and "badOne" fail
        // while "abad" would not.
        return name.rfind("bad", 0) == 0 ? nullptr : new FakeProgram(name, params, &log);
    }
    // One entry per creation request, as "name from path", so tests can count how often a program
    // was asked for and where it was loaded from.
    Log calls;
    // Shared by every program this maker creates.
    Log log;
};

// Makes a texture of any name except "missing.tga".
struct FakeTextureMaker : MatSys::I_TextureMaker {
    // The raw-byte form is never used by these tests and always yields nothing.
    I_Texture* create(const std::string&, unsigned char*, int, int, int) override {
        return nullptr;
    }
    I_Texture* create(const std::string& name) override {
        // A null return lets tests see how a texture that cannot be made is handled.
        return name == "missing.tga" ? nullptr : new FakeTexture(name, &log);
    }
    Log log;
};

TEST(Material, BindsTexturesInListOrderThenTheProgram) {
    Log log;
    FakeProgram program("prog", ShaderParams(), &log);
    FakeTexture stone("stone", &log), moss("moss", &log);
    const ShaderParams given = paramsOf({"tint:3f=1,0,0"});
    Material material(&program, &given);
    material.bindTexture(3, &stone);
    material.bindTexture(0, &moss);

    material.beginUsing();
    material.endUsing();

    // Textures start in the order they were bound, so unit 3 comes before unit 0, and the program
    // starts last; ending follows the same order, not the reverse.
    EXPECT_EQ(log,
              (Log{"stone on 3", "moss on 0", "prog on", "stone off 3", "moss off 0", "prog off"}));
    // The program gets the material's own copy of the parameters.
    EXPECT_EQ(program.seenParams, material.getParams());
    // The material copied the parameters on construction, so the program sees the material's
    // pointer and not the caller's.
    EXPECT_NE(program.seenParams, &given);
    EXPECT_EQ(valuesOf(program.seenParams), valuesOf(&given));
}

TEST(Material, WithoutAProgramUsingItDoesNothing) {
    Log log;
    FakeTexture stone("stone", &log);
    Material material(nullptr, nullptr);
    material.bindTexture(0, &stone);
    material.beginUsing();
    material.endUsing();
    // With a null program, beginUsing binds no texture either, so the log stays empty.
    EXPECT_TRUE(log.empty());
}

TEST(Material, AUnitBoundToNoTextureIsPassedOver) {
    Log log;
    FakeProgram program("prog", ShaderParams(), &log);
    FakeTexture a("a", &log);
    Material material(&program, nullptr);
    // A null texture on unit 0 is kept in the list but skipped on use, so only unit 1 logs.
    material.bindTexture(0, nullptr);
    material.bindTexture(1, &a);
    material.beginUsing();
    material.endUsing();
    EXPECT_EQ(log, (Log{"a on 1", "prog on", "a off 1", "prog off"}));
}

TEST(Material, BindingAUnitAgainReplacesItsTexture) {
    Log log;
    FakeTexture a("a", &log), b("b", &log), c("c", &log);
    Material material;
    material.bindTexture(0, &a);
    material.bindTexture(1, &b);
    material.bindTexture(0, &c);
    // Rebinding unit 0 swaps its texture in place; the list keeps unit 0 first instead of
    // appending a new entry.
    EXPECT_EQ(material.getTextures(), (Material::TextureList{{0, &c}, {1, &b}}));
}

TEST(Material, KeepsItsOwnCopyOfTheParameters) {
    Log log;
    FakeProgram program("prog", ShaderParams(), &log);
    FakeTexture a("a", &log);
    ShaderParams given = paramsOf({"tint:3f=1,0,0"});
    Material material(&program, &given);
    material.bindTexture(2, &a);
    // Added after construction, so the material's copy must not gain "late".
    given.add("late:1f=1");
    EXPECT_EQ(valuesOf(material.getParams()),
              (std::map<std::string, std::string>{{"tint", "1,0,0"}}));

    // Copies share program and textures but not the parameters.
    Material copy(material);
    // Default-constructed first so that copy assignment, not copy construction, is tested.
    Material assigned;
    assigned = material;
    // Both the copy-constructed and the assigned material must share the program and texture
    // pointers but own separate parameter objects with equal contents.
    for (const Material* other : {&copy, &assigned}) {
        EXPECT_EQ(other->getProgram(), &program);
        EXPECT_EQ(other->getTextures(), material.getTextures());
        ASSERT_NE(other->getParams(), nullptr);
        EXPECT_NE(other->getParams(), material.getParams());
        EXPECT_EQ(valuesOf(other->getParams()), valuesOf(material.getParams()));
    }

    // Handing a material its own parameters keeps them intact.
    material.setParams(material.getParams());
    // Setting its own parameters is self-assignment; the contents still match the untouched copy.
    EXPECT_EQ(valuesOf(material.getParams()), valuesOf(copy.getParams()));
    // Null clears the parameters, and beginUsing then passes null on to the program.
    material.setParams(nullptr);
    EXPECT_EQ(material.getParams(), nullptr);
    material.beginUsing();
    EXPECT_EQ(program.seenParams, nullptr);
}

// A material store over a maker, a program store and a texture store, all fed by fakes;
// definition files go to a temporary folder that is the maker's load directory.
struct Materials {
    // The temporary folder is declared first, so it exists before the maker below takes its path
    // as the load directory; members are built in declaration order, so each store gets an already
    // built maker.
    TestSupport::TempDir dir;
    FakeProgramMaker programMaker;
    FakeTextureMaker textureMaker;
    MatSys::ShaderProgramStore programs{&programMaker};
    MatSys::TextureStore textures{&textureMaker};
    MatSys::MaterialMaker maker{&programs, &textures, dir.path()};
    MatSys::MaterialStore store{&maker};

    // Looks a program up with false, as the tests do to fetch one that already exists; the cast
    // holds because every program here comes from FakeProgramMaker.
    FakeProgram* program(const std::string& name) {
        return static_cast<FakeProgram*>(programs.get(name, false));
    }
    // The names of the bound textures, by unit.
    std::map<int, std::string> texturesOf(const Material* material) {
        std::map<int, std::string> names;
        for (const auto& [unit, texture] : material->getTextures()) {
            // The cast holds because every texture here comes from FakeTextureMaker.
            names[unit] = static_cast<const FakeTexture*>(texture)->name;
        }
        return names;
    }
};

TEST(MaterialStore, MakesADefinitionFileMaterialFromTheLoadDirectory) {
    Materials m;
    // The quoted params value spans lines and allows spaces around ':' and '='; the texture list
    // mixes good entries with "junk" (no unit), "2:a.tga:x" (an extra field) and "missing.tga"
    // (which the texture maker refuses), none of which are bound.
    const std::string file = m.dir.write("rock.matdef", "rock_PROG == stone\n"
                                                        "rock_MAT_stone_PARAMS == \"tint:3f=1,0,0\n"
                                                        "size : 1f = 2\n"
                                                        "\"\n"
                                                        "rock_MAT_other_PARAMS == odd:1f=9\n"
                                                        "rock_MAT_TEXTURES == 0:a.tga, 1 : b.tga, "
                                                        "junk, 2:a.tga:x, 3:missing.tga\n");
    const ShaderParams given = paramsOf({"size:1f=5", "extra:1i=3"});

    // add reads the file and merges in the given parameters.
    Material* rock = m.store.add("rock.matdef", &given);

    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(m.store.get("rock.matdef", false), rock);
    // The material is stored under its full file name, not under the bare name used inside the
    // file.
    EXPECT_FALSE(m.store.exists("rock"));
    // The program named by rock_PROG was asked for once, with the definition file as its load
    // path.
    EXPECT_EQ(m.programMaker.calls, (Log{"stone from " + file}));
    EXPECT_EQ(rock->getProgram(), m.program("stone"));
    // The given parameters win over the defined ones; other programs' keys are not read.
    EXPECT_EQ(valuesOf(rock->getParams()), (std::map<std::string, std::string>{
                                               {"extra", "3"}, {"size", "5"}, {"tint", "1,0,0"}}));
    // Only units 0 and 1 survive; the malformed entries and the texture that could not be made
    // leave no binding.
    EXPECT_EQ(m.texturesOf(rock), (std::map<int, std::string>{{0, "a.tga"}, {1, "b.tga"}}));
}

TEST(MaterialStore, DefaultsWhenKeysOrFilesAreMissing) {
    Materials m;
    // The file has no _PROG key, so the program name falls back to the material name without its
    // extension.
    m.dir.write("plain.matdef", "plain_MAT_TEXTURES == 0:a.tga\n");
    // A name without the extension is itself the path; here only the overriding store has it.
    CFG::getDefaultOverrides()->add("ghost_PROG", "glow");

    Material* plain = m.store.get("plain.matdef", true);
    // With no extension, "ghost" is both name and path; the override store's ghost_PROG picks
    // "glow".
    Material* ghost = m.store.get("ghost", true);
    // The file does not exist, yet a material is still made with a program of its own name, read
    // from that path.
    Material* nothing = m.store.get("nothing.matdef", true);

    ASSERT_NE(plain, nullptr);
    ASSERT_NE(ghost, nullptr);
    ASSERT_NE(nothing, nullptr);
    EXPECT_EQ(plain->getProgram(), m.program("plain"));
    EXPECT_EQ(ghost->getProgram(), m.program("glow"));
    EXPECT_EQ(nothing->getProgram(), m.program("nothing"));
    EXPECT_EQ(m.programMaker.calls,
              (Log{"plain from " + m.dir.file("plain.matdef"), "glow from ghost",
                   "nothing from " + m.dir.file("nothing.matdef")}));
    for (const Material* material : {plain, ghost, nothing}) {
        // No _PARAMS key and no given parameters leave each material with none at all.
        EXPECT_EQ(material->getParams(), nullptr);
    }
    EXPECT_EQ(m.texturesOf(plain), (std::map<int, std::string>{{0, "a.tga"}}));
}

TEST(MaterialStore, AMaterialMadeFromDefaultsIsWarnedOnceNamingTheFileLookedIn) {
    Materials m;
    // known_PROG defines "known" directly; own_SHADERS defines a program called "own", which also
    // counts as defining material "own".
    const std::string mats = m.dir.write("mats.cfg", "known_PROG == stone\n"
                                                     "own_SHADERS == own.VS.glsl\n");
    // The key says "kow", so nothing defines "cow".
    m.dir.write("cow.matdef", "kow_PROG == stone\n");
    // The quoted value is never closed, which makes the file unreadable.
    m.dir.write("open.matdef", "open_PROG == \"stone\n");
    m.dir.write("empty.matdef", "");
    struct Case {
        std::string name, path, warning;
    };
    const Case cases[] = {
        {"known", mats, ""},
        // A program defined under the material's own name defines the material too.
        {"own", mats, ""},
        {"nope", mats,
         "Material nope is not defined in " + mats +
             ": there is no nope_PROG, nope_MAT_TEXTURES or nope_MAT_nope_PARAMS key"},
        {"cow.matdef", "",
         "Material cow is not defined in " + m.dir.file("cow.matdef") +
             ": there is no cow_PROG, cow_MAT_TEXTURES or cow_MAT_cow_PARAMS key"},
        {"gone.matdef", "",
         "Can't read material gone from " + m.dir.file("gone.matdef") + ": no such file"},
        {"empty.matdef", "",
         "Can't read material empty from " + m.dir.file("empty.matdef") + ": the file is empty"},
        {"open.matdef", "",
         "Can't read material open from " + m.dir.file("open.matdef") +
             ": the quoted value of open_PROG is not closed"},
        // A bare name is its own path: only the overriding store could define it.
        {"phantom", "",
         "Material phantom is not defined: there is no phantom_PROG, phantom_MAT_TEXTURES or "
         "phantom_MAT_phantom_PARAMS key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture per case, so each case's warning is checked on its own.
        const TestSupport::ErrorCapture errors;
        // Made as before, from the defaults; asked for twice, warned once.
        for (int i = 0; i < 2; ++i) {
            // Without a path the two-argument create is used and the name serves as the path;
            // otherwise the name is looked up in the given config.
            std::unique_ptr<Material> made(c.path.empty()
                                               ? m.maker.create(c.name, nullptr)
                                               : m.maker.create(c.name, nullptr, c.path));
            // Every case still yields a material built from defaults; the warning is the only sign
            // that something was wrong.
            EXPECT_NE(made, nullptr);
        }
        // Two requests, one warning: the second creation must stay silent.
        EXPECT_EQ(errors.text(), c.warning.empty() ? "" : "WARNING: " + c.warning + "\n");
    }
}

TEST(MaterialStore, AProgramThatCannotBeMadeGivesNoMaterialAndIsAskedForAgain) {
    Materials m;
    m.dir.write("rust.matdef", "rust_PROG == badProgram\n");
    // The program maker returns null for the "bad" prefix, so no material is made and nothing is
    // stored.
    EXPECT_EQ(m.store.get("rust.matdef", true), nullptr);
    EXPECT_EQ(m.store.get("rust.matdef", true), nullptr);
    EXPECT_FALSE(m.store.exists("rust.matdef"));
    // Because nothing was stored, the second request asked the program maker again.
    EXPECT_EQ(m.programMaker.calls.size(), 2u);
    // A null program given directly also yields no material; the cast picks the overload that
    // takes a program object.
    EXPECT_EQ(m.maker.create("x", static_cast<I_ShaderProgram*>(nullptr), nullptr), nullptr);
}

TEST(MaterialStore, AStoredProgramKeepsItsOwnParameters) {
    Materials m;
    // The program is put in the store first with parameters of its own, so later materials find it
    // there.
    ASSERT_NE(m.programs.add("shared", paramsOf({"color4v:4iv=FF,0,0,FF"})), nullptr);
    m.dir.write("one.matdef", "one_PROG == shared\n");
    m.dir.write("two.matdef", "two_PROG == shared\n");

    ASSERT_NE(m.store.get("one.matdef", true), nullptr);
    ASSERT_NE(m.store.get("two.matdef", true), nullptr);
    // Materials using a stored program without parameters must leave that program's own parameters
    // untouched.
    EXPECT_EQ(valuesOf(&m.program("shared")->getParams()),
              (std::map<std::string, std::string>{{"color4v", "FF,0,0,FF"}}));
}

TEST(MaterialStore, AddingToAnExistingMaterialChangesOnlyItsParameters) {
    Materials m;
    const std::string file = m.dir.write("mats.cfg", "leaf_MAT_leaf_PARAMS == a:1f=1\n");
    // The config gives leaf a=1; later adds of the same name must return this same material.
    Material* leaf = m.store.add("leaf", nullptr, file);
    ASSERT_NE(leaf, nullptr);
    const ShaderParams first = paramsOf({"a:1f=1"});
    const ShaderParams other = paramsOf({"b:1f=2"});

    struct Case {
        const char* what;
        bool withPath;
        const ShaderParams* params;
        std::map<std::string, std::string> expected;
    };
    const Case cases[] = {
        {"from a file, no parameters", true, nullptr, {{"a", "1"}}},
        {"from a file", true, &other, {{"b", "2"}}},
        {"by name", false, &other, {{"b", "2"}}},
        {"by name, no parameters", false, nullptr, {{"-", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Material* again =
            c.withPath ? m.store.add("leaf", c.params, file) : m.store.add("leaf", c.params);
        EXPECT_EQ(again, leaf);
        EXPECT_EQ(valuesOf(leaf->getParams()), c.expected);
        // Resets to a=1 so each case starts from the same state.
        leaf->setParams(&first);
    }
    // Re-adding never remakes the program; only the first add asked for it.
    EXPECT_EQ(m.programMaker.calls.size(), 1u);

    // A material put in by hand does not replace the stored one.
    Material loose;
    // Adding a ready-made material under a taken name returns the stored one, which stays in
    // place.
    EXPECT_EQ(m.store.add("leaf", &loose), leaf);
}

TEST(MaterialStore, AUnitThatIsNoNumberIsReportedAndStoresNothing) {
    Materials m;
    // The second entry's unit "x" is not a number.
    m.dir.write("odd.matdef", "odd_MAT_TEXTURES == 0:a.tga, x:b.tga\n");
    try {
        m.store.get("odd.matdef", true);
        FAIL() << "no error";
    } catch (const Util::ConversionError& error) {
        // The conversion error propagates out of get, and its text names the key and the file it
        // came from.
        EXPECT_EQ(std::string(error.what()), "Cant convert String to Num:x (odd_MAT_TEXTURES in " +
                                                 m.dir.file("odd.matdef") + ")");
    }
    // The throw happens before storing, so no half-made material stays behind.
    EXPECT_FALSE(m.store.exists("odd.matdef"));
}

TEST(MaterialStore, WithoutAMakerItMakesNothing) {
    MatSys::MaterialStore store;
    // A store without a maker reports this fixed text as its extension and makes nothing, whether
    // asked by get or by add.
    EXPECT_EQ(store.getMatdefExt(), "WTH!!");
    EXPECT_EQ(store.get("rock.matdef", true), nullptr);
    EXPECT_EQ(store.add("rock", nullptr, "rock.matdef"), nullptr);

    Materials m;
    EXPECT_EQ(m.store.getMatdefExt(), ".matdef");
    // The store reads the extension from its maker each time, so a change there shows through at
    // once.
    m.maker.setMatdefExt(".mat");
    EXPECT_EQ(m.store.getMatdefExt(), ".mat");
}

TEST(MaterialStore, IteratesAndDestroysByName) {
    Materials m;
    for (const char* name : {"b", "a", "c"}) {
        m.store.add(name, new Material);
    }
    // destroy reports true when it removes a name and false when the name is absent.
    EXPECT_TRUE(m.store.destroy("b"));
    EXPECT_FALSE(m.store.destroy("b"));
    Log names;
    // Iteration comes back in name order ("a", "c"), not insertion order.
    for (auto it = m.store.getIterator(); !it->isDone(); it->next()) {
        names.push_back(it->currentItem().first);
    }
    EXPECT_EQ(names, (Log{"a", "c"}));
    m.store.clear();
    // After clear the iterator is done straight away.
    EXPECT_TRUE(m.store.getIterator()->isDone());
}

TEST(MaterialMaker, LoadDirectoryEndsWithOneSlash) {
    struct Case {
        std::string dir, name, expectedPath;
    };
    // A slash is appended only when one is missing, and an empty directory leaves the bare file
    // name.
    const Case cases[] = {
        {"data", "rock.matdef", "data/rock.matdef"},
        {"data/", "rock.matdef", "data/rock.matdef"},
        {"", "rock.matdef", "rock.matdef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        FakeProgramMaker programMaker;
        MatSys::ShaderProgramStore programs(&programMaker);
        // A null texture store is enough here because these materials have no textures.
        MatSys::MaterialMaker maker(&programs, nullptr, c.dir);
        std::unique_ptr<Material> rock(maker.create(c.name, nullptr));
        ASSERT_NE(rock, nullptr);
        EXPECT_EQ(programMaker.calls, (Log{"rock from " + c.expectedPath}));
    }
}

TEST(MaterialMaker, TakesANamedProgramFromTheProgramStore) {
    Materials m;
    const ShaderParams given = paramsOf({"a:1f=1"});
    // Wrapping in std::string selects the create overload that takes a program name to fetch from
    // the program store.
    std::unique_ptr<Material> made(m.maker.create("m", std::string("fresh"), &given));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getProgram(), m.program("fresh"));
    EXPECT_EQ(valuesOf(made->getParams()), valuesOf(&given));
    // A program name with the "bad" prefix cannot be made, so there is no material.
    EXPECT_EQ(m.maker.create("m", std::string("badOne"), nullptr), nullptr);
}

} // namespace
