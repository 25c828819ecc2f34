#include "Font/TextureFont.h"

#include "MatSys/OGL/Color.h"
#include "MatSys/OGL/Texture.h"

#include "FontTestSupport.h"
#include "support/GLWindow.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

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

// An 8x8 texture, rows from the bottom up, each row in the colour its row number picks.
std::vector<unsigned char> rowsOf(const std::vector<Util::RGBA>& rows) {
    std::vector<unsigned char> pixels;
    for (const Util::RGBA& row : rows) {
        for (int x = 0; x < 8; ++x) {
            pixels.insert(pixels.end(), {row.r, row.g, row.b, row.a});
        }
    }
    return pixels;
}

const MatSys::TextureOptions PLAIN(true, false, false);
const Util::RGBA RED(255, 0, 0, 255);
const Util::RGBA BLUE(0, 0, 255, 255);

bool anyGreen(const unsigned char* p) {
    return p[1] > 0;
}

// White text in a solid red texture comes out red, however the texture is handed over, and the
// texture units are left as they were found.
TEST(TextureFont, WhiteTextTakesTheColourOfItsTexture) {
    struct Case {
        const char* what;
        bool asDefault;
        int unit;
    };
    const Case cases[] = {
        {"given to display", false, 0},
        {"default on unit 0", true, 0},
        {"default on unit 2", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::GLWindow window(128, 64);
        FontTest::pixelProjection(128, 64);
        FontFTGL::TextureFont font(PATH, 24);
        MatSys::OGL::Color white(Util::RGBA(255, 255, 255, 255));
        const std::vector<unsigned char> red = rowsOf(std::vector<Util::RGBA>(8, RED));
        MatSys::OGL::Texture texture(red.data(), 32, 8, 8, 1, PLAIN);
        if (c.asDefault) {
            font.setTexture(&texture, c.unit);
            font.display("HH", FTPoint(20, 30, 0), &white);
        } else {
            font.display("HH", FTPoint(20, 30, 0), &white, &texture);
        }

        EXPECT_FALSE(FontTest::litBox(128, 64, FontTest::red).empty());
        EXPECT_TRUE(FontTest::litBox(128, 64, anyGreen).empty());
        GLint active = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        EXPECT_EQ(active, GL_TEXTURE0);
        for (GLenum unit : {GL_TEXTURE1, GL_TEXTURE2}) {
            glActiveTexture(unit);
            EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
            EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
            EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_T));
        }
        glActiveTexture(GL_TEXTURE0);
    }
}

// The texture starts at the baseline and repeats once per point size: red below, blue above
// shows red in the lower part of a capital and blue in its top.
TEST(TextureFont, TheTextureRisesFromTheBaseline) {
    TestSupport::GLWindow window(128, 64);
    FontTest::pixelProjection(128, 64);
    FontFTGL::TextureFont font(PATH, 32);
    MatSys::OGL::Color white(Util::RGBA(255, 255, 255, 255));
    const std::vector<unsigned char> pixels = rowsOf({RED, RED, RED, RED, BLUE, BLUE, BLUE, BLUE});
    MatSys::OGL::Texture texture(pixels.data(), 32, 8, 8, 1, PLAIN);
    font.display("HH", FTPoint(20, 16, 0), &white, &texture);

    const Box red = FontTest::litBox(128, 64, FontTest::red);
    const Box blue =
        FontTest::litBox(128, 64, [](const unsigned char* p) { return p[2] > 200 && p[0] < 40; });
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(blue.empty());
    EXPECT_GE(red.y0, 16);
    EXPECT_LT(red.y1, blue.y0);
    // The capital is 0.73 of the size high, so its top reaches into the blue half.
    EXPECT_NEAR(blue.y1, 16 + 23, 2);
}

// FTGL reads beyond its glyph map on bytes that are no UTF-8 (a Latin-1 "ü" is 0xFC): such
// text is drawn, and measured by its end, as the text with U+FFFD for each of those bytes.
TEST(TextureFont, BytesThatAreNoUtf8AreDrawnAsTheReplacementCharacter) {
    const std::string bad = "\xef\xbf\xbd";
    std::string elevenBad;
    for (int i = 0; i < 11; ++i) {
        elevenBad += bad;
    }
    const struct {
        std::string text;
        std::string repaired;
    } cases[] = {
        {"\xffStart", bad + "Start"},
        {"M\xfcller", "M" + bad + "ller"},
        {"\xc0\x80\xed\xa0\x80\xf4\x90\x80\x80\xe2\x82", elevenBad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        TestSupport::GLWindow window(256, 64);
        FontTest::pixelProjection(256, 64);
        FontFTGL::TextureFont font(PATH, 16);
        MatSys::OGL::Color red(Util::RGBA(255, 0, 0, 255));
        const FTPoint end = font.display(c.text, FTPoint(10, 20, 0), &red);
        const Box drawn = FontTest::litBox(256, 64, FontTest::red);
        ASSERT_FALSE(drawn.empty());

        FontTest::pixelProjection(256, 64);
        const FTPoint expectedEnd = font.display(c.repaired, FTPoint(10, 20, 0), &red);
        const Box expectedBox = FontTest::litBox(256, 64, FontTest::red);
        EXPECT_DOUBLE_EQ(end.X(), expectedEnd.X());
        EXPECT_GT(end.X(), drawn.x1);
        EXPECT_EQ(drawn.x0, expectedBox.x0);
        EXPECT_EQ(drawn.x1, expectedBox.x1);
        EXPECT_EQ(drawn.y0, expectedBox.y0);
        EXPECT_EQ(drawn.y1, expectedBox.y1);
    }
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

// What the font file has a glyph for; control characters are drawn by no font.
TEST(TextureFont, SaysWhichCharactersItCanDraw) {
    const FontFTGL::TextureFont font(PATH, 12);
    for (const char32_t c : {U'A', U' ', U'\u00c9', U'\u00df', U'\u20ac'}) {
        EXPECT_TRUE(font.canDraw(c)) << static_cast<unsigned>(c);
    }
    for (const char32_t c : {U'\u4e2d', U'\t', U'\u0085', char32_t{0x110000}}) {
        EXPECT_FALSE(font.canDraw(c)) << static_cast<unsigned>(c);
    }
    EXPECT_FALSE(FontFTGL::TextureFont("/no/such/font.ttf", 12).canDraw(U'A'));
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
