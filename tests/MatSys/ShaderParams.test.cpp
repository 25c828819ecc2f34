/*
 * Tests how ShaderParams parses text of the form name:type=values, how it rejects malformed text,
 * and how it replaces, merges, copies and iterates its entries. The cases show that whitespace
 * around the parts is dropped, that doubled separators and empty values are skipped, and that
 * integer values are read as hexadecimal. A value that is no number throws Util::ConversionError
 * and leaves the set unchanged. Entries are keyed by case-sensitive name, and iteration follows
 * name order.
 */
#include "MatSys/ShaderParams.h"
#include "Util/ConversionError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MatSys::ShaderParam;
using MatSys::ShaderParams;

// Builds a comma list counting up from 1. For example, values(3) is "1,2,3".
std::string values(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) {
        text += (i > 1 ? "," : "") + std::to_string(i);
    }
    return text;
}

TEST(ShaderParams, ReadsTheTextForm) {
    struct Case {
        std::string text;
        std::string name;
        std::string type;
        std::vector<float> floats; // compared when the type reads floats
        std::vector<int> ints;     // compared otherwise
        // This is the expected getCount. For example, ids:2iv with four values expects 2 and m:4fv
        // with sixteen expects 4, while a:4fv with three values and n:1iv with five both expect 0.
        int count;
    };
    // Integers are hexadecimal: 10,20,30,40 become 16,32,48,64, and 0x1F becomes 31. sampler2D
    // values read as integers.
    const Case cases[] = {
        {"tint : 3f = 0.5, 1, 0", "tint", "3f", {0.5f, 1, 0}, {}, 0},
        {"ids:2iv=10,20,30,40", "ids", "2iv", {}, {16, 32, 48, 64}, 2},
        {"a:4fv=1,2,3", "a", "4fv", {1, 2, 3}, {}, 0},
        {"color4v:4iv = FF,80,00,FF", "color4v", "4iv", {}, {255, 128, 0, 255}, 1},
        {"tex:sampler2D=1", "tex", "sampler2D", {}, {1}, 0},
        {"x:1i=0x1F", "x", "1i", {}, {31}, 0},
        {"m:4fv=" + values(16),
         "m",
         "4fv",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
         {},
         4},
        {"n:1iv=" + values(5), "n", "1iv", {}, {1, 2, 3, 4, 5}, 0},
        // Too many values: nothing is read.
        {"big:1iv=" + values(17), "big", "1iv", {}, std::vector<int>(16, 0), 0},
        {"runs::4f==1", "runs", "4f", {1}, {}, 0},
        {" \tw\n : 1f = 7 \r", "w", "1f", {7}, {}, 0},
        {"gaps:2fv=,2,,3", "gaps", "2fv", {2, 3}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ShaderParams params;
        // add returns true only when the text parsed into a parameter.
        ASSERT_TRUE(params.add(c.text));
        const ShaderParam* p = params.find(c.name);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getType(), c.type);
        EXPECT_EQ(p->getCount(), c.count);
        EXPECT_EQ(p->hasFloatValues(), !c.floats.empty());
        // Unwritten slots stay 0, whatever the kind.
        for (int i = 0; i < ShaderParam::MAX_VALUES; ++i) {
            const float f = i < static_cast<int>(c.floats.size()) ? c.floats[i] : 0;
            const int n = i < static_cast<int>(c.ints.size()) ? c.ints[i] : 0;
            EXPECT_EQ(p->getFloats()[i], f) << "slot " << i;
            EXPECT_EQ(p->getInts()[i], n) << "slot " << i;
        }
    }
}

TEST(ShaderParams, TextThatIsNoParameterAddsNothing) {
    for (const std::string text :
         {"", "a:1f", "a = 1", "a:1f=1=2", "a:b:1f=1", " :1f=1", "a: =1", "no separators"}) {
        SCOPED_TRACE(text);
        ShaderParams params;
        EXPECT_FALSE(params.add(text));
        EXPECT_TRUE(params.empty());
    }
}

TEST(ShaderParams, ValueThatIsNoNumberThrowsAndLeavesTheSet) {
    ShaderParams params;
    params.add("a:1f=1");
    // The first two texts reuse the name a. The checks after the loop show that a throw leaves a's
    // earlier entry untouched and adds no b.
    for (const std::string text : {"a:1f=x", "a:4iv=FF,zz", "b:2f=1,-"}) {
        SCOPED_TRACE(text);
        try {
            params.add(text);
            ADD_FAILURE() << "no error";
        } catch (const Util::ConversionError& e) {
            // Only the message prefix is fixed, so it is matched as a starts-with test.
            EXPECT_EQ(std::string(e.what()).rfind("Cant convert String to Num:", 0), 0u);
        }
    }
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params.find("a")->getFloats()[0], 1.0f);
}

TEST(ShaderParams, SameNameReplacesAndIterationIsInNameOrder) {
    ShaderParams params;
    // b:1i=4 replaces b:1f=1. A and a stay separate entries because names are case-sensitive.
    params.add(std::vector<std::string>{"b:1f=1", "A:1f=2", "a:1f=3", "b:1i=4"});

    ShaderParams other;
    other.add(std::vector<std::string>{"a:2f=5,6", "c:1f=7"});
    // The copy is taken before the merge so it can be checked afterwards.
    const ShaderParams before = params;
    // merge takes other's entries over same-named ones: a becomes 2f=5,6 and c is added.
    params.merge(other);

    std::vector<std::string> seen;
    auto it = params.getIterator();
    for (it->first(); !it->isDone(); it->next()) {
        const ShaderParam p = it->currentItem();
        seen.push_back(p.getName() + ":" + p.getType() + "=" + p.getValueText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A:1f=2", "a:2f=5,6", "b:1i=4", "c:1f=7"}));
    // Past the end, currentItem gives a placeholder parameter instead of failing.
    EXPECT_EQ(it->currentItem().getName(), "UNNAMED_SHADER_PARAM");
    // A copy is a set of its own.
    EXPECT_EQ(before.size(), 3u);
    EXPECT_EQ(before.find("a")->getType(), "1f");
    EXPECT_EQ(before.find("c"), nullptr);
}

} // namespace
