/*
 * Checks the game's data files against what the configuration names, and appends each finding as a
 * CFG::Problem (place, key, message, severity) instead of stopping at the first one. The files
 * checked are input layouts, the sound configuration and its sound files, the materials
 * configuration, models, .matdef material files, model lists, pictures, fonts and shaders.
 * checkStartUpFiles reads the sound configuration, then each layout, because the effects it
 * defines widen the names a layout's actions may use. checkAllData runs AllData::collect once for
 * every game style and life option, so paths from all of them pile up in maps keyed by path, and
 * then runs AllData::check once. Models load through the real model system with texture and
 * material makers that record names, and those names feed the later matdef and picture checks.
 */
#include "check/DataCheck.h"

#include "CFG/FileProblem.h"
#include "CFG/Global.h"
#include "CFG/Info.h"
#include "CFG/KeyCatalog.h"
#include "EVT/EventStrings.h"
#include "EVT/EventTypes.h"
#include "Files/TextFile.h"
#include "Font/FontManager.h"
#include "Input/TriggerId.h"
#include "MatSys/I_Texture.h"
#include "MatSys/I_TextureMaker.h"
#include "MatSys/Material.h"
#include "MatSys/MaterialMaker.h"
#include "MatSys/MaterialStore.h"
#include "MatSys/SW/SoftwareColorShaderProgram.h"
#include "MatSys/ShaderParams.h"
#include "MatSys/TextureStore.h"
#include "Media/OGGFile.h"
#include "Media/TGA.h"
#include "Media/WAVFile.h"
#include "ModelSys/MeshStore.h"
#include "ModelSys/Model.h"
#include "ModelSys/ModelFileLoaderAll.h"
#include "ModelSys/ModelFileManager.h"
#include "ModelSys/ModelMaker.h"
#include "Render/I_CreateVertexArray.h"
#include "Render/MemoryVertexArray.h"
#include "Util/StringUtils.h"
#include "config/Formats.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace Tarvel {

