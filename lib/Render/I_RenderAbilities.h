#pragma once

namespace Render {

// Optional OpenGL features the machine may have.
class I_RenderAbilities {
public:
    enum Ability : int {
        ABILITY_SHADERS = 0,
        ABILITY_NPOT_TEXTURES = 1,
        ABILITY_FBOS = 2,
        ABILITY_VBOS = 3,
        ABILITY_PBOS = 4,
        ABILITY_FRAME_BLIT = 5
    };

    virtual ~I_RenderAbilities() = default;

    // False for any number that is not an ability.
    virtual bool haveAbility(int ability) = 0;
};

} // namespace Render
