#pragma once

#include "Util/RGBA.h"

#include <memory>
#include <vector>

namespace GameHelper {
class ScreenImage;
}

namespace Tarvel {

// The heads-up display: the ammunition as rows of pictures, each row's picture standing for
// a power of "AMMO_HUD_COLS" shots (single shots at the bottom, then boxes, then crates), and
// the world's life as one picture tinted from "LIFE_COLOR" towards "DEAD_COLOR".
class HUD {
public:
    // Makes the pictures with the screen-image maker of Globals; any of them may be missing.
    // The layout keys are read only when "AMMO_IMAGE" exists.
    HUD();
    HUD(const HUD&) = delete;
    HUD& operator=(const HUD&) = delete;
    virtual ~HUD();

    // Inside a flat projection of the view box. While emptyFlashMs is above 0 (the cannon was
    // fired with nothing left) the first place of the single shots blinks a shot tinted
    // "EMPTY_FLASH_COLOR", a tenth of a second on and off.
    virtual void display(int ammo, float lifePercent, long emptyFlashMs = 0);

private:
    void displayAmmo(int ammo);
    GameHelper::ScreenImage* rowImage(int row) const;

    // "AMMO_IMAGE", "AMMOBOX_IMAGE", "AMMOCRATE_IMAGE": the rows from the bottom up.
    std::vector<std::unique_ptr<GameHelper::ScreenImage>> m_ammoImages;
    int m_startX = 0;
    int m_startY = 0;
    int m_rows = 0;
    int m_cols = 0;
    int m_rowHeight = 0;
    int m_colWidth = 0;
    int m_rowOffset = 0;
    // Shots per picture of the top row, and the stock from which that row shows a picture.
    // Wide enough (and held at a ceiling) so that many rows of a large base cannot overflow.
    long long m_topUnit = 1;
    long long m_topThreshold = 1;
    // The same for every row, the bottom one first.
    std::vector<long long> m_units;
    std::vector<long long> m_thresholds;
    std::unique_ptr<GameHelper::ScreenImage> m_lifeImage;
    Util::RGBA m_lifeColor;
    Util::RGBA m_deadColor;
    Util::RGBA m_emptyFlashColor;
};

} // namespace Tarvel
