/*
 * Draws the running game each frame and converts between world points and screen positions.
 * onRender saves the render controller's view data and draws the ground in the game projection. It
 * then fills the rest with the background in a flat projection and switches back to draw things
 * and the cannon. The active input controller draws its areas next, and the HUD pictures and texts
 * come last in the view box's flat projection. The world and player renderers hold the pointers
 * given by setWorld and setPlayer, and the HUD reads both. ProjectionScope lets position queries
 * measure in the game projection in the middle of any other drawing.
 */
#include "view/GameView.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "Game/FrameTrace.h"
#include "Game/GameManager.h"
#include "GameCore/GHUtil.h"
#include "GameHelper/AutoScaledFont.h"
#include "GameHelper/RenderHelper.h"
#include "GameHelper/ScreenImage.h"
#include "GameHelper/ScreenImageMaker.h"
#include "GameHelper/TextView.h"
#include "GameHelper/ViewBoxHelper.h"
#include "Input/InputController.h"
#include "MatSys/I_Color.h"
#include "ModelSys/ModelSystemFacade.h"
#include "Render/I_RenderController.h"
#include "Render/ViewData.h"
#include "Util/StringUtils.h"
#include "rules/GameWorld.h"
#include "rules/Globals.h"
#include "rules/Player.h"
#include "view/HUD.h"
#include "view/PlayerRenderer.h"
#include "view/WorldRenderer.h"

#include <GL/glew.h>

#include <algorithm>

