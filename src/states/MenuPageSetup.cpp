/*
 * Builds the pieces that the menu states share, reading every name from the configuration.
 * makeFont gives the font that makeMenu's view draws with. makeMenu creates an input controller on
 * the "MENU" screen area and a view with raw new, then passes both to a fresh MenuLogicHelper
 * through setView, along with the layout named by "MENU_INPUT_CFG". The texture and colours are
 * looked up through the model system of Globals and come back null when it is absent, so the view
 * is handed nulls in that case. readList returns a key's strings as the configuration parser gives
 * them.
 */
#include "states/MenuPageSetup.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "Game/GameManager.h"
#include "GameHelper/AutoScaledFont.h"
#include "GameHelper/MenuLogicHelper.h"
#include "GameHelper/MenuView.h"
#include "Input/InputController.h"
#include "MatSys/MaterialSystemFacade.h"
#include "MatSys/TextureStore.h"
#include "ModelSys/ModelSystemFacade.h"
#include "rules/Globals.h"
#include "view/ScreenAreaRenderer.h"

namespace Tarvel {

namespace {

// "MENU_FONT_TEXTURE", or null when it names none or there is no model system.
MatSys::I_Texture* menuTexture(ModelSys::ModelSystemFacade* modelSystem) {
    const std::string name = CFG::get("MENU_FONT_TEXTURE");
    // The name is checked before the store is asked, so no lookup is made for a texture the
    // configuration leaves unset.
    if (name.empty() || modelSystem == nullptr) {
        return nullptr;
    }
    return modelSystem->getMaterialFacade()->getTextureStore()->get(name, true);
}

// The colour a key names, or null when there is no model system.
MatSys::I_Color* menuColor(ModelSys::ModelSystemFacade* modelSystem, const std::string& key) {
    return modelSystem ? modelSystem->getColor(CFG::get(key)) : nullptr;
}

} // namespace

std::unique_ptr<GameHelper::AutoScaledFont>
MenuPageSetup::makeFont(Game::GameManager* gameManager) {
    return std::make_unique<GameHelper::AutoScaledFont>(gameManager,
                                                        Globals::instance().fontManager, "MENU");
}

std::unique_ptr<GameHelper::MenuLogicHelper> MenuPageSetup::makeMenu(Game::GameManager* gameManager,
                                                                     AFont::I_Font* font) {
    Globals& globals = Globals::instance();
    // The controller is made before the view because the view takes it. Nothing here frees either
    // one: setView hands both to the helper.
    auto* input = new Input::InputController("MENU", globals.screenAreaRenderer);
    auto* view = new GameHelper::MenuView(
        gameManager->getRenderController(), input, font, menuTexture(globals.modelSystem),
        menuColor(globals.modelSystem, "MENU_ITEM_COLOR"),
        menuColor(globals.modelSystem, "MENU_SELECTED_ITEM_COLOR"));
    auto helper = std::make_unique<GameHelper::MenuLogicHelper>(gameManager);
    helper->setView(view, input, CFG::get("MENU_INPUT_CFG"));
    return helper;
}

std::vector<std::string> MenuPageSetup::readList(const std::string& key) {
    std::vector<std::string> list;
    CFG::parser().getStrings(key, list);
    return list;
}

} // namespace Tarvel
