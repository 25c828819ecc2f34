/*
 * Checks AFont::ScaledFont, which picks a font size from the window and loads it through an
 * I_FontManager. The expected values show each limit is a percentage of a side: widthPer percent
 * of the width and heightPer percent of the height, and the largest allowed size at or below both
 * is used, else the smallest allowed one. FakeManager records every size requested and every
 * removal, so the tests see exactly when a font is reloaded. The later tests use the real
 * FontManager and a GL window for a font shared by two users, the outline and depth testing.
 */
#include "Font/ScaledFont.h"

#include "Font/FontManager.h"
#include "MatSys/OGL/Color.h"
#include "Util/RGBA.h"

#include "FontTestSupport.h"
#include "support/GLWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using AFont::ScaledFont;
using Sizes = std::vector<int>;

// A font that only knows its size.
class FakeFont : public AFont::I_Font {
public:
    FakeFont(const std::string& name, int size) : AFont::I_Font(name), m_size(size) {}
    int getSize() const override { return m_size; }
    // Refused, so only ScaledFont's own size choice can change a fake font.
    bool setSize(int) override { return false; }
    float getRowHeight() const override { return 0.0f; }
    FTPoint display(const std::string&, const FTPoint& position, MatSys::I_Color*,
                    MatSys::I_Texture*) override {
        // Draws nothing and ends where it started.
        return position;
    }

private:
    int m_size;
};

// Hands out a new fake font for every request and records the sizes asked for.
class FakeManager : public AFont::I_FontManager {
public:
    std::string getLoadDir() const override { return ""; }
    void setLoadDir(const std::string&) override {}
    AFont::I_Font* getFont(const std::string& name, int size) override {
        requested.push_back(size);
        fonts.push_back(std::make_unique<FakeFont>(name, size));
        return fonts.back().get();
    }
    bool removeFont(AFont::I_Font*) override {
        ++removed;
        return removeSucceeds;
    }

    // Sizes in the order getFont was asked for them; each call adds a new font even for a size
    // asked before.
    Sizes requested;
    int removed = 0;
    // Lets a test make removeFont fail, to see that ScaledFont then keeps its font.
    bool removeSucceeds = true;
    std::vector<std::unique_ptr<FakeFont>> fonts;
};

