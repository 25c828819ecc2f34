/*
 * Keeps a font from the manager at a size derived from the window, and swaps it when that size
 * changes. Every setter stores its input and calls createFont, which picks the size with
 * chooseSize and trades the old font for a new one only when the size differs. Colour and texture
 * defaults are stored here and passed to each new font; display draws through the held font, with
 * an optional outline.
 */
#include "Font/ScaledFont.h"

#include "Font/I_FontManager.h"
#include "MatSys/I_Color.h"
#include "Util/Fatal.h"

#include <algorithm>

namespace AFont {

ScaledFont::ScaledFont(I_FontManager* manager, const std::string& name, int widthPer, int heightPer,
                       double rowGap, const std::vector<int>& sizes, int screenWidth,
                       int screenHeight)
    : I_Font(name), m_manager(manager), m_widthPer(widthPer), m_heightPer(heightPer),
      m_rowGap(rowGap), m_sizes(sizes), m_screenWidth(screenWidth), m_screenHeight(screenHeight) {
    // Sorted before createFont, because chooseSize relies on lower_bound over an ascending list.
    std::sort(m_sizes.begin(), m_sizes.end());
    createFont();
}

ScaledFont::~ScaledFont() {
    if (m_font && m_manager) {
        m_manager->removeFont(m_font);
    }
}

int ScaledFont::getSize() const {
    return m_size;
}

bool ScaledFont::setSize(int) {
    return false;
}

float ScaledFont::getRowHeight() const {
    return m_rowHeight;
}

bool ScaledFont::canDraw(char32_t codePoint) const {
    return m_font != nullptr && m_font->canDraw(codePoint);
}

void ScaledFont::setColor(MatSys::I_Color* color) {
    I_Font::setColor(color);
    if (m_font) {
        m_font->setColor(color);
    }
}

void ScaledFont::setTexture(MatSys::I_Texture* texture, int unit) {
    I_Font::setTexture(texture, unit);
    if (m_font) {
        m_font->setTexture(texture, unit);
    }
}

FTPoint ScaledFont::display(const std::string& text, const FTPoint& position,
                            MatSys::I_Color* color, MatSys::I_Texture* texture) {
    if (!m_font) {
        return position;
    }
    // Our own defaults go first: the font may be shared with another scaled font.
    MatSys::I_Color* useColor = color ? color : m_color;
    MatSys::I_Texture* useTexture = texture ? texture : m_texture;
    if (m_outlinePercent > 0 && useColor) {
        // The rim width rounds to the nearest pixel, at least 1: size 24 at 10 percent gives (240
        // + 50) / 100 = 2.
        const int width = std::max(1, (m_size * m_outlinePercent + 50) / 100);
        const Util::RGBA own = useColor->RGBA();
        // The colour object is set to the outline colour for the eight offset copies and restored
        // afterwards, so the caller's colour comes out unchanged; the copies are drawn without a
        // texture.
        useColor->RGBA() = m_outlineColor;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx != 0 || dy != 0) {
                    m_font->display(
                        text,
                        FTPoint(position.X() + dx * width, position.Y() + dy * width, position.Z()),
                        useColor, nullptr);
                }
            }
        }
        useColor->RGBA() = own;
    }
    return m_font->display(text, position, useColor, useTexture);
}

void ScaledFont::setOutline(const Util::RGBA& color, int percentOfSize) {
    m_outlineColor = color;
    m_outlinePercent = std::max(percentOfSize, 0);
}

void ScaledFont::setWidthHeightPers(int widthPer, int heightPer) {
    m_widthPer = widthPer;
    m_heightPer = heightPer;
    createFont();
}

void ScaledFont::setRangeSizes(const std::vector<int>& sizes) {
    m_sizes = sizes;
    std::sort(m_sizes.begin(), m_sizes.end());
    createFont();
}

void ScaledFont::setScreenSize(int width, int height) {
    m_screenWidth = width;
    m_screenHeight = height;
    createFont();
}

int ScaledFont::chooseSize(const std::vector<int>& sizes, int target) {
    if (sizes.empty()) {
        return target;
    }
    // Example with sizes {12, 18, 24}: target 20 finds 24, which is not equal, so 18; target 10
    // finds 12 at the start and takes it; target 30 runs off the end and takes 24.
    const auto above = std::lower_bound(sizes.begin(), sizes.end(), target);
    if (above == sizes.end()) {
        return sizes.back();
    }
    if (above == sizes.begin() || *above == target) {
        return *above;
    }
    return *(above - 1);
}

void ScaledFont::createFont() {
    // Integer percentages truncate: a 1280x720 window at 3 percent width and 5 percent height
    // gives w 38 and h 36, so the target is 36.
    const int h = m_heightPer * m_screenHeight / 100;
    const int w = m_widthPer * m_screenWidth / 100;
    const int size = chooseSize(m_sizes, std::min(w, h));
    // Below 1 there is nothing to load (no window size yet, or a window shrunk to nothing):
    // the font in hand is kept.
    if (size == m_size || size < 1 || !m_manager) {
        return;
    }
    // A font the manager does not recognise is kept, and the size stays as it was.
    if (m_font && !m_manager->removeFont(m_font)) {
        return;
    }
    m_font = nullptr;
    m_size = size;
    m_font = m_manager->getFont(getName(), size);
    m_rowHeight = static_cast<float>(size + m_rowGap);
    if (!m_font) {
        const std::string problem = m_manager->lastProblem();
        Util::stopOnDataFault("FONT FAILURE " + getName() + " size " + std::to_string(size) +
                              (problem.empty() ? "" : ": " + problem));
    }
    // The stored defaults go to the new font, so a colour or texture set before a size change
    // still applies.
    if (m_color) {
        m_font->setColor(m_color);
    }
    if (m_texture) {
        m_font->setTexture(m_texture, m_textureUnit);
    }
}

} // namespace AFont
