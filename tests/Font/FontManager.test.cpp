/*
 * Checks FontFTGL::FontManager, which loads fonts from its load directory and hands out one shared
 * I_Font per file and size. Users are counted, so a font is freed only when its last user gives it
 * back through removeFont. On failure getFont returns null and lastProblem names the full path and
 * the reason. The load directory is kept ending in a slash unless empty, and an empty one takes a
 * full path as the name.
 */
#include "Font/FontManager.h"

#include "Font/I_Font.h"

#include "FontTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using FontFTGL::FontManager;

TEST(FontManager, SharesOneFontPerFileAndSize) {
    FontManager manager(FontTest::DEJAVU_DIR);
    AFont::I_Font* a = manager.getFont(FontTest::DEJAVU, 16);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getName(), FontTest::DEJAVU_DIR + "/" + FontTest::DEJAVU);
    EXPECT_EQ(a->getSize(), 16);
    // Asking again for the same file and size returns the same pointer; another size gives another
    // font.
    EXPECT_EQ(manager.getFont(FontTest::DEJAVU, 16), a);
    AFont::I_Font* b = manager.getFont(FontTest::DEJAVU, 24);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(b->getSize(), 24);
    EXPECT_EQ(manager.getFont("DejaVuSans-Bold.ttf", 16)->getName(),
              FontTest::DEJAVU_DIR + "/DejaVuSans-Bold.ttf");
}

TEST(FontManager, AFontLivesUntilEveryUserHasGivenItBack) {
    FontManager manager(FontTest::DEJAVU_DIR);
    AFont::I_Font* font = manager.getFont(FontTest::DEJAVU, 16);
    ASSERT_EQ(manager.getFont(FontTest::DEJAVU, 16), font);

    // Two getFont calls made two users: the first removeFont keeps the font alive, the second
    // frees it, and a third call or a null pointer returns false.
    EXPECT_TRUE(manager.removeFont(font));
    // Still there for the second user: the leak and use checkers would see it otherwise.
    EXPECT_EQ(font->getSize(), 16);
    EXPECT_TRUE(manager.removeFont(font));
    EXPECT_FALSE(manager.removeFont(font));
    EXPECT_FALSE(manager.removeFont(nullptr));
}

TEST(FontManager, FilesThatAreNoFontsGiveNullAndSayWhy) {
    TestSupport::TempDir dir;
    dir.write("notes.ttf", "not a font");
    const std::string fonts = FontTest::DEJAVU_DIR + "/";
    // Each case gives a directory, a name and a size with the exact lastProblem expected; an empty
    // name leaves the directory itself, and sizes 0 and below are refused before drawing.
    const struct {
        std::string dir, name;
        int size;
        std::string problem;
    } cases[] = {
        {fonts, "missing.ttf", 16, fonts + "missing.ttf: no such file"},
        {fonts, FontTest::DEJAVU, 0, fonts + FontTest::DEJAVU + ": it cannot be drawn at size 0"},
        {fonts, FontTest::DEJAVU, -12,
         fonts + FontTest::DEJAVU + ": it cannot be drawn at size -12"},
        {fonts, "", 16, fonts + ": it is a directory"},
        {dir.path(), "notes.ttf", 16,
         dir.file("notes.ttf") + ": FreeType cannot read it as a font (error 2)"},
    };
    for (const auto& c : cases) {
        // A fresh manager for each case, so lastProblem holds only that case's failure.
        FontManager manager(c.dir);
        EXPECT_EQ(manager.getFont(c.name, c.size), nullptr) << c.name;
        EXPECT_EQ(manager.lastProblem(), c.problem);
    }
}

TEST(FontManager, TheLoadDirectoryEndsInASlashUnlessEmpty) {
    struct Case {
        std::string given, expected;
    };
    const Case cases[] = {
        {"fonts", "fonts/"}, {"fonts/", "fonts/"}, {"", ""}, {"/", "/"}, {"a/b", "a/b/"}};
    for (const Case& c : cases) {
        FontManager manager(c.given);
        EXPECT_EQ(manager.getLoadDir(), c.expected) << c.given;
        // setLoadDir applies the same rule as the constructor, so setting the given value again
        // gives the same result.
        manager.setLoadDir(c.given);
        EXPECT_EQ(manager.getLoadDir(), c.expected) << c.given;
    }
    FontManager manager("");
    // With an empty load directory the name is used as a full path.
    EXPECT_NE(manager.getFont(FontTest::DEJAVU_DIR + "/" + FontTest::DEJAVU, 12), nullptr);
}

} // namespace