TEST(ScaledFont, PicksTheLargestAllowedSizeThatFitsTheWindow) {
    struct Case {
        const char* name;
        Sizes sizes;
        int widthPer, heightPer, width, height;
        int expected;
    };
    const Sizes list = {12, 16, 24, 32};
    // Worked case: 3 % of 800 is 24 and 4 % of 600 is 24, so 24; with 3 and 3 the height limit is
    // 18, so 16 from the list; with an empty list the limit itself, 18, is used.
    const Case cases[] = {
        {"both limits 24", list, 3, 4, 800, 600, 24},
        {"height limit 18", list, 3, 3, 800, 600, 16},
        {"below the smallest", list, 5, 5, 200, 200, 12},
        {"above the largest", list, 5, 10, 800, 600, 32},
        {"exactly the smallest", list, 6, 6, 200, 200, 12},
        {"width limit 16", list, 2, 10, 800, 600, 16},
        {"unsorted list", {32, 12, 24, 16}, 3, 3, 800, 600, 16},
        {"no window yet", list, 3, 4, 0, 0, 12},
        {"any size", {}, 3, 3, 800, 600, 18},
        {"one size", {20}, 3, 3, 800, 600, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeManager manager;
        ScaledFont font(&manager, "f.ttf", c.widthPer, c.heightPer, 2.5, c.sizes, c.width,
                        c.height);
        EXPECT_EQ(manager.requested, Sizes{c.expected});
        EXPECT_EQ(font.getSize(), c.expected);
        // The row height is the size plus the spacing argument, 2.5 here.
        EXPECT_FLOAT_EQ(font.getRowHeight(), static_cast<float>(c.expected) + 2.5f);
    }
}

TEST(ScaledFont, ReloadsOnlyWhenTheChosenSizeChanges) {
    FakeManager manager;
    ScaledFont font(&manager, "f.ttf", 3, 4, 0, {12, 16, 24, 32}, 800, 600);
    // 3 % of 810 is 24.3 and 4 % of 610 is 24.4, which still pick 24, so nothing is requested or
    // removed.
    font.setScreenSize(810, 610); // still 24
    EXPECT_EQ(manager.requested, Sizes{24});
    EXPECT_EQ(manager.removed, 0);

    // 12 and 12 pick 12: the old font is given back and the new one requested.
    font.setScreenSize(400, 300);
    EXPECT_EQ(manager.requested, (Sizes{24, 12}));
    EXPECT_EQ(manager.removed, 1);
    // At 400x300, 8 % gives 32 and 24, so 24; then the new list {10, 20, 30} turns that limit into
    // 20.
    font.setWidthHeightPers(8, 8);
    font.setRangeSizes({10, 20, 30});
    EXPECT_EQ(manager.requested, (Sizes{24, 12, 24, 20}));
    EXPECT_FALSE(font.setSize(12));
    EXPECT_EQ(font.getSize(), 20);
}

TEST(ScaledFont, WithoutAllowedSizesNothingIsLoadedUntilTheWindowHasASize) {
    FakeManager manager;
    // No list and no window leave no size to choose, so nothing is loaded and display returns its
    // start point.
    ScaledFont font(&manager, "f.ttf", 3, 4, 0, {}, 0, 0);
    EXPECT_TRUE(manager.requested.empty());
    EXPECT_EQ(font.getSize(), 0);
    const FTPoint end = font.display("text", FTPoint(5, 6, 0));
    EXPECT_DOUBLE_EQ(end.X(), 5.0);

    font.setScreenSize(800, 600);
    EXPECT_EQ(manager.requested, Sizes{24});
    // A window shrunk to nothing has no size to load; the font in hand is kept.
    font.setScreenSize(0, 0);
    EXPECT_EQ(manager.requested, Sizes{24});
    EXPECT_EQ(manager.removed, 0);
    EXPECT_EQ(font.getSize(), 24);
}

TEST(ScaledFont, KeepsItsFontWhenTheManagerWillNotTakeItBack) {
    FakeManager manager;
    ScaledFont font(&manager, "f.ttf", 3, 4, 1, {12, 24}, 800, 600);
    manager.removeSucceeds = false;
    // The new size would be 12, but the manager refuses the old font back, so no new font is
    // requested and size 24 with its row height stays.
    font.setScreenSize(100, 100);
    EXPECT_EQ(manager.requested, Sizes{24});
    EXPECT_EQ(font.getSize(), 24);
    EXPECT_FLOAT_EQ(font.getRowHeight(), 25.0f);
}

TEST(ScaledFontDeathTest, AFontThatCannotBeLoadedStopsTheProgram) {
    FontFTGL::FontManager manager(FontTest::DEJAVU_DIR);
    // 24 from both limits picks 16, the size named in the message, which is followed by the
    // manager's problem.
    EXPECT_EXIT(ScaledFont(&manager, "missing.ttf", 3, 4, 0, {12, 16}, 800, 600),
                ::testing::ExitedWithCode(1),
                ": FONT FAILURE missing.ttf size 16: .*/missing.ttf: no such file");
}

TEST(ScaledFont, ASharedFontSurvivesTheOtherUserChangingSize) {
    TestSupport::GLWindow window(128, 64);
    FontFTGL::FontManager manager(FontTest::DEJAVU_DIR);
    MatSys::OGL::Color red(Util::RGBA(255, 0, 0, 255));
    // Both get size 16 and, through the real manager, the same shared font.
    ScaledFont menu(&manager, FontTest::DEJAVU, 3, 4, 0, {16, 32}, 800, 600);
    ScaledFont title(&manager, FontTest::DEJAVU, 3, 4, 0, {16, 32}, 800, 600);
    ASSERT_EQ(title.getSize(), 16);
    // 3 % of 1600 and 4 % of 1200 are 48, so menu moves to 32 and gives back its share of the 16
    // font.
    menu.setScreenSize(1600, 1200);
    EXPECT_EQ(menu.getSize(), 32);

    // The title's font of size 16 must still be alive and draw in the title's colour.
    title.setColor(&red);
    FontTest::pixelProjection(128, 64);
    title.display("H", FTPoint(10, 10, 0));
    const FontTest::Box box = FontTest::litBox(128, 64, FontTest::red);
    ASSERT_FALSE(box.empty());
    EXPECT_EQ(box.y0, 10);
    EXPECT_NEAR(box.height(), 12, 1); // capital height at size 16
}

// Pixels of the window that pass the test.
int countLit(int width, int height, const FontTest::PixelTest& test) {
    // Four bytes per pixel for RGBA; width is widened to size_t before multiplying.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    // Alignment 1 keeps rows packed, matching the buffer size computed above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int n = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        n += test(&pixels[i]) ? 1 : 0;
    }
    return n;
}