namespace {

using CFG::Problem;
using CFG::Problems;
using Severity = CFG::Problem::Severity;
using Names = std::vector<std::string>;

// The layouts the game reads, and the controller name each is turned on by.
const struct {
    // The global configuration key whose value is the layout file's path.
    const char* key;
    // The INPUT_CONTROLLER_NAME the layout file must hold; inputLayout reports an error when the
    // file names another.
    const char* controller;
} LAYOUTS[] = {
    {"ANYINPUT_INPUT_CFG", "ANYINPUT"},
    {"MENU_INPUT_CFG", "MENU"},
    {"GAME_INPUT_CFG", "GAME"},
    {"REPLAY_INPUT_CFG", "REPLAY"},
};

// The graphics of the game, each read from <name>_MODEL_FILE, _MODEL_NAME and _MATERIAL.
const char* const GRAPHICS[] = {"COW",    "BADGER",       "COW_EXPLODE", "BADGER_EXPLODE",
                                "PLAYER", "SCREEN_IMAGE", "GROUND"};
// Keys naming one picture of the materials folder, and keys naming a list of them.
const char* const PICTURE_KEYS[] = {"SPLASH_SCREEN",    "GAME_BACKGROUND", "AMMO_IMAGE",
                                    "AMMOBOX_IMAGE",    "AMMOCRATE_IMAGE", "LIFE_IMAGE",
                                    "MENU_FONT_TEXTURE"};
// Each value is a comma list, and every name in it becomes a picture path in the materials folder.
const char* const PICTURE_LIST_KEYS[] = {"MENU_BACKGROUNDS"};
// The fonts, in FONTS_DIR.
const char* const FONT_KEYS[] = {"MENU_FONT_NAME"};
// The programs the game makes itself when a material names no program of its own.
const char* const BUILT_IN_PROGRAMS[] = {"DEF_COLOR_MAT", "DEF_TEXTURE_MAT", "COWEXP"};
// The ending that marks a material file: MaterialRecorder records only names with it, and matdef
// strips it to get the material's name.
const std::string MATDEF = ".matdef";

// Used for every list value read here: comma lists, name:file pairs and slot:file bindings.
Names split(const std::string& text, std::string_view separator) {
    Names out;
    Util::splitString(text, separator, out, false, true);
    return out;
}

// Linear search, so Names keep the order they were written in, which expectedName prints back.
bool contains(const Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A place holding only the path, with 0 as its second field, for problems about the file as a
// whole rather than one of its entries.
CFG::Place fileItself(const std::string& path) {
    return {std::make_shared<const std::string>(path), 0};
}

// Where the global configuration's key was written (the overriding store asked first).
CFG::Place placeOfGlobal(const std::string& key) {
    return CFG::getGlobalConfig()->placeOf(key);
}

// The place of an entry of the store, or the file itself when the key has no entry there.
CFG::Place placeIn(const CFG::Info& store, const std::string& key, const std::string& path) {
    CFG::Place place = store.placeOf(key);
    return place.known() ? place : fileItself(path);
}

// "(did you mean X?)" for a name close to one of names; otherwise the names themselves when
// they are few, or what they are.
std::string expectedName(const std::string& name, const Names& names, const std::string& what) {
    // The catalog is built only for its nearest-name search; an empty result means no known name
    // is close enough to suggest.
    std::vector<CFG::Key> keys;
    keys.reserve(names.size());
    for (const std::string& known : names) {
        keys.push_back({.name = known});
    }
    CFG::KeyCatalog catalog(what);
    catalog.add(keys);
    if (const std::string near = catalog.nearest(name); !near.empty()) {
        return "(did you mean " + near + "?)";
    }
    // With no names, nearest has nothing to find, so this branch is reached for every empty list.
    if (names.empty()) {
        return "(" + what + "; there is none)";
    }
    // Twelve names or fewer are joined into the message; thirteen or more give only the
    // description, so that long lists do not swamp the message.
    if (names.size() <= 12) {
        return "(" + what + ": " + Util::join(names) + ")";
    }
    return "(" + what + ")";
}

// Every name the event mapping knows except those that map to ET_INVALID; the result is used only
// for suggestions on unknown switch actions.
Names eventNames() {
    Names names;
    for (const auto& [name, type] : EVT::EventStrings::instance().mapping().backward()) {
        if (type != EVT::ET_INVALID) {
            names.push_back(name);
        }
    }
    return names;
}

// Copies gameEffects into owned strings so that contains can search them and effectsOf can add to
// them.
Names effectNames() {
    Names names;
    for (std::string_view effect : gameEffects()) {
        names.emplace_back(effect);
    }
    return names;
}

// Reads the file as its reader does (the overriding store as parent); false, with an error
// naming the key that named the file, when it cannot be read or holds no entry at all.
bool readFile(const std::string& path, const std::string& what, const std::string& namedBy,
              CFG::Info& store, Problems& out) {
    // An empty path means the naming key is empty, so the error is placed at that key in the
    // global configuration, not in a file.
    if (path.empty()) {
        out.push_back({placeOfGlobal(namedBy), namedBy, "names no " + what + " (a file name)",
                       Severity::ERROR});
        return false;
    }
    // On failure, CFG::fileProblem supplies the reason for the message.
    if (!store.addConfig(path)) {
        out.push_back({placeOfGlobal(namedBy), namedBy,
                       "the " + what + " " + path + " cannot be read: " + CFG::fileProblem(path),
                       Severity::ERROR});
        return false;
    }
    // Problems the store gathered while parsing are passed on even though the read succeeded.
    out.insert(out.end(), store.problems().begin(), store.problems().end());
    bool any = false;
    // forEachEntry is used here only to learn whether at least one entry exists.
    store.forEachEntry([&any](const CFG::WrittenEntry&) { any = true; });
    if (!any) {
        // The article follows the description's first letter: "input layout" gets "an", while
        // "sound configuration" and "materials configuration" get "a".
        out.push_back({fileItself(path), "",
                       "holds no entry at all (" +
                           std::string(what.starts_with('i') ? "an " : "a ") + what +
                           " holds KEY == value lines)",
                       Severity::ERROR});
        return false;
    }
    return true;
}

// The keys of the store's own entries, blocks' keys once.
Names ownKeys(const CFG::Info& store) {
    Names keys;
    store.forEachEntry([&keys](const CFG::WrittenEntry& entry) {
        // Entries with a case name are left out, so each key of a block is listed only once, by
        // its plain entry.
        if (entry.caseName.empty()) {
            keys.emplace_back(entry.key);
        }
    });
    return keys;
}

// A layout's key that starts with the controller's name but whose area or switch is in
// neither list is never read.
void checkLayoutNames(const CFG::Info& store, const std::string& name, const Names& areas,
                      const Names& switches, Problems& out) {
    // Only keys the layout format knows are judged here. The controller name and this controller's
    // two list keys are always read, so they are skipped.
    const CFG::KeyCatalog& format = inputLayoutFormat();
    const std::string prefix = name + "_";
    for (const std::string& key : ownKeys(store)) {
        if (key == "INPUT_CONTROLLER_NAME" || key == prefix + "AREA_LIST" ||
            key == prefix + "SWITCH_LIST" || !format.find(key)) {
            continue;
        }
        const CFG::Place place = store.placeOf(key);
        // For example, with controller GAME a key MENU_X_TRIGGER is never read, however well
        // formed it is.
        if (!key.starts_with(prefix)) {
            out.push_back({place, key,
                           "never read: the layout's keys start with its controller's name " +
                               name + " (" + prefix + "<area or switch>...)",
                           Severity::WARNING});
            continue;
        }
        // For example, key GAME_FIRE_TRIGGER with prefix GAME_ leaves FIRE_TRIGGER.
        const std::string rest = key.substr(prefix.size());
        // The rest must end with one of the endings and have something before it that the list
        // holds. If _TRIGGER is an ending, rest FIRE_TRIGGER needs FIRE in the list; the size test
        // stops a bare ending from matching an empty name.
        const auto listed = [&rest](std::span<const std::string_view> endings, const Names& list) {
            return std::any_of(endings.begin(), endings.end(), [&](std::string_view ending) {
                return rest.size() > ending.size() && rest.ends_with(ending) &&
                       contains(list, rest.substr(0, rest.size() - ending.size()));
            });
        };
        if (!listed(areaKeyEndings(), areas) && !listed(switchKeyEndings(), switches)) {
            out.push_back({place, key,
                           "never read: it names no area of " + prefix +
                               "AREA_LIST and no "
                               "switch of " +
                               prefix + "SWITCH_LIST",
                           Severity::WARNING});
        }
    }
}

// prefix is <controller>_<switch>. The switch's _TRIGGER, _DELAYS and _AREA keys are checked, then
// one key per switch action, and every finding goes to out.
void checkSwitch(const CFG::Info& store, const std::string& path, const std::string& prefix,
                 const Names& areas, const Names& events, const Names& effects, Problems& out) {
    const std::string triggerKey = prefix + "_TRIGGER";
    const std::string trigger = store.get(triggerKey);
    Input::TriggerId id;
    std::string problem;
    // A parse that succeeds but still sets a problem text is treated as a failure as well.
    if (!Input::TriggerId::fromText(trigger, id, &problem) || !problem.empty()) {
        out.push_back(
            {placeIn(store, triggerKey, path), triggerKey,
             (trigger.empty() ? std::string("no trigger") : "\"" + trigger + "\": " + problem) +
                 " (KEY:<key>, MOUSE:<button>, JPAD:<flag>, DWELL or ENTERLEAVE)",
             Severity::ERROR});
    } else if (id.getKeymods() != 0) {
        out.push_back({placeIn(store, triggerKey, path), triggerKey,
                       "\"" + trigger +
                           "\": keys are matched without modifiers, so it never "
                           "fires (a key alone)",
                       Severity::WARNING});
    }
    // Only the presence of the delays is checked, not the four numbers. The error points at the
    // trigger's line, because an absent key has no place of its own.
    if (const std::string delays = prefix + "_DELAYS"; store.get(delays).empty()) {
        out.push_back({placeIn(store, triggerKey, path), delays,
                       "no value (four whole numbers of ms)", Severity::ERROR});
    }
    const std::string areaKey = prefix + "_AREA";
    // An empty or unlisted area is a warning, not an error.
    if (const std::string area = store.get(areaKey); !contains(areas, area)) {
        out.push_back(
            {placeIn(store, areaKey, path), areaKey,
             (area.empty() ? std::string("no area is given ") : "unknown area \"" + area + "\" ") +
                 expectedName(area, areas, "an area of the area list"),
             Severity::WARNING});
    }
    // An action with no value is allowed and skipped.
    for (std::string_view action : switchActions()) {
        const std::string key = prefix + "_" + std::string(action);
        const std::string text = store.get(key);
        if (text.empty()) {
            continue;
        }
        // Action text is EVENT or EVENT:argument. "X:y" gives event X and argument y. With no
        // colon, substr(0, npos) keeps the whole text and the argument is empty.
        const auto colon = text.find(':');
        const std::string event = text.substr(0, colon);
        const std::string argument = colon == std::string::npos ? "" : text.substr(colon + 1);
        const int type = EVT::EventStrings::instance().toType(event);
        if (type == EVT::ET_INVALID) {
            out.push_back({placeIn(store, key, path), key,
                           "unknown event \"" + event + "\" " +
                               expectedName(event, events, "an event the game knows"),
                           Severity::ERROR});
        } else if ((type == EVT::ET_SOUND || type == EVT::ET_MUSIC) &&
                   !contains(effects, argument)) {
            out.push_back({placeIn(store, key, path), key,
                           "unknown effect \"" + argument + "\" " +
                               expectedName(argument, effects, "an effect the game plays"),
                           Severity::ERROR});
        } else if (type == EVT::ET_AREA_GOTO && !contains(areas, argument)) {
            out.push_back({placeIn(store, key, path), key,
                           "unknown area \"" + argument + "\" " +
                               expectedName(argument, areas, "an area of the area list"),
                           Severity::WARNING});
        }
    }
}

// Reads the layout, checks its entries and required keys against the layout format, then checks
// key names and every listed switch. It stops when INPUT_CONTROLLER_NAME is empty, because every
// other key's name is built from it.
void inputLayout(const std::string& path, const std::string& controller, const std::string& namedBy,
                 const Names& effects, Problems& out) {
    CFG::Info store(CFG::getDefaultOverrides());
    if (!readFile(path, "input layout", namedBy, store, out)) {
        return;
    }
    const CFG::KeyCatalog& format = inputLayoutFormat();
    CFG::checkEntries(store, format, out);
    CFG::checkRequired(store, format, out);
    const std::string name = store.get("INPUT_CONTROLLER_NAME");
    if (name.empty()) {
        return;
    }
    // An empty controller skips this comparison.
    if (!controller.empty() && name != controller) {
        out.push_back({placeIn(store, "INPUT_CONTROLLER_NAME", path), "INPUT_CONTROLLER_NAME",
                       "\"" + name + "\": the game turns the layout of " + namedBy + " on by " +
                           "the name " + controller + ", so this one never acts (" + controller +
                           ")",
                       Severity::ERROR});
    }
    // For example, controller GAME reads its areas from GAME_AREA_LIST and its switches from
    // GAME_SWITCH_LIST.
    const Names areas = split(store.get(name + "_AREA_LIST"), ",");
    const Names switches = split(store.get(name + "_SWITCH_LIST"), ",");
    checkLayoutNames(store, name, areas, switches, out);
    // Built once per layout and shared by all of its switches.
    const Names events = eventNames();
    for (const std::string& switchName : switches) {
        checkSwitch(store, path, name + "_" + switchName, areas, events, effects, out);
    }
}

// What a sound configuration defines, for the checks of the files it names.
struct SoundConfiguration {
    // SOUND_DIR as written; soundFiles puts it in front of each file name without adding a slash.
    std::string dir;
    // Sound name and file, in the order written.
    std::vector<std::pair<std::string, std::string>> files;
    // Where SOUND_FILES was written; each file's load error is placed there.
    CFG::Place filesPlace;
    // Effect names from GAME_EFFECTS entries that have seven fields, in written order, with
    // repeats and unknown names included.
    Names effects;
};

// Returns false only when the file is unreadable or empty. Problems in its contents are reported
// and true is returned, and found is filled as far as it goes.
bool soundConfiguration(const std::string& path, const std::string& namedBy, Problems& out,
                        SoundConfiguration& found) {
    CFG::Info store(CFG::getDefaultOverrides());
    if (!readFile(path, "sound configuration", namedBy, store, out)) {
        return false;
    }
    const CFG::KeyCatalog& format = soundConfigurationFormat();
    CFG::checkEntries(store, format, out);

    Names sources;
    for (std::string source : split(store.get("SOUND_SOURCES"), ",")) {
        // A source written as "wind:LOOPS" is listed as "wind"; 6 is the length of ":LOOPS".
        if (source.ends_with(":LOOPS")) {
            source = Util::trim(source.substr(0, source.size() - 6));
        }
        sources.push_back(source);
    }
    Names sounds;
    for (const std::string& entry : split(store.get("SOUND_FILES"), ",")) {
        const Names parts = split(entry, ":");
        // Entries that are not exactly name:file are skipped here and do not become known sound
        // names.
        if (parts.size() == 2) {
            sounds.push_back(parts[0]);
            found.files.emplace_back(parts[0], parts[1]);
        }
    }
    found.dir = store.get("SOUND_DIR");
    found.filesPlace = placeIn(store, "SOUND_FILES", path);

    const Names known = effectNames();
    const std::string key = "GAME_EFFECTS";
    const CFG::Place place = placeIn(store, key, path);
    Names entries;
    // The value is cut at each "SFX:" marker. Each piece is a comma list whose fields 0, 1 and 2
    // are the effect, the sound and the source; the other four are not checked here.
    Util::splitString(store.get(key), "SFX:", entries, false, true);
    for (const std::string& entry : entries) {
        const Names fields = split(entry, ",");
        if (fields.size() != 7) {
            continue; // the format's own check names it
        }
        const std::string& effect = fields[0];
        const std::string what = "effect " + effect + ": ";
        if (!contains(known, effect)) {
            out.push_back({place, key,
                           what + "the game plays no effect of that name " +
                               expectedName(effect, known, "an effect the game plays"),
                           Severity::ERROR});
        } else if (contains(found.effects, effect)) {
            out.push_back({place, key,
                           what + "defined again; the first definition is kept (one each)",
                           Severity::WARNING});
        }
        if (!contains(sounds, fields[1])) {
            out.push_back({place, key,
                           what + "unknown sound \"" + fields[1] + "\" " +
                               expectedName(fields[1], sounds, "a sound name of SOUND_FILES"),
                           Severity::ERROR});
        }
        if (!contains(sources, fields[2])) {
            out.push_back({place, key,
                           what + "unknown source \"" + fields[2] + "\" " +
                               expectedName(fields[2], sources, "a source of SOUND_SOURCES"),
                           Severity::ERROR});
        }
        // Recorded even when unknown or repeated, so that a later repeat is caught and effectsOf
        // can offer the name.
        found.effects.push_back(effect);
    }
    // Each effect the game plays but this file does not define gets its own warning at
    // GAME_EFFECTS.
    for (const std::string& effect : known) {
        if (!contains(found.effects, effect)) {
            out.push_back({place, key,
                           "the game plays " + effect +
                               ", which is not defined here, so it "
                               "stays silent (SFX: " +
                               effect + ", ...)",
                           Severity::WARNING});
        }
    }
    return true;
}

// The effects a layout's SOUND and MUSIC actions may name: the game's own and those the
// sound configuration adds.
Names effectsOf(const SoundConfiguration& sounds) {
    // Adds the configuration's names after the game's own, each only once.
    Names names = effectNames();
    for (const std::string& effect : sounds.effects) {
        if (!contains(names, effect)) {
            names.push_back(effect);
        }
    }
    return names;
}

// ---- The whole data, for --check ---------------------------------------------------------

// Models are built as the game builds them, in plain memory, without GL.
class MemoryVertexArrays final : public Render::I_CreateVertexArray {
public:
    // A negative size gives no array; any other size gets a MemoryVertexArray of that many bytes.
    Render::I_VertexArray* createVertexArray(int bytes, bool) override {
        return bytes >= 0 ? new Render::MemoryVertexArray(bytes) : nullptr;
    }
};

// A texture that only stands for its name; the pictures are read by the check.
class NamedTexture final : public MatSys::I_Texture {
public:
    // ID 0, size 1x1 and depth 0; the begin and end calls do nothing, so nothing is ever bound.
    MatSys::TextureID getID() const override { return 0; }
    void getSize(int& width, int& height, int& depth) const override {
        width = height = 1;
        depth = 0;
    }
    void beginUsing(int) const override {}
    void endUsing(int) const override {}
};

// Notes the pictures the models ask for.
class PictureRecorder final : public MatSys::I_TextureMaker {
public:
    // The pixel data is ignored; only the name is recorded.
    MatSys::I_Texture* create(const std::string& name, unsigned char*, int, int, int) override {
        return create(name);
    }
    MatSys::I_Texture* create(const std::string& name) override {
        if (!contains(names, name)) {
            names.push_back(name);
        }
        // Each call returns a new NamedTexture, even for a name seen before.
        return new NamedTexture;
    }
    Names names;
};

// Notes the material files the models name and makes every material a plain colour, so
// that the models load whatever the materials hold; the check reads the files itself.
class MaterialRecorder final : public MatSys::MaterialMaker {
public:
    // Its first base argument is null. One software colour program is owned here and passed to
    // every Material this maker returns, so the maker must outlive those materials.
    MaterialRecorder(MatSys::TextureStore* textures, const std::string& dir)
        : MatSys::MaterialMaker(nullptr, textures, dir),
          m_program(
              std::make_unique<MatSys::SW::SoftwareColorShaderProgram>(MatSys::ShaderParams())) {}

    using MatSys::MaterialMaker::create;
    MatSys::Material* create(const std::string&, const std::string&,
                             const MatSys::ShaderParams* params) override {
        return plain(params);
    }
    MatSys::Material* create(const std::string& name, const MatSys::ShaderParams* params) override {
        // Only names ending in .matdef are recorded, each once; all other names still get a plain
        // material.
        if (name.ends_with(MATDEF) && !contains(files, name)) {
            files.push_back(name);
        }
        return plain(params);
    }
    MatSys::Material* create(const std::string&, const MatSys::ShaderParams* params,
                             const std::string&) override {
        return plain(params);
    }
    // Material file names, without folder, in first-seen order; models() reads this after each
    // model and checks the new ones.
    Names files;

private:
    MatSys::Material* plain(const MatSys::ShaderParams* params) {
        return new MatSys::Material(m_program.get(), params);
    }
    std::unique_ptr<MatSys::I_ShaderProgram> m_program;
};

// The model system of the game, reading its files and nothing more.
struct ModelReaders {
    // Members are built in declaration order, and each one given to a later one's constructor is
    // declared before it. Reordering the fields would pass pointers to members not yet built.
    ModelReaders(const std::string& modelDir, const std::string& materialsDir)
        : materialMaker(&textures, materialsDir), materials(&materialMaker), meshes(&arrays),
          loader(&meshes, &materials, &textures, modelDir), files(&loader), maker(&files) {
        // Set before any model is read, so every texture request goes through pictures.
        textures.setTextureMaker(&pictures);
        // The loaders fall back on these two.
        materials.get("DEF_COLOR_MAT", true);
        materials.get("DEF_TEXTURE_MAT", true);
    }

    PictureRecorder pictures;
    MatSys::TextureStore textures;
    MaterialRecorder materialMaker;
    MatSys::MaterialStore materials;
    MemoryVertexArrays arrays;
    ModelSys::MeshStore meshes;
    ModelSys::ModelFileLoaderAll loader;
    ModelSys::ModelFileManager files;
    ModelSys::ModelMaker maker;
};

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') {
        dir += '/';
    }
    return dir;
}

