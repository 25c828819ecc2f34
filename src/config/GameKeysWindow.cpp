// The window, the drawing, the files the game loads and the sound.
#include "config/KeyMakers.h"

#include <array>

namespace Tarvel::GameKeyAreas {

namespace {

using namespace KeyMakers;

// The window area's keys. Six carry KEPT, SCREEN_WIDTH, SCREEN_HEIGHT, FULLSCREEN_ON, USE_SHADERS,
// SOUND_ON and MUSIC_ON, and only FOV, MIN_Z and MAX_Z are REQUIRED; none is SELECTABLE. FOV runs
// 1 to 179 degrees, short of both 0 and 180, and each side of the window 64 to 16384 pixels. For
// MAX_FRAME_RATE 0 lifts the limit, while any other value up to 100000 caps it.
constexpr std::array KEYS = {
    // The window and the projection.
    count("SCREEN_WIDTH", "The window's width", 64, 16384, "pixels", KEPT),
    count("SCREEN_HEIGHT", "The window's height", 64, 16384, "pixels", KEPT),
    yesNo("FULLSCREEN_ON", "Play in full screen instead of a window", KEPT),
    list("WINDOW_SIZES",
         "The window sizes the options offer besides the display's modes, each WIDTHxHEIGHT"),
    yesNo("VSYNC_ON", "Wait for the display's vertical sync before showing a frame"),
    count("MAX_FRAME_RATE", "Frames drawn per second at most (0: no limit)", 0, 100000,
          "frames per second"),
    count("MENU_MAX_FRAME_RATE", "Frames drawn per second at most in the menus and the pause", 0,
          100000, "frames per second"),
    colour("CLEAR_COLOR", "The colour the screen is cleared to before each frame"),
    yesNo("IS_3D", "Draw the world in perspective (NO: a flat projection)"),
    number("FOV", "The camera's vertical field of view", 1, 179, "degrees", REQUIRED),
    number("MIN_Z", "The nearest distance drawn", 0, WIDE, "world units", REQUIRED),
    number("MAX_Z", "The farthest distance drawn", 0, WIDE, "world units", REQUIRED),
    yesNo("TRACE_STATES",
          "Print every change of screen, and what each screen shows, on the error stream"),
    yesNo("FPS_REPORT", "Print the frame rate on the error stream every two seconds"),
    yesNo("OVERDRAW_REPORT", "Report how often each pixel is drawn over per frame"),
    // Where things are.
    file("FONTS_DIR", "The folder the fonts are loaded from (absolute, or in the data folder)"),
    file("MODEL_LOAD_DIR", "The folder of the model files, in the data folder"),
    file("MATERIALS_CFG", "The texture options and materials file"),
    file("SOUNDS_CFG", "The sound configuration: sound files, effects and music"),
    file("ANYINPUT_INPUT_CFG", "The input layout of the splash screen (any input goes on)"),
    file("MENU_INPUT_CFG", "The input layout of the menus"),
    file("GAME_INPUT_CFG", "The input layout of a game"),
    file("REPLAY_INPUT_CFG", "The input layout while a replay is watched"),
    // Shader programs.
    yesNo("USE_SHADERS", "Draw materials with the GLSL programs when the machine has them", KEPT),
    keys("GLOBAL_KEYS",
         "Keys made visible, unchanged, to every other configuration file (the shader "
         "programs' definitions)"),
    files("<program>_SHADERS",
          "The vertex and fragment shader files of a shader program named in GLOBAL_KEYS"),
    text("<program>_PARAMS",
         "The parameters of a shader program named in GLOBAL_KEYS, \"name:type = value\"", 0,
         "tex0:sampler2D = 0"),
    name("COWEXP_MESH_NAME", "The mesh the exploding cows' shader program draws"),
    yesNo("HAVE_<ability>",
          "What the machine can draw (SHADERS, NPOT_TEXTURES, VBOS, FBOS, PBOS, FRAME_BLIT); "
          "set by the program from the machine unless given"),
    // Sound.
    yesNo("SOUND_ON", "Play sound effects", KEPT),
    yesNo("MUSIC_ON", "Play music", KEPT),
};

} // namespace

// Hands the table to GameKeys, which adds it first. <program>_SHADERS and <program>_PARAMS stand
// for a pair of keys per shader program that GLOBAL_KEYS names, and HAVE_<ability> for one key per
// ability its meaning lists, such as HAVE_VBOS.
std::span<const CFG::Key> window() {
    // MATERIALS_CFG, SOUNDS_CFG and the four *_INPUT_CFG keys name the files whose own keys the
    // catalogs of Formats.h describe.
    return KEYS;
}

} // namespace Tarvel::GameKeyAreas
