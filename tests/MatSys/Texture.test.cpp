/*
 * Tests the OpenGL texture class, its maker and the texture store against a live GL context. Each
 * test opens a GLWindow, then builds textures either from pixel arrays or from TGA files written
 * into a temporary directory. It binds each texture with beginUsing and reads back GL state or
 * drawn pixels. Dotted pieces of a texture's name, such as NMIP, NCMP and 3D, choose whether it
 * gets mipmaps, compression or a volume upload. The last tests check which file names the maker
 * accepts, and that the store gives exactly one warning line, naming the file and the reason, for
 * a picture it cannot load.
 */
#include "MatSys/OGL/Texture.h"
#include "MatSys/OGL/TextureMaker.h"
#include "MatSys/TextureStore.h"

#include "support/ErrorCapture.h"
#include "support/FullWindowQuad.h"
#include "support/GLWindow.h"
#include "support/TGABytes.h"
#include "support/TempDir.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using MatSys::I_Texture;
using MatSys::OGL::Texture;
using MatSys::OGL::TextureMaker;
using TestSupport::GLWindow;
using TestSupport::TempDir;

// Starts at -1 so that a query GL rejects, leaving the value unwritten, shows as -1 rather than as
// leftover stack contents.
GLint glInt(GLenum what) {
    GLint value = -1;
    glGetIntegerv(what, &value);
    return value;
}

// Level defaults to 0; tests pass a higher level to see whether mipmap levels exist, since an
// absent level reports width 0.
GLint levelParam(GLenum target, GLenum what, GLint level = 0) {
    GLint value = -1;
    glGetTexLevelParameteriv(target, level, what, &value);
    return value;
}

// Reads a parameter of the texture bound to target on the active unit, so the texture must be
// bound with beginUsing first.
GLint texParam(GLenum target, GLenum what) {
    GLint value = -1;
    glGetTexParameteriv(target, what, &value);
    return value;
}

// Level 0 of the texture bound to target, read back as tightly packed bytes.
std::vector<unsigned char> texelBytes(GLenum target, GLenum format, std::size_t size) {
    // The caller gives the exact byte count, width times height times channels. For example, a 3 x
    // 2 RGB texture needs 18 bytes; a wrong size would overrun or fall short of what GL writes.
    std::vector<unsigned char> out(size);
    // Packing alignment 1 returns rows without padding to four bytes. This call is not undone, so
    // it stays set for the rest of the test.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(target, 0, format, GL_UNSIGNED_BYTE, out.data());
    return out;
}

// Pixels are taken by value, so the buffer passed to create stays alive for the whole call. The
// maker has an empty load directory because only the in-memory create is used. The result can be
// null, and the caller owns it.
std::unique_ptr<I_Texture> make(const std::string& name, std::vector<unsigned char> pixels,
                                int bits, int width, int height) {
    TextureMaker maker("");
    return std::unique_ptr<I_Texture>(maker.create(name, pixels.data(), bits, width, height));
}

// Pixels of a width x height image, each pixel the given bytes.
std::vector<unsigned char> filled(int width, int height, std::vector<unsigned char> pixel) {
    // Repeats pixel width times height times; filled(2, 2, {1, 2, 3}) gives 12 bytes.
    std::vector<unsigned char> out;
    for (int i = 0; i < width * height; ++i) {
        out.insert(out.end(), pixel.begin(), pixel.end());
    }
    return out;
}