std::string folderOf(const std::string& path) {
    // "a/b/x.cfg" gives "a/b/". A bare "x.cfg" gives an empty folder, which stays empty.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return withSlash(folder);
}

// A file and the key that named it (with the key's place).
struct Named {
    std::string key;
    CFG::Place place;
};

// collect is called once per configuration choice and adds to maps and sets keyed by path or by
// use, so each file is checked only once however many choices name it. check then reads
// everything, in an order that lets earlier checks add pictures for later ones.
class AllData {
public:
    explicit AllData(Problems& out) : m_out(out) {}

    // Notes what the configuration names as it reads now.
    void collect() {
        for (const auto& layout : LAYOUTS) {
            note(m_layouts, CFG::get(layout.key), layout.key);
        }
        note(m_soundConfigurations, CFG::get("SOUNDS_CFG"), "SOUNDS_CFG");
        note(m_materialConfigurations, CFG::get("MATERIALS_CFG"), "MATERIALS_CFG");
        // The materials folder is the folder that holds MATERIALS_CFG, and pictures are looked for
        // there.
        const std::string materialsDir = folderOf(CFG::get("MATERIALS_CFG"));
        const std::string modelDir = withSlash(CFG::get("MODEL_LOAD_DIR"));
        for (const char* key : PICTURE_KEYS) {
            if (const std::string name = CFG::get(key); !name.empty()) {
                note(m_pictures, materialsDir + name, key);
            }
        }
        for (const char* key : PICTURE_LIST_KEYS) {
            for (const std::string& name : split(CFG::get(key), ",")) {
                note(m_pictures, materialsDir + name, key);
            }
        }
        const std::string fontDir = withSlash(CFG::get("FONTS_DIR"));
        for (const char* key : FONT_KEYS) {
            note(m_fonts, fontDir + CFG::get(key), key);
        }
        for (const char* graphic : GRAPHICS) {
            const std::string name = graphic;
            // ModelUse compares only dir, file and name. When two graphics use the same model,
            // only the first inserted is kept, and errors name its key.
            m_models.insert({modelDir, CFG::get(name + "_MODEL_FILE"),
                             CFG::get(name + "_MODEL_NAME"), name + "_MODEL_FILE",
                             placeOfGlobal(name + "_MODEL_FILE")});
            if (const std::string material = CFG::get(name + "_MATERIAL"); !material.empty()) {
                m_graphicMaterials.insert(
                    {CFG::get("MATERIALS_CFG"), material, name + "_MATERIAL"});
            }
        }
        // Here SCREEN_IMAGE_MODEL's value is the file and SCREEN_IMAGE_FILE's value is the model
        // name.
        m_models.insert({modelDir, CFG::get("SCREEN_IMAGE_MODEL"), CFG::get("SCREEN_IMAGE_FILE"),
                         "SCREEN_IMAGE_MODEL", placeOfGlobal("SCREEN_IMAGE_MODEL")});
        m_materialsDirs.insert(materialsDir);
    }

