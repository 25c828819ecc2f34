#include "Font/TextureFont.h"

#include "MatSys/OGL/Color.h"

#include "FontTestSupport.h"
#include "support/GLWindow.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using FontTest::Box;

const std::string PATH = FontTest::DEJAVU_DIR + "/" + FontTest::DEJAVU;

TEST(TextureFont, DrawsTextOnItsBaselineInTheGivenColour) {
    TestSupport::GLWindow window(128, 64);
    FontTest::pixelProjection(128, 64);
    FontFTGL::TextureFont font(PATH, 24);
    ASSERT_TRUE(font.valid());
    EXPECT_EQ(font.getName(), PATH);
    EXPECT_EQ(font.getSize(), 24);
    EXPECT_FLOAT_EQ(font.getRowHeight(), 36.0f);

    MatSys::OGL::Color red(Util::RGBA(255, 0, 0, 255));
    const FTPoint end = font.display("HH", FTPoint(20, 30, 0), &red);

    const Box box = FontTest::litBox(128, 64, FontTest::red);
    ASSERT_FALSE(box.empty());
    // "H" sits on the baseline and has no descent; its left bearing is a few pixels.
    EXPECT_EQ(box.y0, 30);
    EXPECT_GE(box.x0, 20);
    EXPECT_LE(box.x0, 24);
    // The capital height of DejaVu Sans is 0.73 of the size.
    EXPECT_NEAR(box.height(), 17, 2);
    EXPECT_GT(end.X(), box.x1);
    EXPECT_LT(end.X(), box.x1 + 6);
    EXPECT_DOUBLE_EQ(end.Y(), 30.0);
    // Nothing but the red and its blended edges.
    const Box other =
        FontTest::litBox(128, 64, [](const unsigned char* p) { return p[1] > 0 || p[2] > 0; });
    EXPECT_TRUE(other.empty());
}

TEST(TextureFont, TheDefaultColourIsUsedWhenNoneIsGiven) {
    TestSupport::GLWindow window(64, 64);
    FontTest::pixelProjection(64, 64);
    FontFTGL::TextureFont font(PATH, 20);
    MatSys::OGL::Color green(Util::RGBA(0, 255, 0, 255));
    font.setColor(&green);
    font.display("I", FTPoint(10, 10, 0));
    EXPECT_FALSE(FontTest::litBox(64, 64, [](const unsigned char* p) {
                     return p[1] > 200 && p[0] == 0;
                 }).empty());
    EXPECT_TRUE(FontTest::litBox(64, 64, [](const unsigned char* p) { return p[0] > 0; }).empty());
}

TEST(TextureFont, SizesCanChangeButNotBelowOne) {
    FontFTGL::TextureFont font(PATH, 12);
    EXPECT_TRUE(font.setSize(30));
    EXPECT_EQ(font.getSize(), 30);
    EXPECT_FLOAT_EQ(font.getRowHeight(), 45.0f);
    EXPECT_FALSE(font.setSize(0));
    EXPECT_FALSE(font.setSize(-4));
    EXPECT_EQ(font.getSize(), 30);
}

TEST(TextureFont, AFileThatIsNoFontGivesAnInvalidFontThatDrawsNothing) {
    TestSupport::GLWindow window(32, 32);
    FontTest::pixelProjection(32, 32);
    TestSupport::TempDir dir;
    const std::string text = dir.write("text.ttf", "no font in here\n");
    for (const std::string& path : {std::string("/no/such/font.ttf"), text}) {
        FontFTGL::TextureFont font(path, 12);
        EXPECT_FALSE(font.valid()) << path;
        EXPECT_EQ(font.getSize(), 0);
        EXPECT_FALSE(font.setSize(12));
        const FTPoint end = font.display("A", FTPoint(3, 4, 0));
        EXPECT_DOUBLE_EQ(end.X(), 3.0);
        EXPECT_DOUBLE_EQ(end.Y(), 4.0);
    }
    EXPECT_FALSE(FontFTGL::TextureFont(PATH, 0).valid());
    EXPECT_TRUE(FontTest::litBox(32, 32, FontTest::lit).empty());
}

} // namespace
