/*
 * Tests how ViewBoxHelper turns a box given in percents into a pixel ViewBox for the current
 * screen size, and how it reads that box from configuration. Its y may be measured from the top or
 * from the bottom. The two helpers flatten the results into vectors so each check is a single
 * comparison.
 */
#include "GameHelper/ViewBoxHelper.h"

#include "CFG/CFG.h"
#include "Util/ConversionError.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using GameHelper::ViewBoxHelper;
using Numbers = std::vector<int>;

Numbers pixels(const ViewBoxHelper& helper) {
    const Game::ViewBox box = helper.getViewBox();
    return {box.x, box.y, box.width, box.height};
}

Numbers percents(const ViewBoxHelper& helper, bool fromTop) {
    Numbers n(4);
    helper.getBoxPercents(n[0], n[1], n[2], n[3], fromTop);
    return n;
}

TEST(ViewBoxHelper, TurnsPercentsIntoPixelsFromTheBottom) {
    ViewBoxHelper helper;
    // Before any box or screen size is set, the view box is all zeros.
    EXPECT_EQ(pixels(helper), (Numbers{0, 0, 0, 0}));
    helper.setBoxPercents(25, 25, 50, 50, true);
    helper.setScreenSize(800, 600);
    // x is 25% of 800 = 200. y is 25% of 600 = 150, which is the same from either edge because the
    // box is centred.
    EXPECT_EQ(pixels(helper), (Numbers{200, 150, 400, 300}));

    // 10 from the top with height 30 is 60 from the bottom; pixels are truncated.
    helper.setBoxPercents(10, 10, 33, 30, true);
    EXPECT_EQ(percents(helper, false), (Numbers{10, 60, 33, 30}));
    EXPECT_EQ(percents(helper, true), (Numbers{10, 10, 33, 30}));
    helper.setScreenSize(99, 99);
    // Pixels are truncated: 9.9 → 9, 59.4 → 59, 32.67 → 32, 29.7 → 29.
    EXPECT_EQ(pixels(helper), (Numbers{9, 59, 32, 29}));
    int w = 0, h = 0;
    helper.getScreenSize(w, h);
    EXPECT_EQ((Numbers{w, h}), (Numbers{99, 99}));

    helper.setPos(0, 0, false);
    EXPECT_EQ(percents(helper, false), (Numbers{0, 0, 33, 30}));
    helper.setPos(0, 0, true);
    // With fromTop, y 0 puts the box's top at the top edge, so from the bottom it starts at 100 -
    // 30 = 70.
    EXPECT_EQ(percents(helper, false), (Numbers{0, 70, 33, 30}));
}

TEST(ViewBoxHelper, ReadsFourNumbersFromTheConfiguration) {
    struct Case {
        const char* value;
        Numbers expected;
    };
    // A missing fourth number becomes 0, a fifth is ignored, spaces around numbers are allowed,
    // and an empty value gives all zeros.
    const Case cases[] = {
        {"10,20,30,40", {10, 20, 30, 40}},
        {" 10 , 20 , 30 , 40 ", {10, 20, 30, 40}},
        {"10,20,30", {10, 20, 30, 0}},
        {"10,20,30,40,50", {10, 20, 30, 40}},
        {"", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CFG::getDefaultOverrides()->add("BOX", c.value);
        ViewBoxHelper helper("BOX");
        EXPECT_EQ(percents(helper, false), c.expected);
        helper.setScreenSize(200, 100);
        // On 200 x 100, each x percent is 2 pixels and each y percent is 1 pixel.
        EXPECT_EQ(pixels(helper),
                  (Numbers{c.expected[0] * 2, c.expected[1], c.expected[2] * 2, c.expected[3]}));
    }
    CFG::getDefaultOverrides()->add("BOX", "10,ten,30,40");
    // A field that is not a number makes the constructor throw.
    EXPECT_THROW(ViewBoxHelper("BOX"), Util::ConversionError);
}

} // namespace
