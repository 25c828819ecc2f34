#include "Util/Fatal.h"

#include <gtest/gtest.h>

namespace {

void stopHere(int code) {
    FATAL_ABORT("Failed with code " + std::to_string(code));
}

TEST(FatalReportDeathTest, WritesTwoLinesAndAborts) {
    EXPECT_DEATH(stopHere(7),
                 "ABORT: Func:void .*stopHere\\(int\\) "
                 "File:.*Fatal\\.test\\.cpp Line: [0-9]+\nABORT: Failed with code 7\n");
}

} // namespace
