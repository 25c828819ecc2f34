/*
 * Checks NameMapping's fallback values and how repeated add calls for one value or one text
 * resolve.
 */
#include "Devices/NameMapping.h"

#include <gtest/gtest.h>

namespace {

TEST(NameMapping, FailedLookupsGiveTheInvalidValueAndText) {
    // The constructor's two arguments are what failed reads and writes return.
    Devices::NameMapping names(65535, "INVALID");
    names.add(1, "LMB");
    EXPECT_EQ(names.toValue("LMB"), 1);
    EXPECT_EQ(names.toText(1), "LMB");
    EXPECT_EQ(names.toValue("lmb"), 65535);
    EXPECT_EQ(names.toValue(""), 65535);
    EXPECT_EQ(names.toText(2), "INVALID");
    EXPECT_EQ(names.toText(-1), "INVALID");
}

TEST(NameMapping, ANewTextIsWrittenWhileTheOldOneStillReadsBack) {
    Devices::NameMapping names(0, "");
    // A later add for the same value replaces the text written for 27, but 0x1b still reads as 27.
    names.add(27, "0x1b");
    names.add(27, "ESC");
    names.add(48, "0");
    names.add(0, "0"); // the text moves to 0; 48 keeps it as its written name
    EXPECT_EQ(names.toText(27), "ESC");
    EXPECT_EQ(names.toValue("ESC"), 27);
    EXPECT_EQ(names.toValue("0x1b"), 27);
    EXPECT_EQ(names.toValue("0"), 0);
    EXPECT_EQ(names.toText(48), "0");
}

} // namespace
