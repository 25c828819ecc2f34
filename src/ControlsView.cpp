/*
 * Builds a static screen that lists each key binding from the game's input layout, with one column
 * of labels and one column of the triggers bound to them. The constructor reads every placement
 * and colour setting from the configuration, then creates the font, colour and text view that it
 * owns. It fills the view with two texts per binding and registers the view with the game
 * manager's view manager. The destructor unregisters the view in its body, which runs before the
 * owned members are destroyed.
 */
#include "ControlsView.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "Game/GameManager.h"
#include "Game/ViewManager.h"
#include "GameHelper/AutoScaledFont.h"
#include "GameHelper/TextView.h"
#include "Globals.h"
#include "KeyBindings.h"
#include "MatSys/I_Color.h"
#include "ModelSys/ModelSystemFacade.h"

#include <string>

namespace Tarvel {

ControlsView::ControlsView(Game::GameManager* gameManager) : m_gameManager(gameManager) {
    const CFG::InfoParser& cfg = CFG::parser();
    Globals& globals = Globals::instance();
    // Every number is read before anything is made, so a bad one leaks nothing.
    const int widthPer = cfg.getNumber<int>("CONTROLS_FONT_WIDTH_PER");
    const int heightPer = cfg.getNumber<int>("CONTROLS_FONT_HEIGHT_PER");
    const int y = cfg.getNumber<int>("CONTROLS_YPER");
    const int labelX = cfg.getNumber<int>("CONTROLS_LABEL_XPER");
    const int inputsX = cfg.getNumber<int>("CONTROLS_INPUTS_XPER");
    const auto labelColor = cfg.getNumber<unsigned int>("CONTROLS_LABEL_COLOR", 16);
    const auto inputsColor = cfg.getNumber<unsigned int>("CONTROLS_INPUTS_COLOR", 16);

    m_font =
        std::make_unique<GameHelper::AutoScaledFont>(m_gameManager, globals.fontManager, "MENU");
    m_font->setWidthHeightPers(widthPer, heightPer);
    // Without a model system the colour stays null, and the text view is given a null colour
    // pointer.
    m_color.reset(globals.modelSystem ? globals.modelSystem->getColor() : nullptr);
    m_view = std::make_unique<GameHelper::TextView>(m_gameManager->getRenderController(),
                                                    m_font.get(), m_color.get());
    // Texts at one place and in one colour go down a line each, so the two columns keep
    // their rows.
    for (const KeyBindings::Binding& binding : KeyBindings::read(CFG::get("GAME_INPUT_CFG"))) {
        std::string inputs;
        for (const Input::TriggerId& trigger : binding.triggers) {
            // Names are joined with a comma and a space, with none before the first: triggers A
            // and B give "A, B", and a binding with no triggers leaves the string empty.
            inputs += (inputs.empty() ? "" : ", ") + KeyBindings::readableName(trigger);
        }
        m_view->addText(binding.label, labelX, y, labelColor);
        // An empty trigger list shows the configured unbound text, so the inputs column never has
        // a blank row.
        m_view->addText(inputs.empty() ? CFG::get("CONTROLS_UNBOUND") : inputs, inputsX, y,
                        inputsColor);
    }
    m_gameManager->getViewManager()->add(m_view.get());
}

ControlsView::~ControlsView() {
    // Removing the view here, before the unique pointers free it, keeps the view manager from
    // holding a destroyed view.
    m_gameManager->getViewManager()->remove(m_view.get());
}

} // namespace Tarvel