// The first two rows of the array must land at the bottom of the window, so the colour sampled at
// y 32 must be the bottom quadrants' colour.
TEST(Texture, DrawsItsPixelsBottomRowFirst) {
    GLWindow window;
    using RGB = std::vector<unsigned char>;
    // Quadrants of a 4 x 4 image, so that linear filtering inside each stays one colour.
    const RGB bottomLeft{255, 0, 0}, bottomRight{0, 255, 0}, topLeft{0, 0, 255},
        topRight{255, 255, 0};
    // 8, 24 and 32 bits give 1, 3 and 4 bytes per pixel, covering grey, RGB and RGBA uploads.
    for (const int bits : {8, 24, 32}) {
        SCOPED_TRACE(bits);
        const std::size_t channels = static_cast<std::size_t>(bits / 8);
        std::vector<unsigned char> pixels;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                const RGB& colour =
                    y < 2 ? (x < 2 ? bottomLeft : bottomRight) : (x < 2 ? topLeft : topRight);
                // Grey keeps only the first byte of the colour, and RGBA adds an opaque alpha. For
                // example, topRight at 8 bits becomes {255}, and at 32 bits becomes {255, 255, 0,
                // 255}.
                RGB pixel(colour.begin(), colour.begin() + std::min<std::size_t>(channels, 3));
                if (channels == 4) {
                    pixel.push_back(255);
                }
                pixels.insert(pixels.end(), pixel.begin(), pixel.end());
            }
        }
        // Compression may change colours, so this texture asks for none.
        const auto texture = make("quad.NCMP", pixels, bits, 4, 4);
        ASSERT_NE(texture, nullptr);

        // A black background and a white current colour mean that a drawn pixel shows exactly the
        // texture's colour under the default modulate mode.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor4f(1, 1, 1, 1);
        texture->beginUsing(0);
        TestSupport::drawFullWindowQuad();
        texture->endUsing(0);

        // A grey image has only the first byte of each colour, shown on all three channels.
        const auto expect = [&](int x, int y, const RGB& colour) {
            // For a grey image, bottomRight {0, 255, 0} is expected as {0, 0, 0}, because only its
            // first byte was uploaded.
            const RGB want = channels == 1 ? RGB(3, colour[0]) : colour;
            const std::vector<unsigned char> got = window.pixel(x, y);
            EXPECT_EQ(RGB(got.begin(), got.begin() + 3), want) << "at " << x << "," << y;
        };
        expect(32, 32, bottomLeft);
        expect(96, 32, bottomRight);
        expect(32, 96, topLeft);
        expect(96, 96, topRight);
    }
}

// Rows of 9 bytes would be misread if the upload kept GL's default unpack alignment of 4.
TEST(Texture, OddWidthRowsAreReadWithoutPadding) {
    GLWindow window;
    // 3 x 2 at 24 bits: 9-byte rows, which GL would otherwise take as 12.
    const std::vector<unsigned char> pixels{1,  2,  3,  4,  5,  6,  7,  8,  9,
                                            10, 11, 12, 13, 14, 15, 16, 17, 18};
    // NMIP and NCMP keep level 0 byte for byte as given, so the readback can be compared exactly.
    const auto texture = make("odd.NMIP.NCMP", pixels, 24, 3, 2);
    texture->beginUsing(0);
    EXPECT_EQ(texelBytes(GL_TEXTURE_2D, GL_RGB, pixels.size()), pixels);
    // The upload leaves the caller's unpack alignment alone.
    EXPECT_EQ(glInt(GL_UNPACK_ALIGNMENT), 4);
}

