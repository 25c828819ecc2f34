#pragma once

#include "CFG/KeyCatalog.h"

#include <span>
#include <string_view>

namespace Tarvel {

// The keys of the files the game's configuration names, one catalog per kind of file, as their
// readers read them. Most keys of a layout, a material or a model list are patterns: their
// names start with a name that another key lists ("GAME_<switch>_TRIGGER" for every switch
// of "GAME_SWITCH_LIST"), which the data check holds them to.

// An input layout (data/input/*.cfg), read by Input::InputController.
const CFG::KeyCatalog& inputLayoutFormat();
// A sound configuration (data/sounds/sounds.cfg), read by Game::SoundManager.
const CFG::KeyCatalog& soundConfigurationFormat();
// A material file (NAME.matdef in the materials folder), read by MatSys::MaterialMaker.
const CFG::KeyCatalog& materialFormat();
// The materials configuration (data/materials/materials.cfg): materials as in a material
// file, and the shader programs and shaders they use.
const CFG::KeyCatalog& materialsConfigurationFormat();
// A model list (".tdm" in the models folder), read by ModelSys::ModelMaker.
const CFG::KeyCatalog& modelListFormat();

// Every catalog above, for the reference.
std::span<const CFG::KeyCatalog* const> formats();

// The effects the game starts by name, music included: a sound configuration defines each.
std::span<const std::string_view> gameEffects();
// The actions of a switch in a layout, in the order a switch takes them: "<switch>_PRESS", ...
std::span<const std::string_view> switchActions();
// What a layout's area and switch keys end in ("_POS", "_TRIGGER", ...), each after
// "<controller>_<area or switch>".
std::span<const std::string_view> areaKeyEndings();
std::span<const std::string_view> switchKeyEndings();

} // namespace Tarvel
