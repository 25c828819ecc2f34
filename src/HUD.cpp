#include "HUD.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "GameHelper/GHUtil.h"
#include "GameHelper/ScreenImage.h"
#include "GameHelper/ScreenImageMaker.h"
#include "Globals.h"

#include <algorithm>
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

GameHelper::ScreenImage* makeImage(const std::string& key) {
    GameHelper::ScreenImageMaker* maker = Globals::instance().screenImageMaker;
    return maker ? maker->makeViaConfig(key, "") : nullptr;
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
        ammoImages.emplace_back(makeImage(key));
    }
    if (ammoImages.front()) {
        ammoImages.front()->getPos(startX, startY);
        const CFG::InfoParser& cfg = CFG::parser();
        // More rows or columns than these is a mistake in the configuration; held here so
        // that one frame's pictures stay countable.
        rows = std::clamp(cfg.getNumber<int>("AMMO_HUD_ROWS"), 0, MAX_ROWS);
        cols = std::clamp(cfg.getNumber<int>("AMMO_HUD_COLS"), 0, MAX_COLS);
        rowHeight = cfg.getNumber<int>("AMMO_HUD_ROW_HEIGHT_PER");
        colWidth = cfg.getNumber<int>("AMMO_HUD_COL_WIDTH_PER");
        rowOffset = cfg.getNumber<int>("AMMO_HUD_ROW_OFFSET_PER");
        // Row k (1 at the bottom) stands for cols^(k - 1) shots and shows a picture from
        // 1 + cols + ... + cols^(k - 1) on; rows beyond what an int can reach are held at the
        // ceiling and never show anything.
        long long unit = 1;
        long long threshold = 1;
        for (int row = 1; row <= rows; ++row) {
            units.push_back(unit);
            thresholds.push_back(threshold);
            unit = cappedMul(unit, cols);
            threshold = cappedAdd(threshold, unit);
        }
        if (!units.empty()) {
            topUnit = units.back();
            topThreshold = thresholds.back();
        }
    }
    lifeImage.reset(makeImage("LIFE_IMAGE"));
    lifeColor = GameHelper::GHUtil::getColorFromCfg("LIFE_COLOR");
    deadColor = GameHelper::GHUtil::getColorFromCfg("DEAD_COLOR");
}

HUD::~HUD() = default;

void HUD::display(int ammo, float lifePercent) {
    if (ammoImages.front()) {
        displayAmmo(ammo);
    }
    if (lifeImage) {
        Util::RGBA color = lifeColor;
        color.lerpTo(deadColor, (100.0f - lifePercent) / 100.0f);
        lifeImage->setColor(color);
        lifeImage->display();
    }
}

GameHelper::ScreenImage* HUD::rowImage(int row) const {
    const auto index = static_cast<std::size_t>(row - 1);
    return index < ammoImages.size() ? ammoImages[index].get() : ammoImages.back().get();
}

void HUD::displayAmmo(int ammo) {
    // A base below 1 has no powers to stand for.
    if (cols < 1) {
        return;
    }
    // No row ever shows more than cols pictures.
    long long shown =
        std::min<long long>(ammo, cappedAdd(topThreshold - 1, cappedMul(topUnit, cols)));
    long long y = startY;
    long long rowShift = 0;
    for (int row = rows; row >= 1; --row) {
        GameHelper::ScreenImage* picture = rowImage(row);
        const auto index = static_cast<std::size_t>(row - 1);
        long long x = startX + rowShift;
        while (shown >= thresholds[index]) {
            if (picture) {
                picture->setPos(screenPercent(x), screenPercent(y));
                picture->display();
            }
            x += colWidth;
            shown -= units[index];
        }
        y += rowHeight;
        rowShift += rowOffset;
    }
}

} // namespace Tarvel
