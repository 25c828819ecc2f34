/*
 * Tests keyReference, which builds the Markdown reference of configuration keys from the
 * declarations and a parsed configuration. The first test holds docs/keys.md equal to what is
 * built from the shipped configuration, and rewrites the file first when TARVEL_UPDATE_DOCS starts
 * with 1. The second builds from a small configuration written for the test. It then looks for
 * sections showing a plain value, a selector block with its cases, tables named by a pattern and a
 * key the file leaves out.
 */
#include "config/KeyReference.h"

#include "CFG/Info.h"

#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using ::testing::HasSubstr;

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// docs/keys.md is made from the declarations; TARVEL_UPDATE_DOCS=1 writes it again.
TEST(KeyReference, DocsKeysIsMadeFromTheDeclarations) {
    const CFG::Info shipped(TestSupport::dataPath("../../data/tarvel.cfg"));
    const std::string made = Tarvel::keyReference(shipped);
    const std::string path = TestSupport::dataPath("../../docs/keys.md");
    // Only the first character is checked, so any value starting with 1 rewrites the file; the
    // comparison below then runs against the freshly written text.
    if (const char* update = std::getenv("TARVEL_UPDATE_DOCS"); update && *update == '1') {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << made;
    }
    // Comparing with == inside EXPECT_TRUE means a failure prints only the message, not both whole
    // documents.
    EXPECT_TRUE(fileText(path) == made)
        << "docs/keys.md differs from the declarations in src/config; write it again with\n"
           "  TARVEL_UPDATE_DOCS=1 build-test/tests/tarvel_tests_config "
           "--gtest_filter='KeyReference.*'";
}

// A key's section: its meaning, form and range with an example, what the shipped file
// writes (a block's selector and cases) and whether the settings file keeps it.
TEST(KeyReference, SaysWhatEachKeyMayHoldAndWhatIsShipped) {
    const TestSupport::TempDir dir;
    const std::string file = dir.file("tarvel.cfg");
    // WORLD_LIFE is written as a block chosen by LIFE_OPTION, with Easy and the * fallback as its
    // cases, and two HERD_WAVES keys follow the herd pattern.
    std::ofstream(file) << "SCREEN_WIDTH == 1024\n"
                           "WORLD_LIFE ?? LIFE_OPTION\nEasy == 20\n* == 10\nLIFE_OPTION\n"
                           "HERD_WAVES_0 == 1:2\nHERD_WAVES_1 == 3:4\n";
    const CFG::Info shipped(file);
    const std::string made = Tarvel::keyReference(shipped);
    EXPECT_THAT(made, HasSubstr("RRGGBBAA"));
    EXPECT_THAT(made, HasSubstr("`TRUE` and `ON`, in any case, read as yes"));
    EXPECT_THAT(made, HasSubstr("### `SCREEN_WIDTH`\n\nThe window's width.\n\n"
                                "- Form: a whole number from 64 to 16384 pixels, in digits only.\n"
                                "- Shipped: `1024`.\n"
                                "- The player's settings file keeps it.\n"));
    // The cases are listed with * first, marked as any other value, and Easy after it.
    EXPECT_THAT(made, HasSubstr("- Shipped: chosen by LIFE_OPTION: `*` (any other) → `10`; "
                                "`Easy` → `20`.\n- A selector block may choose it.\n"));
    EXPECT_THAT(made, HasSubstr("- Shipped:\n  - `HERD_WAVES_0`: `1:2`.\n"
                                "  - `HERD_WAVES_1`: `3:4`.\n"));
    // MUSIC_ON does not appear in the written file, so its section says it is not written there.
    EXPECT_THAT(made, HasSubstr("### `MUSIC_ON`\n\nPlay music.\n\n- Form: YES or NO, for "
                                "example `NO`.\n- Shipped: not written in tarvel.cfg.\n"));
}

} // namespace
