/*
 * Describes the five data-file formats the game reads (input layouts, the sound configuration,
 * material files, the materials configuration and model lists) as catalogs of keys, each key made
 * by the KeyMakers helpers with its name pattern, description and example. Some keys carry a check
 * function that reads the value's text and returns an empty string when it fits, or a message
 * naming the first item that does not. Each format function fills its catalog from the key tables
 * once, on its first call, and later calls return the same catalog. The name lists at the end
 * expose the effect names and layout key endings to callers.
 */
#include "config/Formats.h"

#include "Util/StringUtils.h"
#include "config/KeyMakers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace Tarvel {

namespace {

// Accepts an optional leading minus followed by at least one digit: "-12" and "0" pass; "", "-",
// "+5" and "2.5" fail. Only characters are checked, so the length of the digit run is not limited.
bool isWhole(const std::string& text) {
    const std::string_view digits =
        !text.empty() && text.front() == '-' ? std::string_view(text).substr(1) : text;
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// A name is one or more letters, digits, '_', '-' or '.'; an empty text fails, and so does any
// space or colon left in it.
bool isName(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
    });
}

// Every check below splits its value through this helper, so they all split text the same way; the
// two flags go to Util::splitString as given.
std::vector<std::string> items(const std::string& value, std::string_view separator) {
    std::vector<std::string> out;
    Util::splitString(value, separator, out, true, true);
    return out;
}

// The delays of a switch are read as whole numbers.
std::string wholeDelays(const std::string& value) {
    // Stops at the first item that is not whole, so only that item is reported: for "0, 2.5, 0, 0"
    // the message names the item holding 2.5.
    for (const std::string& item : items(value, ",")) {
        if (!isWhole(item)) {
            return "\"" + item + "\" is not a whole number (four whole numbers of ms)";
        }
    }
    return {};
}

std::string soundSources(const std::string& value) {
    for (const std::string& item : items(value, ",")) {
        std::string name = item;
        // The suffix is matched case by case and its six characters are cut, then the rest is
        // trimmed: "MUSIC:LOOPS" is checked as "MUSIC". "MUSIC:loops" keeps its colon and fails as
        // a name.
        if (name.ends_with(":LOOPS")) {
            name = Util::trim(name.substr(0, name.size() - 6));
        }
        if (!isName(name)) {
            return "\"" + item + "\" is not a source (a name, with :LOOPS for one that loops)";
        }
    }
    return {};
}

std::string soundFiles(const std::string& value) {
    for (const std::string& item : items(value, ",")) {
        const std::vector<std::string> parts = items(item, ":");
        // Exactly two parts are needed: "shoot:shoot.ogg" passes, while "shoot" and "a:b:c" fail.
        // The file part only has to be non-empty here.
        if (parts.size() != 2 || !isName(parts[0]) || parts[1].empty()) {
            return "\"" + item + "\" is not name:file (a sound name, a colon, a file name)";
        }
    }
    return {};
}

// "SFX: <effect>, <sound>, <source>, <gain>, <pitch>, <priority>, <interrupt>" again and again.
std::string soundEffects(const std::string& value) {
    const std::string text = Util::trim(value);
    // The trimmed value has to open with the marker, so text before the first "SFX:" is rejected
    // instead of being read as an entry.
    if (!text.starts_with("SFX:")) {
        return "it does not start with SFX: (entries SFX: <effect>, <sound name>, <source>, "
               "<gain %>, <pitch %>, <priority>, <interrupt>)";
    }
    std::vector<std::string> entries;
    // Splitting on the marker itself leaves each entry as the text between two "SFX:" markers, or
    // after the last one.
    Util::splitString(text, "SFX:", entries, false, true);
    for (const std::string& entry : entries) {
        const std::vector<std::string> fields = items(entry, ",");
        // "SFX: SHOOT, shoot, SHOTS, 80, 100, 1, -1" gives seven fields; leaving out the interrupt
        // gives six and this message.
        if (fields.size() != 7) {
            return "\"SFX: " + entry + "\" has " + std::to_string(fields.size()) +
                   " fields (7: effect, sound name, source, gain %, pitch %, priority, "
                   "interrupt)";
        }
        // Only fields 3 to 6 (gain, pitch, priority, interrupt) are tested. The interrupt -1
        // passes because isWhole allows a leading minus; the three name fields are not tested
        // here.
        for (std::size_t i = 3; i < fields.size(); ++i) {
            if (!isWhole(fields[i])) {
                return "effect " + fields[0] + ": \"" + fields[i] +
                       "\" is not a whole number (gain %, pitch %, priority and interrupt are "
                       "whole numbers)";
            }
        }
    }
    return {};
}

