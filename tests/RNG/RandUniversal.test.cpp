/*
 * Tests RandUniversal's seeding and output: draw reads getFloat repeatedly, and sequenceOf seeds a
 * fresh generator through a callback and takes 200 values, so that two ways of seeding can be
 * compared value by value. The tests cover reference values after a long run, which seeding forms
 * are equivalent, how array seeding rewrites the caller's array, and the range of the output.
 */
#include "RNG/RandUniversal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using RNG::RandUniversal;

std::vector<float> draw(RandUniversal& rng, int count) {
    std::vector<float> values(count);
    for (auto& v : values) {
        v = rng.getFloat();
    }
    return values;
}

std::vector<float> sequenceOf(const std::function<void(RandUniversal&)>& seed) {
    RandUniversal rng;
    seed(rng);
    return draw(rng, 200);
}

// The check values published with the generator.
TEST(RandUniversalTest, MatchesPublishedReference) {
    RandUniversal rng;
    // Values are compared exactly, so each of the six after 20000 draws, multiplied by 4096 *
    // 4096, must come out as exactly that whole number.
    rng.initialise(1802, 9373);
    draw(rng, 20000);
    for (double expected : {6533892.0, 14220222.0, 7275067.0, 6172232.0, 8354498.0, 10633180.0}) {
        EXPECT_EQ(rng.getFloat() * 4096.0 * 4096.0, expected);
    }
}

// Two seedings that must produce the same first 200 values; name labels the instantiated test.
struct SeedCase {
    const char* name;
    std::function<void(RandUniversal&)> seed;
    std::function<void(RandUniversal&)> sameAs;
};

void PrintTo(const SeedCase& c, std::ostream* os) {
    *os << c.name;
}

class SeedingTest : public ::testing::TestWithParam<SeedCase> {};

TEST_P(SeedingTest, GivesTheSameSequence) {
    EXPECT_EQ(sequenceOf(GetParam().seed), sequenceOf(GetParam().sameAs));
}

// Array seeds fold as v[n % 2] ^= rotl(v[n], n % 32), an odd count XORs the last seed into
// both, then (v[0] % 31329, v[1] % 30082); the expected pairs were worked out by hand.
INSTANTIATE_TEST_SUITE_P(
    Seeds, SeedingTest,
    ::testing::Values(
        // The first seed only matters modulo 177 * 177 = 31329.
        SeedCase{"FirstSeedWraps", [](auto& r) { r.initialise(0, 5); },
                 [](auto& r) { r.initialise(31329, 5); }},
        SeedCase{"SingleSeed", [](auto& r) { r.initialise(123456789u); },
                 [](auto& r) { r.initialise(20529, 134); }},
        SeedCase{"ArrayOfOne",
                 [](auto& r) {
                     unsigned int v[] = {123456789u};
                     r.initialise(v, 1);
                 },
                 [](auto& r) { r.initialise(123456789u); }},
        SeedCase{"NoSeeds", [](auto& r) { r.initialise(nullptr, 1); },
                 [](auto& r) { r.initialise(0u); }},
        SeedCase{"CountZero",
                 [](auto& r) {
                     // A count of zero ignores the array's contents and behaves like seed 0.
                     unsigned int v[] = {5u, 6u};
                     r.initialise(v, 0);
                 },
                 [](auto& r) { r.initialise(0u); }},
        SeedCase{"ArrayOfFour",
                 [](auto& r) {
                     unsigned int v[] = {0xdeadbeefu, 0x12345678u, 0xcafebabeu, 0x0badf00du};
                     r.initialise(v, 4);
                 },
                 [](auto& r) { r.initialise(11740, 19402); }},
        // 33 seeds reach n = 32, a rotation by zero.
        SeedCase{"ArrayOf33",
                 [](auto& r) {
                     std::vector<unsigned int> v;
                     for (unsigned int i = 1; i <= 33; ++i) {
                         v.push_back(i * 2654435761u);
                     }
                     r.initialise(v.data(), 33);
                 },
                 [](auto& r) { r.initialise(6419, 29085); }},
        SeedCase{"Unseeded", [](auto&) {}, [](auto& r) { r.initialise(0u); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The fold starts at the third seed: v[0] ^= rotl(3, 2) turns 1 into 13, then the odd count XORs
// the last seed 3 into both, giving v[0] = 14 and v[1] = 2 ^ 3 = 1, while v[2] is left as 3.
TEST(RandUniversalTest, ArraySeedingChangesTheArray) {
    RandUniversal rng;
    unsigned int v[] = {1, 2, 3};
    rng.initialise(v, 3);
    EXPECT_EQ(v[0], 14u);
    EXPECT_EQ(v[1], 1u);
    EXPECT_EQ(v[2], 3u);
}

// 200000 draws should fall in [0, 1) and come within 0.001 of both ends.
TEST(RandUniversalTest, ValuesStayInHalfOpenUnitInterval) {
    RandUniversal rng;
    rng.initialise(42u);
    const auto values = draw(rng, 200000);
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    EXPECT_GE(*low, 0.0f);
    EXPECT_LT(*high, 1.0f);
    // Spread over the whole interval, not stuck in part of it.
    EXPECT_LT(*low, 0.001f);
    EXPECT_GT(*high, 0.999f);
}

} // namespace
