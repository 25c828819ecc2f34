/*
 * Checks the two error paths: FATAL_ABORT writes a line with function, file and line number, then
 * the message, and aborts; warnOnce prefixes WARNING: and drops repeated messages.
 */
#include "Util/Fatal.h"
#include "Util/Warning.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

namespace {

void stopHere(int code) {
    FATAL_ABORT("Failed with code " + std::to_string(code));
}

TEST(FatalReportDeathTest, WritesTwoLinesAndAborts) {
    // The .* before stopHere lets the reported name carry any namespace qualification.
    EXPECT_DEATH(stopHere(7),
                 "ABORT: Func:void .*stopHere\\(int\\) "
                 "File:.*Fatal\\.test\\.cpp Line: [0-9]+\nABORT: Failed with code 7\n");
}

TEST(WarnOnce, WritesEachMessageOnceOnItsOwnLine) {
    const TestSupport::ErrorCapture errors;
    Util::warnOnce("Can't read a.tga: missing");
    Util::warnOnce("Can't read b.tga: missing");
    Util::warnOnce("Can't read a.tga: missing");
    EXPECT_EQ(errors.text(),
              "WARNING: Can't read a.tga: missing\nWARNING: Can't read b.tga: missing\n");
}

} // namespace
