/*
 * Tests the two caching stores, ShaderStore and ShaderProgramStore, against fake makers. The fakes
 * record each call as a string and make nothing when the call text contains " bad". The recorded
 * calls show when a store asks its maker: only for names not stored yet, again after each failure,
 * and through the create overload matching the store call. The program fake keeps whatever
 * parameters it is given and can be set to refuse them, which tests how the program store replaces
 * parameters.
 */
#include "MatSys/I_ShaderMaker.h"
#include "MatSys/I_ShaderProgramMaker.h"
#include "MatSys/ShaderParams.h"
#include "MatSys/ShaderProgramStore.h"
#include "MatSys/ShaderStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MatSys::I_Shader;
using MatSys::I_ShaderProgram;
using MatSys::ShaderParams;

struct FakeShader : I_Shader {
    // A fixed ID is enough, since the stores only need a non-null object.
    unsigned int getID() const override { return 7; }
};

// Records what it is asked for; names starting with "bad" make nothing.
struct FakeShaderMaker : MatSys::I_ShaderMaker {
    std::vector<std::string> calls;

    void getTypeStrings(std::vector<std::string>& out) const override { out.push_back(".X"); }
    I_Shader* create(const std::string& name, const std::string&,
                     const std::vector<std::string>&) override {
        return make("code " + name);
    }
    I_Shader* create(const std::string& name) override { return make("name " + name); }
    I_Shader* create(const std::string& name, const std::string& path) override {
        return make("path " + name + " " + path);
    }
    void setLoadDir(const std::string&) override {}

    I_Shader* make(const std::string& call) {
        calls.push_back(call);
        // The search includes the leading space, so "name bad.X" fails while a call such as "name
        // abad" still makes an object.
        return call.find(" bad") == std::string::npos ? new FakeShader : nullptr;
    }
};

struct FakeProgram : I_ShaderProgram {
    explicit FakeProgram(const ShaderParams& p) : params(p) {}
    unsigned int getID() const override { return 3; }
    bool beginUsing(const ShaderParams*) override { return true; }
    void endUsing() override {}
    const ShaderParams& getParams() const override { return params; }
    bool setParams(const ShaderParams& p) override {
        params = p;
        // The parameters are stored even when acceptParams makes this report a refusal.
        return acceptParams;
    }
    ShaderParams params;
    bool acceptParams = true;
};

struct FakeProgramMaker : MatSys::I_ShaderProgramMaker {
    std::vector<std::string> calls;

    I_ShaderProgram* create(const std::string& name, const ShaderParams& params,
                            const std::vector<std::string>&) override {
        return make("shaders " + name, params);
    }
    I_ShaderProgram* create(const std::string& name, const ShaderParams& params) override {
        return make("name " + name, params);
    }
    I_ShaderProgram* create(const std::string& name, const ShaderParams& params,
                            const std::string& path) override {
        return make("path " + name + " " + path, params);
    }
    void setLoadDir(const std::string&) override {}

    I_ShaderProgram* make(const std::string& call, const ShaderParams& params) {
        calls.push_back(call);
        return call.find(" bad") == std::string::npos ? new FakeProgram(params) : nullptr;
    }
};

ShaderParams paramsOf(const std::string& text) {
    ShaderParams params;
    params.add(text);
    return params;
}

TEST(ShaderStore, MakesOnFirstRequestAndKeepsOnlyWhatWasMade) {
    FakeShaderMaker maker;
    MatSys::ShaderStore store(&maker);

    // With false, get only looks the name up. The calls list below shows that the maker was not
    // asked.
    EXPECT_EQ(store.get("a.X", false), nullptr);
    I_Shader* a = store.get("a.X", true);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(store.add("a.X"), a);
    // A stored name is returned by add even when a file is given, with no second maker call.
    EXPECT_EQ(store.add("a.X", "file"), a);
    I_Shader* b = store.add("b.X", "file");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(store.get("b.X", true), b);

    // Nothing made, nothing stored: the next request asks again.
    EXPECT_EQ(store.get("bad.X", true), nullptr);
    EXPECT_EQ(store.add("bad.X", "file"), nullptr);
    EXPECT_FALSE(store.exists("bad.X"));
    // Each failed name appears once per request, showing that failures were retried and never
    // cached.
    EXPECT_EQ(maker.calls, (std::vector<std::string>{"name a.X", "path b.X file", "name bad.X",
                                                     "path bad.X file"}));

    std::vector<std::string> types;
    store.getTypeStrings(types);
    EXPECT_EQ(types, std::vector<std::string>{".X"});
}

TEST(ShaderStore, WithoutAMakerFindsOnlyWhatWasAdded) {
    MatSys::ShaderStore store;
    EXPECT_EQ(store.get("a", true), nullptr);
    // Adding by file needs a maker, so without one nothing is made.
    EXPECT_EQ(store.add("a", "file"), nullptr);
    auto* shader = new FakeShader;
    // add with an object stores that object under the name and returns it.
    EXPECT_EQ(store.add("a", shader), shader);
    EXPECT_EQ(store.get("a", true), shader);
    std::vector<std::string> types;
    store.getTypeStrings(types);
    EXPECT_TRUE(types.empty());
}

TEST(ShaderProgramStore, MakesOnFirstRequestWithNoParameters) {
    FakeProgramMaker maker;
    MatSys::ShaderProgramStore store(&maker);

    EXPECT_EQ(store.get("p", false), nullptr);
    I_ShaderProgram* p = store.get("p", true);
    ASSERT_NE(p, nullptr);
    // get makes the program through the name-only create, with an empty parameter set.
    EXPECT_TRUE(p->getParams().empty());
    EXPECT_EQ(store.get("p", true), p);
    EXPECT_EQ(store.get("bad", true), nullptr);
    EXPECT_EQ(store.get("bad", true), nullptr);
    // Each get of bad asks the maker again.
    EXPECT_EQ(maker.calls, (std::vector<std::string>{"name p", "name bad", "name bad"}));

    // Only p is listed; the failed name left no entry.
    auto it = store.getIterator();
    ASSERT_FALSE(it->isDone());
    EXPECT_EQ(it->currentItem().first, "p");
    it->next();
    EXPECT_TRUE(it->isDone());
}

TEST(ShaderProgramStore, AddingAnExistingNameReplacesItsParameters) {
    FakeProgramMaker maker;
    MatSys::ShaderProgramStore store(&maker);

    I_ShaderProgram* p = store.add("p", paramsOf("a:1f=1"), "file");
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getParams().find("a"), nullptr);

    // add on a stored name hands the new set to setParams, so b replaces a, and no new program is
    // made.
    EXPECT_EQ(store.add("p", paramsOf("b:1f=2")), p);
    EXPECT_EQ(p->getParams().find("a"), nullptr);
    EXPECT_NE(p->getParams().find("b"), nullptr);
    EXPECT_EQ(store.add("p", paramsOf("c:1f=3"), "other file"), p);
    EXPECT_NE(p->getParams().find("c"), nullptr);
    EXPECT_EQ(maker.calls, std::vector<std::string>{"path p file"});

    // A program that refuses the parameters is not handed out, but stays stored.
    static_cast<FakeProgram*>(p)->acceptParams = false;
    // add returns nullptr when setParams reports a refusal.
    EXPECT_EQ(store.add("p", ShaderParams()), nullptr);
    EXPECT_EQ(store.get("p", false), p);
}

} // namespace