    // Sound configurations come first so layouts see their effects. Material configurations and
    // models come before pictures, because both add pictures to m_pictures for the picture loop to
    // read.
    void check() {
        Names effects = effectNames();
        for (const auto& [path, named] : m_soundConfigurations) {
            SoundConfiguration sounds;
            if (soundConfiguration(path, named.key, m_out, sounds)) {
                // With several sound configuration paths, each successful read replaces effects,
                // so the last one read decides.
                effects = effectsOf(sounds);
                soundFiles(sounds);
            }
        }
        for (const auto& [path, named] : m_layouts) {
            std::string controller;
            // The controller comes from the LAYOUTS row whose key first named this path.
            for (const auto& layout : LAYOUTS) {
                if (named.key == layout.key) {
                    controller = layout.controller;
                }
            }
            inputLayout(path, controller, named.key, effects, m_out);
        }
        for (const auto& [path, named] : m_materialConfigurations) {
            materialsConfiguration(path, named);
        }
        models();
        for (const auto& [path, named] : m_pictures) {
            picture(path, named);
        }
        for (const auto& [path, named] : m_fonts) {
            font(path, named);
        }
    }

private:
    struct ModelUse {
        std::string dir;
        std::string file;
        std::string name;
        std::string key;
        CFG::Place place;
        // Ordering, and so uniqueness in the set, uses dir, file and name only; key and place do
        // not count.
        bool operator<(const ModelUse& other) const {
            return std::tie(dir, file, name) < std::tie(other.dir, other.file, other.name);
        }
    };
    struct MaterialUse {
        std::string configuration;
        std::string material;
        std::string key;
        // Uniqueness uses configuration and material only.
        bool operator<(const MaterialUse& other) const {
            return std::tie(configuration, material) <
                   std::tie(other.configuration, other.material);
        }
    };