std::string textureBindings(const std::string& value) {
    for (const std::string& item : items(value, ",")) {
        const std::vector<std::string> parts = items(item, ":");
        // "0:cow.NMIP.NCMP.tga" splits into unit "0" and a non-empty picture. A unit is only held
        // to isWhole, so "-1:x.tga" passes this check.
        if (parts.size() != 2 || !isWhole(parts[0]) || parts[1].empty()) {
            return "\"" + item +
                   "\" is not <unit>:<picture> (a texture unit from 0, a colon, "
                   "a picture of the materials folder)";
        }
    }
    return {};
}

using namespace KeyMakers;

// Takes a key from a maker by value, sets its check and returns it, so the check stays with the
// key's other settings in the tables below.
constexpr Key withCheck(Key made, std::string (*check)(const std::string&)) {
    made.check = check;
    return made;
}

// Placeholders such as <controller>, <area> and <switch> stand in key names. INPUT_CONTROLLER_NAME
// is the only key here made with REQUIRED.
const Key LAYOUT_KEYS[] = {
    name("INPUT_CONTROLLER_NAME",
         "The controller's name, which starts every other key of the layout; the game turns its "
         "layouts on by the names ANYINPUT, MENU, GAME and REPLAY",
         REQUIRED, "GAME"),
    // The lists come before the area and switch keys: "<switch>_AREA" would take them too.
    withExample(list("<controller>_AREA_LIST",
                     "The screen areas; the controller starts in ANYWHERE, and only the switches "
                     "of the area under the pointer listen"),
                "ANYWHERE"),
    withExample(list("<controller>_SWITCH_LIST", "The switches: each one input and the events it "
                                                 "raises"),
                "LEFT, FIRE"),
    name("<area>_RELATIVE_AREA",
         "An area that follows a thing on the screen (PLAYER: the cannon; MENU_ITEM<n>: the "
         "menu's items); _POS and _SIZE are then relative to it",
         0, "PLAYER"),
    withExample(numbers("<area>_POS", "Where the area starts, x and y", 2, 2, -WIDE, WIDE,
                        "percent of the view"),
                "0, 0"),
    withExample(numbers("<area>_SIZE", "How large the area is, width and height", 2, 2, -WIDE, WIDE,
                        "percent of the view"),
                "100, 100"),
    list("<area>_MODELS", "The meshes drawn for the area, plain and while the pointer is over it",
         0, 2),
    list("<area>_MATERIALS", "The materials of the area's two meshes", 0, 2),
    text("<switch>_TRIGGER",
         "The input: KEY:<key>, MOUSE:LMB, MOUSE:RMB, MOUSE:MMB, JPAD:<flag>, DWELL (while its "
         "area is current) or ENTERLEAVE",
         0, "KEY:SPACE"),
    withCheck(withExample(numbers("<switch>_DELAYS",
                                  "First (for DWELL: after entering the area), repeat, hold and "
                                  "hold repeat times",
                                  4, 4, 0, MAX_MS, MS),
                          "0, 250, 0, 0"),
              wholeDelays),
    name("<switch>_AREA", "The area of <controller>_AREA_LIST the switch belongs to", 0,
         "ANYWHERE"),
    text("<switch>_PRESS",
         "The event raised when the input goes down (and again at each repeat), EVENT or "
         "EVENT:text",
         0, "FIRE"),
    text("<switch>_RELEASE", "The event raised when the input goes up", 0, "STOP_TURN_CW"),
    text("<switch>_HOLD",
         "The event raised once the input has been down for the hold time, and again after each "
         "hold repeat",
         0, "MENU_NEXT_ITEM"),
    text("<switch>_HOLDREL", "The event raised between holds, and when a held input goes up"),
};

