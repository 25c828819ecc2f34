/*
 * Shows one splash picture and passes control on when its fade ends, when any input arrives, or at
 * once when there is no picture. The constructor subscribes to ANYINPUT events for the object's
 * whole life. handleEvent only notes the next state, and onUpdate turns that note into the exit
 * code and tears the view down through doExit. onEnter builds the view and its input controller,
 * then raises an event naming the "ANYINPUT" controller so that this controller is turned on.
 */
#include "states/SplashLogic.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_InputController.h"
#include "Game/GameManager.h"
#include "Game/ViewManager.h"
#include "GameCore/GHUtil.h"
#include "GameHelper/ImageFader.h"
#include "GameHelper/ImageView.h"
#include "GameHelper/ScreenImage.h"
#include "Input/InputController.h"
#include "Util/Fatal.h"
#include "Util/RGBA.h"
#include "Util/Warning.h"
#include "rules/Globals.h"
#include "view/ScreenAreaRenderer.h"

namespace Tarvel {

namespace {

const std::string ANYINPUT = "ANYINPUT";
const std::string SPLASH_SCREEN = "SPLASH_SCREEN";

} // namespace

const std::string SplashLogic::STATE_DONE = "DONE";

SplashLogic::SplashLogic() {
    EVT::EventBus::instance().addConsumer(EVT::ET_ANYINPUT, this);
}

// doExit uses m_gameManager only when a view exists, and a view exists only after onEnter has set
// the manager. So a splash that was never entered can still be destroyed.
SplashLogic::~SplashLogic() {
    EVT::EventBus::instance().removeConsumer(this);
    doExit(STATE_DONE);
}

void SplashLogic::onEnter(const std::string&, const std::string&) {
    // Whatever an earlier entry left behind would otherwise stay in the view manager.
    doExit(STATE_DONE);
    Globals& globals = Globals::instance();
    m_gameManager = globals.gameManager;
    auto* input = new Input::InputController(ANYINPUT, globals.screenAreaRenderer);
    m_view =
        std::make_unique<GameHelper::ImageView>(globals.screenImageMaker, input, "SPLASH_VIEW_BOX");
    m_gameManager->getViewManager()->add(m_view.get());

    const std::string layout = CFG::get("ANYINPUT_INPUT_CFG");
    if (!input->init(layout, nullptr)) {
        Util::stopOnDataFault("Failed to create ANYINPUT InputController using " + layout + ": " +
                              input->getProblem());
    }
    // A layout that loads but names another controller only warns, once; the splash still runs and
    // can still end by its fade.
    if (input->getName() != ANYINPUT) {
        Util::warnOnce("Input layout " + layout + ": INPUT_CONTROLLER_NAME is \"" +
                       input->getName() + "\", but the splash screen turns on \"" + ANYINPUT +
                       "\", so the layout is never used");
    }
    EVT::Event_InputController choose(EVT::ET_INPUT_CONTROLLER, ANYINPUT, 1);
    EVT::EventBus::instance().raiseEvent(&choose, false);

    GameHelper::ScreenImage* image = m_view->addImageViaConfig(SPLASH_SCREEN);
    if (image == nullptr) {
        // Nothing to show is no reason to stop: the splash is simply skipped.
        m_nextState = STATE_DONE;
        return;
    }
    m_fader = std::make_unique<GameHelper::ImageFader>(
        image, GameHelper::GHUtil::getColorFromCfg("SPLASH_FADE_FROM"),
        GameHelper::GHUtil::getColorFromCfg("SPLASH_FADE_TO"),
        CFG::parser().getNumber<unsigned long>("SPLASH_FADE_DURATION"));
    m_fader->startFade(CFG::parser().getNumber<unsigned long>("SPLASH_FADE_START_DELAY"));
    // Input that arrived while another state ran must not skip this splash.
    m_nextState.clear();
}

std::string SplashLogic::onUpdate(long) {
    // With no fader (the picture was missing) or a fade that has finished, the splash ends on this
    // update even without input.
    if (m_nextState.empty() && !(m_fader && m_fader->isFading())) {
        m_nextState = STATE_DONE;
    }
    if (m_nextState.empty()) {
        return m_nextState;
    }
    const std::string next = m_nextState;
    // The view is removed before the code is returned, so it is already gone from the view manager
    // when the state is left.
    doExit(next);
    return next;
}

void SplashLogic::doExit(const std::string&) {
    // The fader points at one of the view's images.
    m_fader.reset();
    if (m_view) {
        m_gameManager->getViewManager()->remove(m_view.get());
        m_view.reset();
    }
}

void SplashLogic::handleEvent(EVT::I_Event* event) {
    // Only the next state is noted here; the teardown waits for onUpdate instead of happening
    // inside the event dispatch.
    if (event->type == EVT::ET_ANYINPUT) {
        m_nextState = STATE_DONE;
    }
}

} // namespace Tarvel
