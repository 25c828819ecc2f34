/*
 * Checks that Util::Singleton builds its object only on the first call to instance, through a
 * private constructor it reaches by friendship. It also checks at compile time that Singleton and
 * NonCopyable forbid copying.
 */
#include "Util/Singleton.h"
#include "Util/NonCopyable.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

class Registry : public Util::Singleton<Registry> {
public:
    static int s_constructed;
    int value = 0;

private:
    friend class Util::Singleton<Registry>;
    Registry() { ++s_constructed; }
};

int Registry::s_constructed = 0;

class Handle : Util::NonCopyable<Handle> {};

static_assert(!std::is_copy_constructible_v<Registry> && !std::is_copy_assignable_v<Registry>);
static_assert(!std::is_copy_constructible_v<Handle> && !std::is_copy_assignable_v<Handle>);
static_assert(std::is_default_constructible_v<Handle>);

TEST(SingletonTest, BuildsOneObjectOnFirstUse) {
    // The count is still 0 before the first instance call, so construction waits for first use.
    EXPECT_EQ(Registry::s_constructed, 0);
    Registry::instance().value = 7;
    EXPECT_EQ(&Registry::instance(), &Util::Singleton<Registry>::instance());
    EXPECT_EQ(Registry::instance().value, 7);
    EXPECT_EQ(Registry::s_constructed, 1);
}

} // namespace
