/*
 * Keeps text grouped by position and colour, and draws each group's lines downward in a flat pixel
 * projection whose origin is at the lower left. For that reason addText stores y as a distance
 * from the bottom. Positions stay in percent and become pixels only at render time, using the last
 * screen size.
 */
#include "GameHelper/TextView.h"

#include "Font/I_Font.h"
#include "GameHelper/RenderHelper.h"
#include "MatSys/I_Color.h"
#include "Render/I_RenderController.h"

namespace GameHelper {

TextView::TextView(Render::I_RenderController* renderController, AFont::I_Font* font,
                   MatSys::I_Color* color)
    : m_renderController(renderController), m_font(font), m_color(color) {}

TextView::~TextView() = default;

void TextView::addText(const std::string& text, int xPer, int yPer, unsigned int rgba) {
    const Util::RGBA color = Util::RGBA::fromPacked(rgba);
    // Example: 10 percent from the top is stored as 90 from the bottom.
    const int fromBottom = 100 - yPer;
    for (TextInfo& info : m_texts) {
        // Same place and colour appends a line; a different colour at the same place starts a
        // separate group drawn over it.
        if (info.xPer == xPer && info.yPer == fromBottom && info.color == color) {
            info.lines.push_back(text);
            return;
        }
    }
    m_texts.push_back({xPer, fromBottom, {text}, color});
}

void TextView::setPause(bool) {}

void TextView::setScreenSize(int width, int height) {
    m_width = width;
    m_height = height;
}

void TextView::onUpdate(long) {}

EVT::I_Event* TextView::onInput(EVT::I_Event* event) {
    return event;
}

Game::ViewBox TextView::getViewBox() const {
    return {0, 0, m_width, m_height};
}

void TextView::onRender() {
    if (!m_renderController || !m_font) {
        return;
    }
    m_renderController->pushViewData();
    RenderHelper(m_renderController).set2D(m_width, m_height);
    for (const TextInfo& info : m_texts) {
        // Integer maths: 25 percent of a width of 1023 gives 255.
        const int x = info.xPer * m_width / 100;
        float y = static_cast<float>(info.yPer * m_height / 100);
        // The one shared colour object is rewritten for each group, so every line of a group is
        // drawn in that group's colour.
        if (m_color) {
            m_color->RGBA() = info.color;
        }
        for (const std::string& line : info.lines) {
            m_font->display(line, FTPoint(x, y, 0.0), m_color);
            // Each further line moves down by one row height.
            y -= m_font->getRowHeight();
        }
    }
    m_renderController->popViewData();
}

} // namespace GameHelper