// Three of the four keys carry a check. SOUND_DIR is described as a folder ending in '/', but that
// ending is not tested here.
const Key SOUND_KEYS[] = {
    withCheck(withExample(list("SOUND_SOURCES", "The playback sources, each playing one sound at "
                                                "a time; NAME:LOOPS loops (for music)"),
                          "SHOTS, MUSIC:LOOPS"),
              soundSources),
    file("SOUND_DIR", "The folder of the sound files, relative to the data folder, ending in /", 0,
         "sounds/"),
    withCheck(withExample(list("SOUND_FILES",
                               "The sounds, name:file each; WAV (8 or 16 bits) or Ogg Vorbis"),
                          "shoot:shoot.ogg"),
              soundFiles),
    withCheck(text("GAME_EFFECTS",
                   "The effects, each SFX: <effect>, <sound name>, <source>, <gain %>, "
                   "<pitch %>, <priority>, <interrupt> (-1 stops what the source plays, 0 "
                   "leaves it, another value turns it down)",
                   0, "SFX: SHOOT, shoot, SHOTS, 80, 100, 1, -1"),
              soundEffects),
};

// A material's keys, in a material file or in the materials configuration.
const Key MATERIAL_KEYS[] = {
    name("<material>_PROG",
         "The shader program that draws the material: DEF_COLOR_MAT (a flat colour), "
         "DEF_TEXTURE_MAT (the picture on unit 0), COWEXP or one defined by a _SHADERS key",
         0, "DEF_COLOR_MAT"),
    withCheck(withExample(list("<material>_MAT_TEXTURES",
                               "Pictures bound to texture units, <unit>:<picture> each, from the "
                               "materials folder; NMIP and NCMP in a picture's name keep it "
                               "without mipmaps and compression"),
                          "0:cow.NMIP.NCMP.tga"),
              textureBindings),
    text("<name>_PARAMS",
         "Shader parameters, one per line, <name>:<type> = <value>: a material's are "
         "<material>_MAT_<program>_PARAMS, a program's <program>_PARAMS",
         0, "color4v:4iv = FF,FF,FF,FF"),
};

// Programs and shaders, defined in the materials configuration (or published by tarvel.cfg).
const Key PROGRAM_KEYS[] = {
    withExample(files("<program>_SHADERS",
                      "The program's shaders: .glsl files of the materials folder (ending in "
                      ".VS.glsl or .FS.glsl) or shaders defined here"),
                "color.VS.glsl, color.FS.glsl"),
    text("CODE", "GLSL source of a shader file's shader, written in the file itself"),
    files("FILES", "GLSL source files of a shader file's shader, in the materials folder"),
    text("<shader>_CODE", "GLSL source of the shader, written in the file itself"),
    files("<shader>_FILES", "GLSL source files of the shader, in the materials folder"),
};

// No key here carries a check. The prefixed pair serves lists read with a model name, and the
// plain pair serves those read without one.
const Key MODEL_LIST_KEYS[] = {
    text("REQUIRES",
         "The model files to load first (.pmf or .obj of the models folder), separated by "
         "spaces, for a model list read without a model name",
         0, "hay_bale.obj"),
    text("PARTS",
         "The meshes of the model, drawn in this order, separated by spaces; each may be "
         "followed by :x,y,z, its offset",
         0, "hay_bale.straw hay_bale.twine"),
    text("<model>_REQUIRES", "As REQUIRES, for the model of that name"),
    text("<model>_PARTS",
         "As PARTS, for the model of that name, or for a part that is itself made of parts"),
};

// Adds each table to the catalog in the order given, then returns that same catalog. This lets a
// function-local static reference be bound to the catalog only after it has been filled.
const CFG::KeyCatalog& make(CFG::KeyCatalog& catalog,
                            std::initializer_list<std::span<const Key>> keys) {
    for (std::span<const Key> part : keys) {
        catalog.add(part);
    }
    return catalog;
}

// The format text of soundConfigurationFormat lists these same names by hand, so a change here
// must be made there too.
constexpr std::string_view GAME_EFFECTS[] = {
    // The rules.
    "SHOOT", "EMPTY_CANNON", "BADGER_EXP", "COW_HIT_BADGER", "COW_HIT_COW", "COW_HIT_GROUND",
    "GAME_OVER", "WAVE_APPEAR",
    // The end of a level, and the music of the menus and of the game.
    "WOOHOO", "TITLE_MUSIC", "GAME_MUSIC"};

// The switch key endings without their underscore; "PRESS" matches "<switch>_PRESS".
constexpr std::string_view SWITCH_ACTIONS[] = {"PRESS", "RELEASE", "HOLD", "HOLDREL"};
// The endings of the <area> keys in LAYOUT_KEYS, in table order.
constexpr std::string_view AREA_ENDINGS[] = {"_RELATIVE_AREA", "_POS", "_SIZE", "_MODELS",
                                             "_MATERIALS"};
