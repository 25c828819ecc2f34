/*
 * A textured quad that is placed and sized in pixels each time it is displayed. The ViewBoxHelper
 * keeps the box in screen percents and turns it into pixels when the game manager reports the
 * screen size. display centres the quad on that box and trims its size against the texture's own
 * size using the grow, shrink and ratio flags. It then sends the quad to the render queue with the
 * owned colour made current.
 */
#include "GameHelper/ScreenImage.h"

#include "GameHelper/ViewBoxHelper.h"
#include "MatSys/I_Color.h"
#include "MatSys/I_Texture.h"
#include "MatSys/Material.h"
#include "ModelSys/Model.h"
#include "Util/Fatal.h"

#include <algorithm>

namespace GameHelper {

ScreenImage::ScreenImage(Game::GameManager* gameManager, Render::I_RenderQueue* renderQueue,
                         const ModelMatPair& modelMaterial, MatSys::I_Color* color)
    : SimpleDrawable(modelMaterial.first, modelMaterial.second), ScreenWatcher(gameManager),
      m_renderQueue(renderQueue), m_color(color), m_viewBox(std::make_unique<ViewBoxHelper>()) {
    // Done here rather than in ScreenWatcher's constructor, so the manager's immediate size call
    // reaches a fully built ScreenImage with its view box in place.
    watchScreen();
}

ScreenImage::~ScreenImage() = default;

void ScreenImage::setKeepRatio(bool keep) {
    m_keepRatio = keep;
}

void ScreenImage::setAllowBigger(bool allow) {
    m_allowBigger = allow;
}

void ScreenImage::setAllowSmaller(bool allow) {
    m_allowSmaller = allow;
}

void ScreenImage::setImageBox(int x, int y, int width, int height) {
    // The last argument means y counts from the top; the helper stores y from the bottom.
    m_viewBox->setBoxPercents(x, y, width, height, true);
}

void ScreenImage::setPos(int x, int y) {
    m_viewBox->setPos(x, y, true);
}

void ScreenImage::getPos(int& x, int& y) const {
    int width = 0;
    int height = 0;
    // Width and height are only read because getBoxPercents fills all four values.
    m_viewBox->getBoxPercents(x, y, width, height, true);
}

void ScreenImage::setSize(int width, int height) {
    int x = 0;
    int y = 0;
    // Reading the top-left position first keeps that corner in place. Example: y 20 from the top
    // with height 30 is stored as 50; a new height of 40 stores 40, and the top is still at 20.
    getPos(x, y);
    m_viewBox->setBoxPercents(x, y, width, height, true);
}

void ScreenImage::getSize(int& width, int& height) const {
    int x = 0;
    int y = 0;
    m_viewBox->getBoxPercents(x, y, width, height, true);
}

void ScreenImage::setColor(const Util::RGBA& rgba) {
    if (m_color) {
        // Writes straight into the owned colour object, which display makes current before every
        // draw.
        m_color->RGBA() = rgba;
    }
}

Util::RGBA ScreenImage::getColor() const {
    return m_color ? m_color->RGBA() : Util::RGBA(255, 255, 255, 255);
}

void ScreenImage::setScreenSize(int width, int height) {
    m_viewBox->setScreenSize(width, height);
}

void ScreenImage::display() {
    const Game::ViewBox box = m_viewBox->getViewBox();
    float width = static_cast<float>(box.width);
    float height = static_cast<float>(box.height);
    MathStuff::Orientation<float>& orientation = getOrientation();
    // Centres the quad on the box: a box at 100, 50 that is 200 by 80 gives position 200, 90.
    orientation.position = {static_cast<float>(box.x) + width * 0.5f,
                            static_cast<float>(box.y) + height * 0.5f, 0.0f};
    orientation.direction = {0.0f, 0.0f, 1.0f};
    orientation.up = {0.0f, 1.0f, 0.0f};

    MatSys::Material* material = getMaterial();
    const MatSys::I_Texture* texture = nullptr;
    if (material && !material->getTextures().empty()) {
        // Only the material's first texture gives the picture's size.
        texture = material->getTextures().front().second;
    }
    int imageWidth = 0;
    int imageHeight = 0;
    int depth = 0;
    if (texture) {
        texture->getSize(imageWidth, imageHeight, depth);
    }
    // A height of 0 would divide by zero in the ratio below.
    if (!texture || imageWidth == 0 || imageHeight == 0) {
        Util::stopOnDataFault("a screen image has no picture: its material or texture is missing");
    }

    // When growing and shrinking are both allowed, the box size stands. Otherwise both sides are
    // chosen from the picture and the box. Example: a 64x32 picture in a 100x20 box gives 100x32
    // when only growing is allowed, 64x20 when only shrinking is allowed, and 64x32 when neither
    // is.
    if (!(m_allowBigger && m_allowSmaller)) {
        const int boxWidth = static_cast<int>(width);
        const int boxHeight = static_cast<int>(height);
        if (m_allowBigger) {
            width = static_cast<float>(std::max(imageWidth, boxWidth));
            height = static_cast<float>(std::max(imageHeight, boxHeight));
        } else if (m_allowSmaller) {
            width = static_cast<float>(std::min(imageWidth, boxWidth));
            height = static_cast<float>(std::min(imageHeight, boxHeight));
        } else {
            width = static_cast<float>(imageWidth);
            height = static_cast<float>(imageHeight);
        }
    }
    // Shrinks one side so the size matches the picture's ratio and fits inside the size found so
    // far. Example with a 64x32 picture: at 100x80, ratioWidth is 160, which is more than 100, so
    // the height becomes 50; at 100x40, the width becomes 80.
    if (m_keepRatio) {
        const float ratioWidth =
            height * (static_cast<float>(imageWidth) / static_cast<float>(imageHeight));
        if (ratioWidth > width) {
            height = width * (static_cast<float>(imageHeight) / static_cast<float>(imageWidth));
        } else {
            width = ratioWidth;
        }
    }

    orientation.scale = {width, height, 1.0f};
    if (m_color) {
        m_color->use();
    }
    SimpleDrawable::display(m_renderQueue);
}

} // namespace GameHelper