namespace Tarvel {

namespace {

// Switches to the game projection for one measurement and puts back whatever was set, view
// data, projection and camera alike: input areas measure the cannon while they are being drawn
// in their own flat projection.
class ProjectionScope final {
public:
    // View data is pushed first and the projection and modelview matrices after it, so the whole
    // previous state is saved before the caller changes anything.
    explicit ProjectionScope(Render::I_RenderController* controller) : m_controller(controller) {
        m_controller->pushViewData();
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
    }
    // The destructor restores the view data and both matrix stacks, leaving the GL matrix mode on
    // modelview whatever it was before.
    ~ProjectionScope() {
        m_controller->popViewData();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }
    ProjectionScope(const ProjectionScope&) = delete;
    ProjectionScope& operator=(const ProjectionScope&) = delete;

private:
    Render::I_RenderController* m_controller;
};

} // namespace

GameView::GameView(Input::InputController* inputController)
    : m_inputController(inputController), m_renderController(nullptr) {
    // Without a game manager there is no render controller, and every drawing and measuring method
    // then returns at once.
    Game::GameManager* manager = Globals::instance().gameManager;
    m_renderController = manager ? manager->getRenderController() : nullptr;
    m_camera = GameHelper::GHUtil::getOrientationFromCfg(CFG::get("CAMERA"));
    m_cameraFollowCannon = CFG::parser().getFlag("CAMERA_FOLLOW_CANNON");
    // Camera, follow flag and view box are read from the configuration once here; later changes to
    // those keys are not seen.
    m_viewBox = std::make_unique<GameHelper::ViewBoxHelper>("GAME_VIEW_BOX");
    // The view manager tells the size when the view is added; until then the current one.
    if (manager) {
        int width = 0;
        int height = 0;
        manager->getScreenSize(width, height);
        m_viewBox->setScreenSize(width, height);
    }
    m_worldRenderer = std::make_unique<WorldRenderer>(this);
    m_playerRenderer = std::make_unique<PlayerRenderer>(m_worldRenderer.get());
    // No screen-image maker means no background, and drawBackground then draws nothing.
    if (GameHelper::ScreenImageMaker* maker = Globals::instance().screenImageMaker) {
        m_background.reset(maker->makeViaConfig("GAME_BACKGROUND", ""));
    }
    m_hud = std::make_unique<HUD>();
    Globals& globals = Globals::instance();
    // The HUD texts need all three of manager, fonts and model system; otherwise m_hudText stays
    // null and drawHUDText skips the texts.
    if (manager && globals.fontManager && globals.modelSystem) {
        const CFG::InfoParser& cfg = CFG::parser();
        m_hudFont =
            std::make_unique<GameHelper::AutoScaledFont>(manager, globals.fontManager, "MENU");
        m_hudFont->setWidthHeightPers(cfg.getNumber<int>("HUD_FONT_WIDTH_PER"),
                                      cfg.getNumber<int>("HUD_FONT_HEIGHT_PER"));
        // The colour from the model system is held by this view and lives as long as the text view
        // that draws with it.
        m_hudColor.reset(globals.modelSystem->getColor());
        m_hudText = std::make_unique<GameHelper::TextView>(m_renderController, m_hudFont.get(),
                                                           m_hudColor.get());
        int width = 0;
        int height = 0;
        manager->getScreenSize(width, height);
        m_hudText->setScreenSize(width, height);
    }
}

GameView::~GameView() = default;

void GameView::setPause(bool) {}

// The view box and the HUD texts must always get the same size, or the texts would be placed
// against a stale screen.
void GameView::setScreenSize(int width, int height) {
    m_viewBox->setScreenSize(width, height);
    if (m_hudText) {
        m_hudText->setScreenSize(width, height);
    }
}

void GameView::onUpdate(long elapsed) {
    if (m_inputController) {
        m_inputController->onUpdate(elapsed);
    }
}

void GameView::onRender() {
    if (!m_renderController) {
        return;
    }
    // Everything below changes view data, and this push pairs with the pop at the end so the next
    // view starts from the same state.
    m_renderController->pushViewData();
    // The ground first and the background after it, only where the ground left the window
    // empty: each pixel is painted once. Everything else blends over both.
    useGameProjection();
    // Things painted on clear pictures (the cows) blend their edges in and leave their clear
    // pixels out of the depth buffer, so they do not cut holes in what is drawn behind later.
    m_renderController->setBlending(true);
    // Only fragments with alpha above 0 pass, so fully clear pixels write no depth; GL_ALWAYS
    // afterwards puts the alpha function back.
    glAlphaFunc(GL_GREATER, 0.0f);
    m_worldRenderer->renderGround();
    glAlphaFunc(GL_ALWAYS, 0.0f);
    m_renderController->setBlending(false);
    // The background sets its own flat projection, so the game projection has to be set again
    // before the things are drawn.
    drawBackground();
    useGameProjection();
    m_renderController->setBlending(true);
    glAlphaFunc(GL_GREATER, 0.0f);
    m_worldRenderer->renderThings();
    m_playerRenderer->onRender();
    glAlphaFunc(GL_ALWAYS, 0.0f);
    m_renderController->setBlending(false);
    // Input areas draw after the world so they lie over it, but only while the controller is
    // active.
    if (m_inputController && m_inputController->isActive()) {
        m_inputController->onRender();
    }
    // The HUD comes last so that it covers the world and the input areas.
    drawHUD();
    m_renderController->popViewData();
}

EVT::I_Event* GameView::onInput(EVT::I_Event* event) {
    // With no input controller the event is handed back unchanged, so the caller treats it as not
    // consumed.
    return m_inputController ? m_inputController->onInput(event) : event;
}

Game::ViewBox GameView::getViewBox() const {
    return m_viewBox->getViewBox();
}

void GameView::setWorld(const GameWorld* world) {
    m_worldRenderer->setWorld(world);
}

void GameView::setPlayer(const Player* player) {
    m_playerRenderer->setPlayer(player);
}

void GameView::getPlayerScreenPos(float& x, float& y) const {
    if (const Player* player = m_playerRenderer->getPlayer()) {
        getScreenPos(player->getOrientation().position, x, y);
    }
}

void GameView::getBarrelScreenPos(float& x, float& y) const {
    if (const Player* player = m_playerRenderer->getPlayer()) {
        getScreenPos(player->getBarrelOrientation().position, x, y);
    }
}

void GameView::getScreenPos(const MathStuff::Vector3<float>& point, float& x, float& y) const {
    if (!m_renderController) {
        return;
    }
    MathStuff::Vector3<float> p;
    {
        // The scope ends before the screen size is read, so the current projection is already
        // restored whether or not a result is written.
        ProjectionScope scope(m_renderController);
        useGameProjection();
        p = m_renderController->projectPoint(point);
    }
    int width = 0;
    int height = 0;
    m_viewBox->getScreenSize(width, height);
    // Before the first screen size there is nothing to measure against.
    if (width <= 0 || height <= 0) {
        return;
    }
    // Window pixels become percent of the screen; with width 800, p.x 200 gives 25.
    x = p.x * 100.0f / static_cast<float>(width);
    // Projected y runs up from the bottom, so it is flipped; with height 600, p.y 150 gives 100 -
    // 25 = 75 percent from the top.
    y = 100.0f - p.y * 100.0f / static_cast<float>(height);
}

bool GameView::getWorldPoint(int x, int y, MathStuff::Vector3<float>& out) const {
    const Game::ViewBox box = m_viewBox->getViewBox();
    // The bounds are inclusive at both ends: with box.x 0 and width 800, x 800 still counts as
    // inside.
    if (!m_renderController || x < box.x || x > box.x + box.width || y < box.y ||
        y > box.y + box.height) {
        return false;
    }
    // The pick ray is taken in the game projection, even while the caller is drawing in another
    // one.
    ProjectionScope scope(m_renderController);
    useGameProjection();
    out = m_renderController->getPickRay(x, y);
    return true;
}

void GameView::useGameProjection() const {
    if (!m_renderController) {
        return;
    }
    const CFG::InfoParser& cfg = CFG::parser();
    // The depth range and the 3D flag are read at the first call only and shared by every
    // GameView.
    static const float l_minZ = cfg.getNumber<float>("MIN_Z");
    static const float l_maxZ = cfg.getNumber<float>("MAX_Z");
    static const bool l_is3D = cfg.getFlag("IS_3D");

    const Game::ViewBox box = m_viewBox->getViewBox();
    m_renderController->setViewData(Render::ViewData{
        .minZ = l_minZ,
        .maxZ = l_maxZ,
        .fov = 0.0f,
        .x = box.x,
        .y = box.y,
        .width = box.width,
        .height = box.height,
        .xScale = 1.0f,
        .yScale = 1.0f,
        .vsync = 1,
        .is3D = l_is3D,
    });

    // A copy is turned, so the configured camera stays the base that each frame starts from.
    MathStuff::Orientation<float> camera = m_camera;
    const Player* player = m_playerRenderer->getPlayer();
    // Following uses the same turn and raise as the barrel, so the camera looks along it.
    if (m_cameraFollowCannon && player) {
        PlayerRenderer::turnAndRaise(camera, player->getAngle(), player->getLookUp());
    }
    m_renderController->setCamera(camera);
}

void GameView::drawBackground() {
    if (m_background && m_renderController) {
        GameHelper::RenderHelper(m_renderController).set2D(*m_viewBox);
        // At the far end of the depth range, tested against what is drawn and leaving the
        // depth as it is: the pixels that something already covers are skipped before the
        // picture is sampled for them.
        glPushAttrib(GL_DEPTH_BUFFER_BIT | GL_VIEWPORT_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        // GL_VIEWPORT_BIT in the push above is what saves the depth range, so the pop restores it
        // for the following draws.
        glDepthRange(1.0, 1.0);
        m_background->display();
        glPopAttrib();
    }
}

void GameView::drawHUD() {
    const Player* player = m_playerRenderer->getPlayer();
    const GameWorld* world = m_worldRenderer->getWorld();
    // The HUD shows the cannon's stock and the world's life: nothing without them.
    if (!m_renderController || !player || !world) {
        return;
    }
    GameHelper::RenderHelper(m_renderController).set2D(*m_viewBox);
    // Blending is on for the HUD pictures and the texts, and off again before the trace is taken.
    m_renderController->setBlending(true);
    m_hud->display(player->getAmmo(), world->getLifePercent(), player->getEmptyFlash());
    drawHUDText(*world);
    m_renderController->setBlending(false);
    traceHUD(player->getAmmo(), *world);
}

void GameView::traceHUD(int ammo, const GameWorld& world) {
    Game::FrameTrace& trace = Game::frameTrace();
    if (!trace.enabled()) {
        return;
    }
    const Globals::Vars& vars = Globals::VARS;
    const std::string line =
        "HUD: shots " + std::to_string(ammo) + ", score " + std::to_string(vars.score) +
        ", level " + std::to_string(vars.level + 1) + ", life " +
        std::to_string(std::max(world.getLife(), 0)) + "/" + std::to_string(world.getMaxLife());
    // Only changes are reported; a HUD that stays the same adds nothing to the trace.
    if (line != m_tracedHUD) {
        m_tracedHUD = line;
        trace.onFrameShown(line);
    }
}

void GameView::drawHUDText(const GameWorld& world) {
    if (!m_hudText) {
        return;
    }
    const Globals::Vars& vars = Globals::VARS;
    const CFG::InfoParser& cfg = CFG::parser();
    auto number = [](const std::string& text, const char* placeholder, int value) {
        return Util::replaceAll(text, placeholder, std::to_string(value));
    };
    // The text list is rebuilt every frame, so the cues that have expired disappear with it.
    m_hudText->clearText();
    const struct {
        const char* key;
        std::string text;
    } readings[] = {
        {"HUD_SCORE", number(CFG::get("HUD_SCORE_TEXT"), "[SCORE]", vars.score)},
        // The level being played, counted from 1.
        {"HUD_LEVEL", number(CFG::get("HUD_LEVEL_TEXT"), "[LEVEL]", vars.level + 1)},
        {"HUD_LIFE",
         number(number(CFG::get("HUD_LIFE_TEXT"), "[LIFE]", std::max(world.getLife(), 0)),
                "[MAX_LIFE]", world.getMaxLife())},
    };
    // The points of each recent hit rise from where the cow was.
    const int cueRise = cfg.getNumber<int>("HIT_CUE_RISE_PER");
    const unsigned int cueColor = cfg.getNumber<unsigned int>("HIT_CUE_COLOR", 16);
    const std::string cueText = CFG::get("HIT_CUE_TEXT");
    for (const GameWorld::ScoreCue& cue : world.getScoreCues()) {
        float x = 0.0f;
        float y = 0.0f;
        getScreenPos(cue.position, x, y);
        // The rise grows with the cue's age: with a rise of 10 and an age of 500 ms, it is 10 *
        // 500 / 1000 = 5 percent. It is subtracted from y because y counts from the top.
        const float rise = static_cast<float>(cueRise * cue.ageMs) / 1000.0f;
        m_hudText->addText(number(cueText, "[POINTS]", cue.points), static_cast<int>(x),
                           static_cast<int>(y - rise), cueColor);
    }
    for (const auto& reading : readings) {
        // A configured text left empty hides that reading.
        if (reading.text.empty()) {
            continue;
        }
        const std::string key = reading.key;
        m_hudText->addText(reading.text, cfg.getNumber<int>(key + "_XPER"),
                           cfg.getNumber<int>(key + "_YPER"),
                           cfg.getNumber<unsigned int>(key + "_COLOR", 16));
    }
    // Every cue is measured before this call, because getScreenPos changes the projection while it
    // measures and the texts draw in the flat projection drawHUD set.
    m_hudText->onRender();
}

} // namespace Tarvel
