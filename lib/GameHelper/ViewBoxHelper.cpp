/*
 * Keeps a box in percent of the screen, with y from the bottom, together with a pixel copy of it.
 * Every change to the percents or the screen size recomputes the pixels, so getViewBox only
 * returns the stored copy. The fromTop flag converts between top-based and bottom-based y.
 */
#include "GameHelper/ViewBoxHelper.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "Util/NumHelpers.h"

#include <vector>

namespace GameHelper {

ViewBoxHelper::ViewBoxHelper(const std::string& key) {
    init(key);
}

void ViewBoxHelper::init(const std::string& key) {
    std::vector<int> numbers;
    CFG::parser().getNumbers(key, numbers);
    // Missing numbers become 0 and extra ones are ignored: "10 20" gives 10, 20, 0, 0.
    numbers.resize(4, 0);
    m_percents = {numbers[0], numbers[1], numbers[2], numbers[3]};
    updatePixels();
}

void ViewBoxHelper::setScreenSize(int width, int height) {
    m_screenWidth = width;
    m_screenHeight = height;
    updatePixels();
}

void ViewBoxHelper::getScreenSize(int& width, int& height) const {
    width = m_screenWidth;
    height = m_screenHeight;
}

void ViewBoxHelper::setPos(int x, int y, bool fromTop) {
    setBoxPercents(x, y, m_percents.width, m_percents.height, fromTop);
}

void ViewBoxHelper::setBoxPercents(int x, int y, int width, int height, bool fromTop) {
    // Example: y 10 from the top with height 30 is stored as 60, so the box spans 60 to 90 from
    // the bottom.
    m_percents = {x, fromTop ? 100 - y - height : y, width, height};
    updatePixels();
}

void ViewBoxHelper::getBoxPercents(int& x, int& y, int& width, int& height, bool fromTop) const {
    x = m_percents.x;
    y = fromTop ? 100 - m_percents.y - m_percents.height : m_percents.y;
    width = m_percents.width;
    height = m_percents.height;
}

Game::ViewBox ViewBoxHelper::getViewBox() const {
    return m_pixels;
}

void ViewBoxHelper::updatePixels() {
    // Each side takes its percent of the matching screen dimension: x and width of the width, y
    // and height of the height.
    m_pixels = {Util::PERCENT_OF(m_percents.x, m_screenWidth),
                Util::PERCENT_OF(m_percents.y, m_screenHeight),
                Util::PERCENT_OF(m_percents.width, m_screenWidth),
                Util::PERCENT_OF(m_percents.height, m_screenHeight)};
}

} // namespace GameHelper