// The endings of the <switch> keys in LAYOUT_KEYS; any new switch key needs its ending added here.
constexpr std::string_view SWITCH_ENDINGS[] = {"_TRIGGER", "_DELAYS", "_AREA",   "_PRESS",
                                               "_RELEASE", "_HOLD",   "_HOLDREL"};

} // namespace

const CFG::KeyCatalog& inputLayoutFormat() {
    // Function-local statics are built on the first call only, and C++ runs that start once even
    // when several threads call it.
    static CFG::KeyCatalog l_catalog(
        "input layout",
        "The screen areas and switches of one controller (data/input/*.cfg, named by "
        "ANYINPUT_INPUT_CFG, MENU_INPUT_CFG, GAME_INPUT_CFG and REPLAY_INPUT_CFG). Every key "
        "but INPUT_CONTROLLER_NAME starts with the controller's name; <area> and <switch> stand "
        "for <controller>_<name> with a name of its area or switch list.");
    // Initialising this reference is what runs make, so the catalog is filled exactly once, right
    // after it is built.
    static const CFG::KeyCatalog& l_made = make(l_catalog, {LAYOUT_KEYS});
    return l_made;
}

const CFG::KeyCatalog& soundConfigurationFormat() {
    static CFG::KeyCatalog l_catalog(
        "sound configuration",
        "The sources, sound files and effects of the game (data/sounds/sounds.cfg, named by "
        "SOUNDS_CFG). The game plays effects by these names: SHOOT, EMPTY_CANNON, BADGER_EXP, "
        "COW_HIT_BADGER, COW_HIT_COW, COW_HIT_GROUND, GAME_OVER, WAVE_APPEAR, WOOHOO, and the "
        "music TITLE_MUSIC and GAME_MUSIC.");
    static const CFG::KeyCatalog& l_made = make(l_catalog, {SOUND_KEYS});
    return l_made;
}

const CFG::KeyCatalog& materialFormat() {
    static CFG::KeyCatalog l_catalog(
        "material file",
        "One material, NAME.matdef in the materials folder, as the parts of a model name it; "
        "<material> is the file's NAME.");
    static const CFG::KeyCatalog& l_made = make(l_catalog, {MATERIAL_KEYS});
    return l_made;
}

const CFG::KeyCatalog& materialsConfigurationFormat() {
    static CFG::KeyCatalog l_catalog(
        "materials configuration",
        "The materials a graphic's _MATERIAL key can name, and shader programs and shaders "
        "(data/materials/materials.cfg, named by MATERIALS_CFG; its folder is the materials "
        "folder). The programs of tarvel.cfg's GLOBAL_KEYS are seen here too.");
    // Material keys go in before program keys, and make adds them in that order.
    static const CFG::KeyCatalog& l_made = make(l_catalog, {MATERIAL_KEYS, PROGRAM_KEYS});
    return l_made;
}

const CFG::KeyCatalog& modelListFormat() {
    static CFG::KeyCatalog l_catalog(
        "model list",
        "A model made of meshes of other model files (a .tdm file of the models folder, named "
        "by a _MODEL_FILE key). With an empty _MODEL_NAME the keys have no prefix; with a name "
        "N, they are N_REQUIRES and N_PARTS.");
    static const CFG::KeyCatalog& l_made = make(l_catalog, {MODEL_LIST_KEYS});
    return l_made;
}

// Calling this builds every catalog that has not yet been built. The pointers refer to the
// function-local statics, so they stay valid for the rest of the program.
std::span<const CFG::KeyCatalog* const> formats() {
    static const std::array<const CFG::KeyCatalog*, 5> l_all = {
        &inputLayoutFormat(), &soundConfigurationFormat(), &materialFormat(),
        &materialsConfigurationFormat(), &modelListFormat()};
    return l_all;
}

// Like the three functions below, this returns a view of a namespace-scope array, valid for the
// whole run of the program.
std::span<const std::string_view> gameEffects() {
    return GAME_EFFECTS;
}

std::span<const std::string_view> switchActions() {
    return SWITCH_ACTIONS;
}

std::span<const std::string_view> areaKeyEndings() {
    return AREA_ENDINGS;
}

std::span<const std::string_view> switchKeyEndings() {
    return SWITCH_ENDINGS;
}

} // namespace Tarvel