    // try_emplace keeps the first key that named a path; later keys for the same path are ignored.
    static void note(std::map<std::string, Named>& files, const std::string& path,
                     const std::string& key) {
        files.try_emplace(path, Named{key, placeOfGlobal(key)});
    }

    void error(const CFG::Place& place, const std::string& key, const std::string& what) {
        m_out.push_back({place, key, what, Severity::ERROR});
    }

    // Names ending in .ogg are read as Ogg; every other name is read as WAV.
    void soundFiles(const SoundConfiguration& sounds) {
        for (const auto& [name, file] : sounds.files) {
            const std::string path = sounds.dir + file;
            std::string problem;
            if (file.ends_with(".ogg")) {
                Media::OGGFile ogg(path.c_str());
                // An Ogg file that loads but still reports a problem counts as failing.
                if (!ogg.load() || !ogg.getProblem().empty()) {
                    problem = ogg.getProblem();
                }
            } else {
                Media::WAVFile wav(path.c_str());
                if (!wav.load()) {
                    problem = wav.getProblem();
                }
            }
            if (!problem.empty()) {
                error(sounds.filesPlace, "SOUND_FILES",
                      "sound " + name + ": " + path + " does not load: " + problem +
                          " (WAV of 8 or 16 bits, or Ogg Vorbis)");
            }
        }
    }

