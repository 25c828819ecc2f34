#pragma once

#include "Game/ViewBox.h"

#include <string>

namespace GameHelper {

// A box given in whole percent of the screen (y from the bottom unless asked otherwise) and
// the same box in pixels for the current screen size.
class ViewBoxHelper {
public:
    ViewBoxHelper() = default;
    // Reads the box with init(key).
    explicit ViewBoxHelper(const std::string& key);
    virtual ~ViewBoxHelper() = default;

    // Reads x, y, width and height separated by "," from the global configuration; a list of
    // another length is cut to four or padded with 0. A piece that is no number throws
    // Util::ConversionError.
    virtual void init(const std::string& key);
    virtual void setScreenSize(int width, int height);
    virtual void getScreenSize(int& width, int& height) const;
    // Moves the box and keeps its size.
    virtual void setPos(int x, int y, bool fromTop);
    // With fromTop, y is the distance of the box's top edge from the top of the screen.
    virtual void setBoxPercents(int x, int y, int width, int height, bool fromTop);
    virtual void getBoxPercents(int& x, int& y, int& width, int& height, bool fromTop) const;
    // The box in pixels, y from the bottom.
    virtual Game::ViewBox getViewBox() const;

private:
    void updatePixels();

    Game::ViewBox m_percents;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    Game::ViewBox m_pixels;
};

} // namespace GameHelper