// Each of NMIP and NCMP switches off one option on its own, as the four combinations in the table
// show.
TEST(Texture, OptionsFromTheNameDecideTheUpload) {
    GLWindow window;
    struct Case {
        const char* name;
        bool mipmaps;
        bool compressed;
    };
    const Case cases[] = {
        {"wall", true, true},
        {"wall.NMIP.NCMP", false, false},
        {"wall.NCMP", true, false},
        {"wall.NMIP", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A solid 8 x 8 RGBA image is enough here, because only the GL parameters are inspected,
        // not the colours.
        const auto texture = make(c.name, filled(8, 8, {10, 20, 30, 40}), 32, 8, 8);
        texture->beginUsing(0);
        // beginUsing must bind this texture's own id, or every query below would describe some
        // other texture.
        EXPECT_EQ(glInt(GL_TEXTURE_BINDING_2D), static_cast<GLint>(texture->getID()));
        EXPECT_EQ(texParam(GL_TEXTURE_2D, GL_GENERATE_MIPMAP), c.mipmaps ? GL_TRUE : GL_FALSE);
        // GL reports level 0 as compressed only when the driver stored it in a compressed format,
        // so this checks what was actually uploaded.
        EXPECT_EQ(levelParam(GL_TEXTURE_2D, GL_TEXTURE_COMPRESSED), c.compressed ? 1 : 0);
        // Mipmaps are sampled only through a mipmapped minification filter; without them
        // such a filter would leave the texture incomplete.
        EXPECT_EQ(texParam(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER),
                  c.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        EXPECT_EQ(texParam(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
        // 8 x 8 makes levels down to 1 x 1 at level 3.
        EXPECT_EQ(levelParam(GL_TEXTURE_2D, GL_TEXTURE_WIDTH, 3), c.mipmaps ? 1 : 0);
        EXPECT_EQ(texParam(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S), GL_REPEAT);
        EXPECT_EQ(texParam(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T), GL_REPEAT);
        // Level 0 keeps the full 8 x 8 size whichever options the name chose.
        EXPECT_EQ(levelParam(GL_TEXTURE_2D, GL_TEXTURE_WIDTH), 8);
        texture->endUsing(0);
        // The whole upload, bind and unbind sequence must raise no GL error.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

// Fine stripes drawn at a quarter of their size: each screen pixel covers four columns, one
// of them white. A mipmapped texture shows their average, a quarter grey; without mipmaps every
// pixel samples between two of the black columns, and the white ones vanish (and flicker back
// as the picture moves).
TEST(Texture, DrawnSmallAMipmappedTextureShowsTheAverageOfItsPixels) {
    GLWindow window;
    // A 64 texel image drawn into a 16 pixel viewport puts 64 / 16 = 4 texels under each screen
    // pixel.
    constexpr int SIZE = 64;
    constexpr int DRAWN = 16;
    std::vector<unsigned char> pixels;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // Every column with x % 4 == 3 is white. A mipmapped level averages to about 255 / 4,
            // or 64, which is why the mipmapped cases accept 56 to 72.
            pixels.insert(pixels.end(), 3, x % 4 == 3 ? 255 : 0);
        }
    }
    struct Case {
        const char* name;
        int low, high; // of every channel of every pixel drawn
    };
    const Case cases[] = {
        {"stripes.NCMP", 56, 72},
        {"stripes", 48, 80}, // compressed, so a little looser
        {"stripes.NMIP.NCMP", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texture = make(c.name, pixels, 24, SIZE, SIZE);
        ASSERT_NE(texture, nullptr);
        // A mid-grey clear lies outside every case's range, so a pixel the quad failed to cover is
        // counted as wrong.
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Draws into the lower left 16 x 16 pixels only; the full viewport is restored after
        // drawing so that later tests start from it.
        glViewport(0, 0, DRAWN, DRAWN);
        glColor4f(1, 1, 1, 1);
        texture->beginUsing(0);
        TestSupport::drawFullWindowQuad();
        texture->endUsing(0);
        glViewport(0, 0, window.width(), window.height());
        int outside = 0;
        for (int y = 0; y < DRAWN; ++y) {
            for (int x = 0; x < DRAWN; ++x) {
                const std::vector<unsigned char> got = window.pixel(x, y);
                for (int channel = 0; channel < 3; ++channel) {
                    // Counts each channel value outside the case's range. An unmipmapped texture
                    // must read 0 on every channel, because its samples fall between black
                    // columns.
                    outside += got[channel] < c.low || got[channel] > c.high ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(outside, 0) << "the lower left pixel reads "
                              << static_cast<int>(window.pixel(0, 0)[0]);
    }
}

// In these cases a name with 3D and height at least width times width becomes width slices of
// width x width. With 16 x 256, 256 rows make 16 slices; with 16 x 200, 200 < 256, so the image
// stays 2D with depth 0.
TEST(Texture, ATallImageNamed3DBecomesAVolume) {
    GLWindow window;
    TempDir dir;
    struct Case {
        const char* name;
        int bits;
        int width, height;
        int wantHeight, wantDepth;
    };
    const Case cases[] = {
        {"sky.3D.tga", 8, 16, 256, 16, 16},
        {"sky.3D.tga", 32, 16, 256, 16, 16},
        {"sky.3D.tga", 8, 16, 200, 200, 0},
        // Integer division: the rows past the cube are left out.
        {"sky.3D.tga", 8, 4, 18, 4, 4},
        {"sky.tga", 8, 16, 256, 256, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.bits) + " bits " +
                     std::to_string(c.width) + "x" + std::to_string(c.height));
        const int channels = c.bits / 8;
        // Each row its own grey level, so slices and rows can be told apart.
        std::string data;
        for (int y = 0; y < c.height; ++y) {
            // Each row's bytes all equal the row number, so after the upload any reordering of
            // slices or rows shows up in the bytes.
            data += std::string(static_cast<std::size_t>(c.width * channels), static_cast<char>(y));
        }
        dir.write(c.name,
                  TGABytes::file(c.bits == 8 ? TGABytes::RAW_GREY : TGABytes::RAW, c.width,
                                 c.height, c.bits, c.bits == 32 ? TGABytes::ALPHA8 : 0, data));
        TextureMaker maker(dir.path());
        // The one-argument create loads the named file from the maker's directory.
        const std::unique_ptr<I_Texture> texture(maker.create(c.name));
        ASSERT_NE(texture, nullptr);
        int width = -1, height = -1, depth = -1;
        texture->getSize(width, height, depth);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.wantHeight);
        EXPECT_EQ(depth, c.wantDepth);

        // A 2D texture reports depth 0, so only depth above 1 means a volume.
        const GLenum target = c.wantDepth > 1 ? GL_TEXTURE_3D : GL_TEXTURE_2D;
        texture->beginUsing(0);
        EXPECT_TRUE(glIsEnabled(target));
        EXPECT_EQ(glInt(target == GL_TEXTURE_3D ? GL_TEXTURE_BINDING_3D : GL_TEXTURE_BINDING_2D),
                  static_cast<GLint>(texture->getID()));
        if (target == GL_TEXTURE_3D) {
            EXPECT_EQ(levelParam(target, GL_TEXTURE_DEPTH), c.wantDepth);
            // A volume has no mipmaps, whatever its name asks for, so it keeps a filter that
            // needs none.
            EXPECT_EQ(texParam(target, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
            EXPECT_EQ(texParam(target, GL_TEXTURE_WRAP_R), GL_REPEAT);
            // Voxels come back as uploaded, slice by slice.
            const auto got =
                texelBytes(target, GL_LUMINANCE, static_cast<std::size_t>(width * height * depth));
            std::vector<unsigned char> want;
            for (int row = 0; row < height * depth; ++row) {
                want.insert(want.end(), static_cast<std::size_t>(width),
                            static_cast<unsigned char>(row));
            }
            EXPECT_EQ(got, want);
        }
        texture->endUsing(0);
    }
}

// Unit 2 shows that beginUsing selects both the server and client active units itself, and enables
// 2D texturing only on that unit.
TEST(Texture, UsingBindsOnTheGivenUnitAndEndingDisables) {
    GLWindow window;
    GLuint id = 0;
    {
        const auto texture = make("t", filled(2, 2, {1, 2, 3}), 24, 2, 2);
        id = texture->getID();
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(glIsTexture(id));

        texture->beginUsing(2);
        EXPECT_EQ(glInt(GL_ACTIVE_TEXTURE), GL_TEXTURE2);
        EXPECT_EQ(glInt(GL_CLIENT_ACTIVE_TEXTURE), GL_TEXTURE2);
        EXPECT_EQ(glInt(GL_TEXTURE_BINDING_2D), static_cast<GLint>(id));
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
        // Switching to unit 0 proves the enable was made on unit 2 alone. endUsing(2) then works
        // from unit 0 and ends with unit 2 active.
        glActiveTexture(GL_TEXTURE0);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));

        texture->endUsing(2);
        EXPECT_EQ(glInt(GL_ACTIVE_TEXTURE), GL_TEXTURE2);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    }
    // The texture left scope here, and its GL name no longer exists afterwards, so destroying the
    // texture frees it.
    EXPECT_FALSE(glIsTexture(id));
}

TEST(Texture, MakerLoadsOnlyReadableTGANamesFromItsDirectory) {
    GLWindow window;
    TempDir dir;
    const std::string image = TGABytes::file(TGABytes::RAW, 1, 1, 24, 0, "abc");
    dir.write("wall.NMIP.NCMP.tga", image);
    dir.write("wall.png", image);
    dir.write("WALL.TGA", image);
    dir.write("broken.tga", image.substr(0, 20));

    // The maker adds a trailing slash to the directory. The first create fails because the file is
    // not in /nowhere.
    TextureMaker maker("/nowhere");
    EXPECT_EQ(maker.getLoadDir(), "/nowhere/");
    EXPECT_EQ(maker.create("wall.NMIP.NCMP.tga"), nullptr);
    maker.setLoadDir(dir.path());
    EXPECT_EQ(maker.getLoadDir(), dir.path() + "/");

    const std::unique_ptr<I_Texture> texture(maker.create("wall.NMIP.NCMP.tga"));
    ASSERT_NE(texture, nullptr);
    // The options were read from the name.
    EXPECT_EQ(dynamic_cast<Texture&>(*texture).getOptions(),
              MatSys::TextureOptions(true, false, false));
    texture->beginUsing(0);
    // The file's bytes "abc" come back reversed, because TGA stores blue first and the upload
    // gives red first.
    EXPECT_EQ(texelBytes(GL_TEXTURE_2D, GL_RGB, 3), (std::vector<unsigned char>{'c', 'b', 'a'}));

    // In turn these are the wrong extension, an upper-case extension, a file cut inside its header
    // or data, an absent file, and a name without an extension.
    for (const char* name : {"wall.png", "WALL.TGA", "broken.tga", "missing.tga", "wall"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(maker.create(name), nullptr);
    }
    // An empty image gives no texture, rather than a volume test that divides by zero.
    unsigned char pixel[4] = {};
    // A zero width and a zero height are both refused, with or without 3D.
    EXPECT_EQ(maker.create("empty.3D", pixel, 32, 0, 4), nullptr);
    EXPECT_EQ(maker.create("empty", pixel, 32, 4, 0), nullptr);

    // An empty directory stays empty, with no slash added, so names are used as given.
    TextureMaker here("");
    EXPECT_EQ(here.getLoadDir(), "");
}

TEST(Texture, StoreLoadsFromFilesOnFirstRequest) {
    GLWindow window;
    TempDir dir;
    dir.write("stone.tga", TGABytes::file(TGABytes::RAW_GREY, 2, 1, 8, 0, "xy"));
    TextureMaker maker(dir.path());
    MatSys::TextureStore store(&maker);

    // get with false only looks; it does not load, so nothing is there yet.
    EXPECT_EQ(store.get("stone.tga", false), nullptr);
    I_Texture* stone = store.get("stone.tga", true);
    ASSERT_NE(stone, nullptr);
    // Once loaded, the same pointer comes back without loading again.
    EXPECT_EQ(store.get("stone.tga", false), stone);
    int width = 0, height = 0, depth = -1;
    stone->getSize(width, height, depth);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
    EXPECT_EQ(depth, 0);
    // A failed load is not recorded, so exists stays false.
    EXPECT_EQ(store.get("missing.tga", true), nullptr);
    EXPECT_FALSE(store.exists("missing.tga"));
}

// How many times text holds part.
std::size_t count(const std::string& text, const std::string& part) {
    // Searching again from at + 1 also counts overlapping matches, so "aaa" holds "aa" twice.
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

// Each warning names the full path and the reason. cut.tga is 2 x 2 at 24 bits, so it needs 2 * 2
// * 3 = 12 bytes but has 6.
TEST(Texture, APictureThatCannotBeLoadedIsWarnedOnceWithItsFileAndWhy) {
    GLWindow window;
    TempDir dir;
    dir.write("cut.tga", TGABytes::file(TGABytes::RAW, 2, 2, 24, 0, "abcdef"));
    dir.write("deep.tga", TGABytes::file(TGABytes::RAW, 1, 1, 16, 0, "ab"));
    dir.write("wall.png", TGABytes::file(TGABytes::RAW, 1, 1, 24, 0, "abc"));
    TextureMaker maker(dir.path());
    MatSys::TextureStore store(&maker);
    const std::string at = dir.path() + "/";
    const std::pair<std::string, std::string> cases[] = {
        {"missing.tga", "WARNING: Can't load texture " + at + "missing.tga: no such file\n"},
        {"cut.tga", "WARNING: Can't load texture " + at +
                        "cut.tga: the file ends inside the picture data (needs 12 bytes, has "
                        "6)\n"},
        {"deep.tga", "WARNING: Can't load texture " + at +
                         "deep.tga: 16 bits per pixel are not supported (only 8, 24 and 32)\n"},
        {"wall.png", "WARNING: Can't load texture " + at +
                         "wall.png: only TGA pictures (names ending in .tga) are read\n"},
    };
    for (const auto& [name, warning] : cases) {
        SCOPED_TRACE(name);
        // A fresh capture for each case means the text holds only this case's two requests.
        const TestSupport::ErrorCapture errors;
        // The store asks its maker again at every request; the warning stays one line.
        EXPECT_EQ(store.get(name, true), nullptr);
        EXPECT_EQ(store.get(name, true), nullptr);
        // Compared in full, including the trailing newline, so the wording and the path are fixed.
        EXPECT_EQ(errors.text(), warning);
        EXPECT_EQ(count(errors.text(), "WARNING"), 1u);
    }
}

} // namespace
