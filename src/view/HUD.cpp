#include "view/HUD.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "GameCore/GHUtil.h"
#include "GameHelper/ScreenImage.h"
#include "GameHelper/ScreenImageMaker.h"
#include "rules/Globals.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Tarvel {

namespace {

constexpr int MAX_ROWS = 64;
constexpr int MAX_COLS = 1000;

// Far above any stock an int can hold, and far enough below the top of long long that one
// more step cannot overflow.
constexpr long long CEILING = 1LL << 40;

long long cappedAdd(long long a, long long b) {
    return std::min(a + b, CEILING);
}

long long cappedMul(long long a, long long b) {
    return b != 0 && a > CEILING / b ? CEILING : std::min(a * b, CEILING);
}

std::unique_ptr<GameHelper::ScreenImage> makeImage(const std::string& key) {
    GameHelper::ScreenImageMaker* maker = Globals::instance().screenImageMaker;
    if (maker == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<GameHelper::ScreenImage>(maker->makeViaConfig(key, ""));
}

// A picture this far off the screen is as invisible as one further out, and its pixel
// position still fits an int on any screen.
constexpr long long FAR_OFF_SCREEN = 10000;

int screenPercent(long long v) {
    return static_cast<int>(std::clamp(v, -FAR_OFF_SCREEN, FAR_OFF_SCREEN));
}

} // namespace

HUD::HUD() {
    for (const char* key : {"AMMO_IMAGE", "AMMOBOX_IMAGE", "AMMOCRATE_IMAGE"}) {
        m_ammoImages.emplace_back(makeImage(key));
    }
    if (m_ammoImages.front()) {
        m_ammoImages.front()->getPos(m_startX, m_startY);
        const CFG::InfoParser& cfg = CFG::parser();
        // More rows or columns than these is a mistake in the configuration; held here so
        // that one frame's pictures stay countable.
        m_rows = std::clamp(cfg.getNumber<int>("AMMO_HUD_ROWS"), 0, MAX_ROWS);
        m_cols = std::clamp(cfg.getNumber<int>("AMMO_HUD_COLS"), 0, MAX_COLS);
        m_rowHeight = cfg.getNumber<int>("AMMO_HUD_ROW_HEIGHT_PER");
        m_colWidth = cfg.getNumber<int>("AMMO_HUD_COL_WIDTH_PER");
        m_rowOffset = cfg.getNumber<int>("AMMO_HUD_ROW_OFFSET_PER");
        // Row k (1 at the bottom) stands for cols^(k - 1) shots and shows a picture from
        // 1 + cols + ... + cols^(k - 1) on; rows beyond what an int can reach are held at the
        // ceiling and never show anything.
        long long unit = 1;
        long long threshold = 1;
        for (int row = 1; row <= m_rows; ++row) {
            m_units.push_back(unit);
            m_thresholds.push_back(threshold);
            unit = cappedMul(unit, m_cols);
            threshold = cappedAdd(threshold, unit);
        }
        if (!m_units.empty()) {
            m_topUnit = m_units.back();
            m_topThreshold = m_thresholds.back();
        }
    }
    m_lifeImage = makeImage("LIFE_IMAGE");
    m_lifeColor = GameHelper::GHUtil::getColorFromCfg("LIFE_COLOR");
    m_deadColor = GameHelper::GHUtil::getColorFromCfg("DEAD_COLOR");
    m_emptyFlashColor = GameHelper::GHUtil::getColorFromCfg("EMPTY_FLASH_COLOR");
}

HUD::~HUD() = default;

void HUD::display(int ammo, float lifePercent, long emptyFlashMs) {
    if (m_ammoImages.front()) {
        displayAmmo(ammo);
        constexpr long BLINK_MS = 100;
        if (emptyFlashMs > 0 && ((emptyFlashMs - 1) / BLINK_MS) % 2 == 1) {
            GameHelper::ScreenImage* shot = m_ammoImages.front().get();
            const int bottom = m_rows > 0 ? (m_rows - 1) * m_rowHeight : 0;
            shot->setPos(m_startX + (m_rows > 0 ? (m_rows - 1) * m_rowOffset : 0),
                         m_startY + bottom);
            shot->setColor(m_emptyFlashColor);
            shot->display();
            shot->setColor(Util::RGBA(255, 255, 255, 255));
        }
    }
    if (m_lifeImage) {
        Util::RGBA color = m_lifeColor;
        color.lerpTo(m_deadColor, (100.0f - lifePercent) / 100.0f);
        m_lifeImage->setColor(color);
        m_lifeImage->display();
    }
}

GameHelper::ScreenImage* HUD::rowImage(int row) const {
    const auto index = static_cast<std::size_t>(row - 1);
    return index < m_ammoImages.size() ? m_ammoImages[index].get() : m_ammoImages.back().get();
}

void HUD::displayAmmo(int ammo) {
    // A base below 1 has no powers to stand for.
    if (m_cols < 1) {
        return;
    }
    // No row ever shows more than cols pictures.
    long long shown =
        std::min<long long>(ammo, cappedAdd(m_topThreshold - 1, cappedMul(m_topUnit, m_cols)));
    long long y = m_startY;
    long long rowShift = 0;
    for (int row = m_rows; row >= 1; --row) {
        GameHelper::ScreenImage* picture = rowImage(row);
        const auto index = static_cast<std::size_t>(row - 1);
        long long x = m_startX + rowShift;
        while (shown >= m_thresholds[index]) {
            if (picture) {
                picture->setPos(screenPercent(x), screenPercent(y));
                picture->display();
            }
            x += m_colWidth;
            shown -= m_units[index];
        }
        y += m_rowHeight;
        rowShift += m_rowOffset;
    }
}

} // namespace Tarvel