    void picture(const std::string& path, const Named& named) {
        int width = 0, height = 0, bits = 0;
        unsigned char* pixels = nullptr;
        std::string problem;
        // On success the caller owns the pixels, which are freed with delete[] since only loading
        // matters here.
        if (!Media::TGA::loadFromFile(path, width, height, bits, pixels, problem)) {
            error(named.place, named.key,
                  "the picture " + path + " does not load: " + problem +
                      " (a TGA picture of 24 or 32 bits)");
            return;
        }
        delete[] pixels;
    }

    // Opens the file at size 12 through a manager rooted at its folder, then removes the font
    // again.
    void font(const std::string& path, const Named& named) {
        const std::filesystem::path file(path);
        FontFTGL::FontManager fonts(file.parent_path().string());
        AFont::I_Font* face = fonts.getFont(file.filename().string(), 12);
        if (!face) {
            error(named.place, named.key,
                  "the font does not open: " + fonts.lastProblem() + " (a TrueType font file)");
            return;
        }
        fonts.removeFont(face);
    }

    // A program's shaders: present and readable in the materials folder.
    void shaders(const CFG::Info& store, const std::string& path, const std::string& program,
                 const std::string& dir) {
        // The materials file's own value comes first; when it is empty, the global configuration's
        // value and place are used.
        const std::string key = program + "_SHADERS";
        std::string list = store.get(key);
        CFG::Place place = store.placeOf(key);
        if (list.empty()) {
            list = CFG::get(key);
            place = placeOfGlobal(key);
        }
        const std::string checkedKey = dir + "/" + program;
        // The folder and program together form the key, so each program's shaders are read once
        // per folder.
        if (list.empty() || m_checkedPrograms.count(checkedKey)) {
            return;
        }
        m_checkedPrograms.insert(checkedKey);
        for (const std::string& shader : split(list, ",")) {
            // Only .glsl entries are read from the folder; others are skipped.
            if (!shader.ends_with(".glsl")) {
                continue;
            }
            const std::string source = dir + shader;
            if (const std::string problem = Files::TextFile::loadProblem(source);
                !problem.empty()) {
                error(place.known() ? place : fileItself(path), key,
                      "shader " + source + " cannot be read: " + problem +
                          " (a GLSL source in the materials folder)");
            }
        }
    }

