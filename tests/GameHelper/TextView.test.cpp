#include "GameHelper/TextView.h"

#include "EVT/Event.h"
#include "Font/FontManager.h"
#include "MatSys/OGL/Color.h"
#include "Render/OGL/Controller.h"

#include "ImageTestSupport.h"
#include "support/GLWindow.h"

#include <gtest/gtest.h>

namespace {

using GameHelper::TextView;

const std::string FONT_DIR = "/usr/share/fonts/truetype/dejavu";

bool red(const unsigned char* p) {
    return p[0] > 200 && p[1] < 40 && p[2] < 40;
}

bool green(const unsigned char* p) {
    return p[1] > 200 && p[0] < 40 && p[2] < 40;
}

TEST(TextView, DrawsLinesAtPercentPositionsFromTheTop) {
    TestSupport::GLWindow window(200, 100);
    OGL::Controller controller(Render::ViewData{});
    FontFTGL::FontManager fonts(FONT_DIR);
    AFont::I_Font* font = fonts.getFont("DejaVuSans.ttf", 12);
    ASSERT_NE(font, nullptr);
    MatSys::OGL::Color colour;
    TextView view(&controller, font, &colour);
    view.setScreenSize(200, 100);
    EXPECT_EQ(view.getViewBox(), (Game::ViewBox{0, 0, 200, 100}));

    // y 10 from the top: the baseline is 90 pixels above the bottom edge.
    view.addText("H", 10, 10, 0xFF0000FF);
    view.addText("H", 60, 50, 0x00FF00FF);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    view.onRender();
    ImageTest::Box box = ImageTest::litBox(200, 100, red);
    EXPECT_EQ(box.y0, 90);
    EXPECT_GE(box.x0, 20);
    EXPECT_LE(box.x0, 22);
    EXPECT_LE(box.y1, 99);
    box = ImageTest::litBox(200, 100, green);
    EXPECT_EQ(box.y0, 50);
    EXPECT_GE(box.x0, 120);
    EXPECT_LE(box.x0, 122);
    EXPECT_EQ(colour.RGBA(), Util::RGBA(0, 255, 0, 255)); // the colour of the last text

    // A second line at the same place and colour goes one row (12 + 6 pixels) lower.
    view.addText("H", 10, 10, 0xFF0000FF);
    glClear(GL_COLOR_BUFFER_BIT);
    view.onRender();
    box = ImageTest::litBox(200, 100, red);
    EXPECT_EQ(box.y0, 72);
    // Nothing between the two lines: below row 89 only the second line's ink.
    EXPECT_LT(ImageTest::litBox(200, 89, red).y1, 85);

    EVT::Event event(EVT::ET_KEY);
    EXPECT_EQ(view.onInput(&event), &event);
    EXPECT_TRUE(fonts.removeFont(font));
}

} // namespace