// White text on a white window cannot be read; with a dark rim it can, and the rim goes round
// every letter. The text's own colour is given back. Text is drawn over a nearer object too:
// what lies behind on the screen never hides it.
TEST(ScaledFont, ARimMakesTextReadOnAnyBackgroundAndNothingHidesText) {
    constexpr int W = 160, H = 64;
    TestSupport::GLWindow window(W, H);
    FontTest::pixelProjection(W, H);
    FontFTGL::FontManager fonts(FontTest::DEJAVU_DIR);
    // With no list the size is the limit itself: 100 % of 160 is 160 and 40 % of 64 is 25.6, so
    // 25.
    ScaledFont font(&fonts, FontTest::DEJAVU, 100, 40, 0.0, {}, W, H);
    ASSERT_EQ(font.getSize(), 25);
    MatSys::OGL::Color white(Util::RGBA(255, 255, 255, 255));
    auto dark = [](const unsigned char* p) { return p[0] < 60 && p[1] < 60 && p[2] < 60; };
    auto draw = [&] {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        font.display("HOH", FTPoint(20, 20, 0), &white);
    };
    draw();
    EXPECT_EQ(countLit(W, H, dark), 0) << "white on white";

    font.setOutline(Util::RGBA(0, 0, 0, 255), 8);
    draw();
    const FontTest::Box rim = FontTest::litBox(W, H, dark);
    ASSERT_FALSE(rim.empty());
    EXPECT_GT(countLit(W, H, dark), 150);
    // Two pixels (8 % of 25 points) on every side of the letters.
    EXPECT_LE(rim.x0, 22);
    EXPECT_EQ(rim.y0, 18);
    // The colour object passed to display is left as it was after the outline has been drawn.
    EXPECT_EQ(white.RGBA(), Util::RGBA(255, 255, 255, 255));

    // A near blue square written into the depth buffer, then red text over it.
    font.setOutline(Util::RGBA(0, 0, 0, 255), 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glColor3f(0, 0, 1);
    glBegin(GL_QUADS);
    // Under this projection z 0.9 lies nearer than the text at z 0, so with the default less-than
    // depth test the text would be rejected unless its drawing ignores depth.
    glVertex3f(0, 0, 0.9f);
    glVertex3f(W, 0, 0.9f);
    glVertex3f(W, H, 0.9f);
    glVertex3f(0, H, 0.9f);
    glEnd();
    MatSys::OGL::Color red(Util::RGBA(255, 0, 0, 255));
    font.display("HOH", FTPoint(20, 20, 0), &red);
    glDisable(GL_DEPTH_TEST);
    EXPECT_GT(countLit(W, H, FontTest::red), 100);
}

} // namespace
