#include "states/ControlsView.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "Game/GameManager.h"
#include "Game/ViewManager.h"
#include "GameHelper/AutoScaledFont.h"
#include "GameHelper/TextView.h"
#include "Input/ActionId.h"
#include "Input/InputController.h"
#include "Input/SwitchController.h"
#include "MatSys/I_Color.h"
#include "ModelSys/ModelSystemFacade.h"
#include "profile/KeyBindings.h"
#include "rules/Globals.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarvel {

namespace {

// One row of the page: the action's label and the inputs bound to it, each once, in layout
// order.
struct Row {
    std::string label;
    std::vector<Input::TriggerId> triggers;
};

std::vector<Row> gameRows() {
    std::vector<Row> rows;
    for (KeyBindings::Binding& binding : KeyBindings::read(CFG::get("GAME_INPUT_CFG"))) {
        rows.push_back({std::move(binding.label), std::move(binding.triggers)});
    }
    return rows;
}

// A replay is only run faster and paused; the player's own keys are the game's, not its.
std::vector<Row> replayRows() {
    static const std::pair<const char*, const char*> l_actions[] = {
        {"START_FAST_FORWARD", "CONTROLS_FAST_FORWARD"}, {"PAUSE", "CONTROLS_PAUSE"}};
    // The controller is never made active: it only reads the layout. One that cannot be read
    // lists nothing (the replay says what is wrong with it when it starts).
    Input::InputController controller("REPLAY", nullptr);
    const bool readable = controller.init(CFG::get("REPLAY_INPUT_CFG"), nullptr);
    const Input::SwitchController& switches = controller.getSwitchController();
    std::vector<Row> rows;
    for (const auto& [event, labelKey] : l_actions) {
        rows.push_back(
            {CFG::get(labelKey),
             readable ? KeyBindings::triggersOf(switches, Input::ActionId::fromText(event).getId())
                      : std::vector<Input::TriggerId>{}});
    }
    return rows;
}

} // namespace

ControlsView::ControlsView(Game::GameManager* gameManager, Layout layout)
    : m_gameManager(gameManager) {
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
    m_color.reset(globals.modelSystem ? globals.modelSystem->getColor() : nullptr);
    m_view = std::make_unique<GameHelper::TextView>(m_gameManager->getRenderController(),
                                                    m_font.get(), m_color.get());
    // Texts at one place and in one colour go down a line each, so the two columns keep
    // their rows.
    for (const Row& row : layout == Layout::REPLAY ? replayRows() : gameRows()) {
        std::string inputs;
        for (const Input::TriggerId& trigger : row.triggers) {
            inputs += (inputs.empty() ? "" : ", ") + KeyBindings::readableName(trigger);
        }
        m_view->addText(row.label, labelX, y, labelColor);
        m_view->addText(inputs.empty() ? CFG::get("CONTROLS_UNBOUND") : inputs, inputsX, y,
                        inputsColor);
    }
    m_gameManager->getViewManager()->add(m_view.get());
}

ControlsView::~ControlsView() {
    m_gameManager->getViewManager()->remove(m_view.get());
}

} // namespace Tarvel
