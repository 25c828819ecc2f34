#pragma once

#include "Game/I_View.h"
#include "Util/RGBA.h"

#include <string>
#include <vector>

namespace AFont {
class I_Font;
}
namespace MatSys {
class I_Color;
}
namespace Render {
class I_RenderController;
}

namespace GameHelper {

// Lines of coloured text at positions in percent of the screen. Nothing given to it is
// owned; the colour object is set to each text's colour before it is drawn.
class TextView : public Game::I_View {
public:
    TextView(Render::I_RenderController* renderController, AFont::I_Font* font,
             MatSys::I_Color* color);
    ~TextView() override;

    // x from the left and y from the top, in percent of the screen; rgba packs red, green,
    // blue and alpha from the most significant byte down. Text added again at the same place
    // in the same colour goes on the next line down.
    virtual void addText(const std::string& text, int xPer, int yPer, unsigned int rgba);
    // Takes every text away.
    void clearText() { m_texts.clear(); }

    void setPause(bool paused) override;
    void setScreenSize(int width, int height) override;
    void onUpdate(long elapsed) override;
    void onRender() override;
    EVT::I_Event* onInput(EVT::I_Event* event) override;
    Game::ViewBox getViewBox() const override;

private:
    struct TextInfo {
        int xPer;
        // From the bottom.
        int yPer;
        std::vector<std::string> lines;
        Util::RGBA color;
    };

    Render::I_RenderController* m_renderController;
    AFont::I_Font* m_font;
    MatSys::I_Color* m_color;
    int m_width = 0;
    int m_height = 0;
    std::vector<TextInfo> m_texts;
};

} // namespace GameHelper
