#pragma once

#include <string>

namespace Game {
class GameManager;
}
namespace ModelSys {
class Model;
class ModelSystemFacade;
} // namespace ModelSys

namespace GameHelper {

class ScreenImage;

// Makes screen images from texture names: every image is the one quad model drawn with a
// material named after its texture. Nothing given to it is owned; the images it makes belong
// to the caller.
class ScreenImageMaker {
public:
    ScreenImageMaker(Game::GameManager* gameManager, ModelSys::ModelSystemFacade* modelSystem,
                     ModelSys::Model* quadModel);
    virtual ~ScreenImageMaker() = default;

    // The material is the one named after the texture or, failing that, a copy of
    // "DEF_TEXTURE_MAT" stored under the texture's name; the texture is bound on its unit 0.
    // Null when the texture cannot be loaded or there is no material or model.
    virtual ScreenImage* make(const std::string& textureName);
    // The texture name is textureName or, when empty, the value of key. The box comes from
    // key"_BOX" (0,0,100,100 when it is not four numbers) and the flags from key"_KEEP_RATIO",
    // key"_ALLOW_BIGGER" and key"_ALLOW_SMALLER" (false when missing).
    virtual ScreenImage* makeViaConfig(const std::string& key, const std::string& textureName);

    Game::GameManager* getGameManager() const { return m_gameManager; }

private:
    Game::GameManager* m_gameManager;
    ModelSys::ModelSystemFacade* m_modelSystem;
    ModelSys::Model* m_quadModel;
};

} // namespace GameHelper
