/*
 * Tests how TextureOptionsMaker turns a texture name into three flags. The name is split at dots,
 * each piece is trimmed of spaces and matched whole and case-sensitively against keywords, and a
 * later piece overrides an earlier one. Defaults come from the static TextureOptions::s_defOpts,
 * which the name's pieces then adjust.
 */
#include "MatSys/TextureOptions.h"
#include "MatSys/TextureOptionsMaker.h"

#include <gtest/gtest.h>

namespace {

using MatSys::TextureOptions;

TEST(TextureOptions, NamesSwitchOptionsPieceByPiece) {
    struct Case {
        const char* name;
        TextureOptions expected;
    };
    const Case cases[] = {
        {"wall", {true, true, true}},
        {"", {true, true, true}},
        {"wall.NMIP.NCMP", {true, false, false}},
        {"sky.3D", {false, true, true}},
        {"later.3D.NMIP.2D.MIP.NCMP.CMP", {true, true, true}},
        {" sky . 3D .. NCMP ", {false, true, false}},
        // Pieces are matched whole and case matters.
        {"3d.nmip.NMIPX.xNCMP", {true, true, true}},
        {"3D", {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MatSys::TextureOptionsMaker().make(c.name), c.expected);
    }
}

TEST(TextureOptions, DefaultsAreProcessWide) {
    EXPECT_EQ(TextureOptions(), TextureOptions(true, true, true));
    // The static is not restored afterwards, so any test that runs later in the same process sees
    // these defaults.
    TextureOptions::s_defOpts = {true, false, false};
    EXPECT_EQ(TextureOptions(), TextureOptions(true, false, false));
    // The name starts from the changed defaults: 3D clears the first flag, CMP sets the third
    // back, and the second stays false.
    EXPECT_EQ(MatSys::TextureOptionsMaker().make("sky.3D.CMP"), TextureOptions(false, false, true));
}

} // namespace
