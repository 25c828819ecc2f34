// The game's view: its boxes, camera, background, the models and materials it draws and the
// heads-up display.
#include "config/KeyMakers.h"

#include <array>

namespace Tarvel::GameKeyAreas {

namespace {

using namespace KeyMakers;

// The picture and its fit for each screen image: "<image>", "<image>_BOX", ...
#define TARVEL_SCREEN_IMAGE(IMAGE, WHAT)                                                           \
    file(IMAGE, "The picture of " WHAT " (a texture of the materials)"),                           \
        box(IMAGE "_BOX", "Where " WHAT " is drawn"),                                              \
        yesNo(IMAGE "_KEEP_RATIO", "The picture of " WHAT " keeps its width to height ratio"),     \
        yesNo(IMAGE "_ALLOW_BIGGER", "The picture of " WHAT " may be drawn bigger than its box"),  \
        yesNo(IMAGE "_ALLOW_SMALLER", "The picture of " WHAT " may be drawn smaller than its box")

// The material and model of each thing the game draws.
#define TARVEL_GRAPHIC(GRAPHIC, WHAT)                                                              \
    name(GRAPHIC "_MATERIAL",                                                                      \
         "The material " WHAT " is drawn in, from the materials file (empty: each part's own)"),   \
        name(GRAPHIC "_MODEL_NAME", "The model of " WHAT ", in its model file"),                   \
        file(GRAPHIC "_MODEL_FILE", "The model file of " WHAT ", in MODEL_LOAD_DIR")

// The game view's keys. Each TARVEL_SCREEN_IMAGE line expands, by joining adjacent string
// literals, into five comma-separated entries of this array: GAME_BACKGROUND gives
// GAME_BACKGROUND, GAME_BACKGROUND_BOX, GAME_BACKGROUND_KEEP_RATIO, GAME_BACKGROUND_ALLOW_BIGGER
// and GAME_BACKGROUND_ALLOW_SMALLER. Each TARVEL_GRAPHIC line gives three: COW gives COW_MATERIAL,
// COW_MODEL_NAME and COW_MODEL_FILE. Both macros take only string literals, since the joining
// happens at compile time; five images and seven graphics make 46 of the entries.
constexpr std::array KEYS = {
    box("GAME_VIEW_BOX", "The part of the screen the game is drawn in"),
    name("CAMERA", "The camera the game is seen through: <CAMERA>_XYZ_FACE_UP places it"),
    frame("<camera>_XYZ_FACE_UP", "Where the camera named by CAMERA stands and looks"),
    yesNo("CAMERA_FOLLOW_CANNON", "The camera turns with the cannon"),
    TARVEL_SCREEN_IMAGE("GAME_BACKGROUND", "the game's background"),
    numbers("GROUND_SCALE_XYZ", "The size of the field along x, y and z", 3, 3, -WIDE, WIDE,
            "world units"),
    TARVEL_GRAPHIC("COW", "a cow"),
    TARVEL_GRAPHIC("BADGER", "a badger"),
    TARVEL_GRAPHIC("COW_EXPLODE", "a cow's explosion"),
    TARVEL_GRAPHIC("BADGER_EXPLODE", "a badger's explosion"),
    TARVEL_GRAPHIC("PLAYER", "the cannon"),
    TARVEL_GRAPHIC("SCREEN_IMAGE", "the screen pictures"),
    TARVEL_GRAPHIC("GROUND", "the field"),
    file("SCREEN_IMAGE_MODEL", "The model file of the quad screen pictures are drawn on"),
    name("SCREEN_IMAGE_FILE", "The model in SCREEN_IMAGE_MODEL that screen pictures are drawn on"),
    percent("PLAYER_BOX_WIDTH_PER", "The width of the box around the cannon that pointer input "
                                    "in it goes to"),
    percent("PLAYER_BOX_HEIGHT_PER", "The height of the box around the cannon"),
    // The heads-up display.
    TARVEL_SCREEN_IMAGE("AMMO_IMAGE", "one shot of ammunition"),
    TARVEL_SCREEN_IMAGE("AMMOBOX_IMAGE", "a box of ammunition (a row's worth of shots)"),
    TARVEL_SCREEN_IMAGE("AMMOCRATE_IMAGE", "a crate of ammunition (a row of boxes' worth)"),
    count("AMMO_HUD_ROWS", "Rows of the ammunition display", 0, 1000),
    count("AMMO_HUD_COLS", "Pictures in a row of the ammunition display", 0, 1000),
    percent("AMMO_HUD_ROW_HEIGHT_PER", "The height of a row of the ammunition display"),
    percent("AMMO_HUD_COL_WIDTH_PER", "The width of a column of the ammunition display"),
    percent("AMMO_HUD_ROW_OFFSET_PER", "How far each row of ammunition is moved along"),
    TARVEL_SCREEN_IMAGE("LIFE_IMAGE", "the farm's life"),
    colour("LIFE_COLOR", "The colour of the life left"),
    colour("DEAD_COLOR", "The colour of the life lost"),
    colour("EMPTY_FLASH_COLOR", "The shot that blinks when the cannon fires with nothing left"),
    percent("HUD_FONT_WIDTH_PER", "The width of a letter of the display's texts"),
    percent("HUD_FONT_HEIGHT_PER", "The height of a letter of the display's texts"),
    text("HUD_SCORE_TEXT", "The score during a game: [SCORE] (empty: not shown)", SELECTABLE),
    colour("HUD_SCORE_COLOR", "The colour of HUD_SCORE_TEXT"),
    percent("HUD_SCORE_XPER", "Where HUD_SCORE_TEXT starts, from the left"),
    percent("HUD_SCORE_YPER", "Where HUD_SCORE_TEXT stands, from the top"),
    text("HUD_LEVEL_TEXT", "The level being played: [LEVEL] (empty: not shown)", SELECTABLE),
    colour("HUD_LEVEL_COLOR", "The colour of HUD_LEVEL_TEXT"),
    percent("HUD_LEVEL_XPER", "Where HUD_LEVEL_TEXT starts, from the left"),
    percent("HUD_LEVEL_YPER", "Where HUD_LEVEL_TEXT stands, from the top"),
    text("HUD_LIFE_TEXT",
         "The life left: [LIFE] of the farm's whole life [MAX_LIFE] (empty: not shown)",
         SELECTABLE),
    colour("HUD_LIFE_COLOR", "The colour of HUD_LIFE_TEXT"),
    percent("HUD_LIFE_XPER", "Where HUD_LIFE_TEXT starts, from the left"),
    percent("HUD_LIFE_YPER", "Where HUD_LIFE_TEXT stands, from the top"),
    text("HIT_CUE_TEXT", "The points of a hit, rising from the cow: [POINTS]", SELECTABLE),
    colour("HIT_CUE_COLOR", "The colour of HIT_CUE_TEXT"),
    count("HIT_CUE_RISE_PER", "How fast HIT_CUE_TEXT rises", 0, 100,
          "percent of the screen's height per second"),
};

#undef TARVEL_GRAPHIC
#undef TARVEL_SCREEN_IMAGE

} // namespace

// Hands the table to GameKeys, fourth of the six areas. SCREEN_IMAGE through the macro yields
// SCREEN_IMAGE_MATERIAL, SCREEN_IMAGE_MODEL_NAME and SCREEN_IMAGE_MODEL_FILE, names apart from the
// hand-written SCREEN_IMAGE_MODEL and SCREEN_IMAGE_FILE, so all five sit in the table side by
// side. <camera>_XYZ_FACE_UP stands for the key whose name begins with CAMERA's value: CAMERA set
// to MAIN makes MAIN_XYZ_FACE_UP the camera's frame.
std::span<const CFG::Key> gameView() {
    // Only the HUD texts and HIT_CUE_TEXT carry SELECTABLE, and no key here is REQUIRED or KEPT;
    // boxes and frames take their examples from box() and frame(), "0, 0, 100, 100" and "0,0,0
    // 0,0,-1 0,1,0".
    return KEYS;
}

} // namespace Tarvel::GameKeyAreas