    // The material's keys, its program and pictures; false when nothing defines it.
    bool material(const CFG::Info& store, const std::string& path, const std::string& name,
                  const std::string& dir) {
        // A material with no _PROG uses its own name as its program. M without M_PROG counts as
        // defined when it has M_MAT_TEXTURES or M_MAT_M_PARAMS.
        std::string program = store.get(name + "_PROG");
        const std::string textures = store.get(name + "_MAT_TEXTURES");
        if (program.empty()) {
            program = name;
        }
        const bool defined = !store.get(name + "_PROG").empty() || !textures.empty() ||
                             !store.get(name + "_MAT_" + program + "_PARAMS").empty();
        const bool builtIn = std::any_of(std::begin(BUILT_IN_PROGRAMS), std::end(BUILT_IN_PROGRAMS),
                                         [&program](const char* p) { return program == p; });
        std::string shaderList = store.get(program + "_SHADERS");
        if (shaderList.empty()) {
            shaderList = CFG::get(program + "_SHADERS");
        }
        // Materials that are not defined are not reported here; callers report them with their own
        // wording.
        if (defined && !builtIn && shaderList.empty()) {
            error(placeIn(store, name + "_PROG", path), name + "_PROG",
                  "unknown program \"" + program +
                      "\" (DEF_COLOR_MAT, DEF_TEXTURE_MAT, COWEXP "
                      "or a program with a " +
                      program + "_SHADERS key)");
        }
        // Runs even for built-in programs and undefined materials; it returns at once when no
        // shader list is found.
        shaders(store, path, program, dir);
        // Each binding is slot:file. The file part is a picture in this folder; bindings of any
        // other shape are skipped.
        for (const std::string& binding : split(textures, ",")) {
            const Names parts = split(binding, ":");
            if (parts.size() == 2) {
                note(m_pictures, dir + parts[1], name + "_MAT_TEXTURES");
                // The place is set even when the path was noted earlier, so a picture error points
                // at this material line while keeping the first key.
                m_pictures[dir + parts[1]].place = placeIn(store, name + "_MAT_TEXTURES", path);
            }
        }
        return defined;
    }

    void materialsConfiguration(const std::string& path, const Named& named) {
        CFG::Info store(CFG::getDefaultOverrides());
        if (!readFile(path, "materials configuration", named.key, store, m_out)) {
            return;
        }
        // dir is this configuration's folder, which is also the materials folder collect computed
        // from the same path.
        CFG::checkEntries(store, materialsConfigurationFormat(), m_out);
        const std::string dir = folderOf(path);
        for (const MaterialUse& use : m_graphicMaterials) {
            // Only graphics whose MATERIALS_CFG value was exactly this path are checked against
            // this file.
            if (use.configuration == path && !material(store, path, use.material, dir)) {
                error(placeOfGlobal(use.key), use.key,
                      "material " + use.material + " is not defined in " + path + " (a " +
                          use.material + "_PROG, " + use.material + "_MAT_TEXTURES or " +
                          use.material + "_MAT_<program>_PARAMS key there)");
            }
        }
    }

    // file is relative to the materials folder. A failed read is placed at the model that asked
    // for the material.
    void matdef(const std::string& dir, const std::string& file, const std::string& model) {
        const std::string path = dir + file;
        // "cow.matdef" gives material name "cow".
        const std::string name = file.substr(0, file.size() - MATDEF.size());
        CFG::Info store(CFG::getDefaultOverrides());
        if (!store.addConfig(path)) {
            m_out.push_back({fileItself(model), "",
                             "material " + name + ": " + path +
                                 " cannot be read: " + CFG::fileProblem(path) +
                                 " (a material file NAME.matdef in the "
                                 "materials folder)",
                             Severity::ERROR});
            return;
        }
        m_out.insert(m_out.end(), store.problems().begin(), store.problems().end());
        CFG::checkEntries(store, materialFormat(), m_out);
        if (!material(store, path, name, dir)) {
            m_out.push_back({fileItself(path), "",
                             "material " + name + " is not defined (a " + name + "_PROG, " + name +
                                 "_MAT_TEXTURES or " + name + "_MAT_<program>_PARAMS key)",
                             Severity::ERROR});
        }
    }

    void models() {
        for (const std::string& materialsDir : m_materialsDirs) {
            // Each materials folder gets fresh readers, one set per model folder. readersByDir
            // only looks them up, while owned keeps them alive until the pictures are noted below.
            std::map<std::string, ModelReaders*> readersByDir;
            std::vector<std::unique_ptr<ModelReaders>> owned;
            for (const ModelUse& use : m_models) {
                auto it = readersByDir.find(use.dir);
                if (it == readersByDir.end()) {
                    owned.push_back(std::make_unique<ModelReaders>(use.dir, materialsDir));
                    it = readersByDir.emplace(use.dir, owned.back().get()).first;
                }
                ModelReaders& readers = *it->second;
                std::string problem;
                std::unique_ptr<ModelSys::Model> model(
                    readers.maker.create(use.file, use.name, problem));
                // Fails on a null model or on any problem text, even when a model came back.
                if (!model || !problem.empty()) {
                    error(use.place, use.key,
                          (problem.empty() ? "no model " + use.name + " in " + use.file : problem) +
                              " (a .pmf, .obj or .tdm file of the models folder and a model it "
                              "holds)");
                }
                // A .tdm model file is also read as a configuration list by modelList.
                if (use.file.ends_with(".tdm")) {
                    modelList(use.dir + use.file);
                }
                // files builds up across every model that shares these readers; m_checkedMatdefs
                // makes sure each file is checked only once.
                for (const std::string& file : readers.materialMaker.files) {
                    if (m_checkedMatdefs.insert(materialsDir + file).second) {
                        matdef(materialsDir, file, use.dir + use.file);
                    }
                }
            }
            // Pictures are noted only after every model of this folder has loaded, and with an
            // empty key.
            for (auto& readers : owned) {
                for (const std::string& name : readers->pictures.names) {
                    note(m_pictures, materialsDir + name, "");
                }
            }
        }
    }

    void modelList(const std::string& path) {
        // Each list path is read once; a list that cannot be read adds nothing here.
        if (!m_checkedLists.insert(path).second) {
            return;
        }
        CFG::Info store(CFG::getDefaultOverrides());
        if (store.addConfig(path)) {
            m_out.insert(m_out.end(), store.problems().begin(), store.problems().end());
            CFG::checkEntries(store, modelListFormat(), m_out);
        }
    }

    // A reference to the caller's list, which must outlive this object.
    Problems& m_out;
    std::map<std::string, Named> m_layouts;
    std::map<std::string, Named> m_soundConfigurations;
    std::map<std::string, Named> m_materialConfigurations;
    std::map<std::string, Named> m_pictures;
    std::map<std::string, Named> m_fonts;
    std::set<ModelUse> m_models;
    std::set<MaterialUse> m_graphicMaterials;
    std::set<std::string> m_materialsDirs;
    // Folder/program keys whose shaders have been read.
    std::set<std::string> m_checkedPrograms;
    // Full paths of .matdef files already checked.
    std::set<std::string> m_checkedMatdefs;
    // Paths of .tdm lists already checked.
    std::set<std::string> m_checkedLists;
};

// The choices of a list key, with the one in use when the list lacks it.
Names choices(const std::string& listKey, const std::string& key) {
    // Always returns at least one name, so the loops in checkAllData run at least once. List "A,B"
    // with current choice "C" gives A, B, C. An empty list with no current choice gives one empty
    // name.
    Names names = split(CFG::get(listKey), ",");
    if (const std::string now = CFG::get(key); !now.empty() && !contains(names, now)) {
        names.push_back(now);
    }
    if (names.empty()) {
        names.emplace_back();
    }
    return names;
}

} // namespace

void checkInputLayout(const std::string& path, const std::string& controller,
                      const std::string& namedBy, Problems& out) {
    // The sound configuration's problems go to ignored, so only its effects are used here.
    SoundConfiguration sounds;
    Problems ignored;
    const std::string soundsFile = CFG::get("SOUNDS_CFG");
    if (!soundsFile.empty()) {
        soundConfiguration(soundsFile, "SOUNDS_CFG", ignored, sounds);
    }
    inputLayout(path, controller, namedBy, effectsOf(sounds), out);
}

void checkSoundConfiguration(const std::string& path, const std::string& namedBy, Problems& out) {
    SoundConfiguration sounds;
    soundConfiguration(path, namedBy, out, sounds);
}

Problems checkStartUpFiles() {
    Problems out;
    // Read even when SOUNDS_CFG is empty, in which case readFile reports the empty key.
    SoundConfiguration sounds;
    soundConfiguration(CFG::get("SOUNDS_CFG"), "SOUNDS_CFG", out, sounds);
    const Names effects = effectsOf(sounds);
    std::set<std::string> seen;
    for (const auto& layout : LAYOUTS) {
        const std::string path = CFG::get(layout.key);
        // Path and controller together form the key. A layout file shared by two keys with
        // different controllers is checked once per controller.
        if (seen.insert(path + "\n" + layout.controller).second) {
            inputLayout(path, layout.controller, layout.key, effects, out);
        }
    }
    return out;
}

Problems checkAllData() {
    Problems out;
    AllData data(out);
    // Each choice is read as it would be played: set in the overriding store for the check,
    // then given back its own value there.
    CFG::Info* overrides = CFG::getDefaultOverrides();
    // The overriding store's own values are read before the loop so they can be put back
    // afterwards.
    const std::string ownStyle = overrides->get("GAME_STYLE");
    const std::string ownLife = overrides->get("LIFE_OPTION");
    for (const std::string& style : choices("GAME_STYLES_LIST", "GAME_STYLE")) {
        for (const std::string& life : choices("LIFE_OPTIONS_LIST", "LIFE_OPTION")) {
            overrides->add("GAME_STYLE", style);
            overrides->add("LIFE_OPTION", life);
            data.collect();
        }
    }
    // The choices are put back before check(), so the CFG::get calls inside it (for example the
    // shader fallback) see the choices in use.
    overrides->add("GAME_STYLE", ownStyle);
    overrides->add("LIFE_OPTION", ownLife);
    data.check();
    return out;
}

} // namespace Tarvel
