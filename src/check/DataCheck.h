#pragma once

#include "CFG/Problem.h"

#include <string>

namespace Tarvel {

// Checks of the files the game's configuration names, from the global configuration as it
// reads now, with the data folder as the working folder. Every problem names the file (and
// line) where it stands, or the key that named a file which cannot be had; all are collected.

// Cheap, for every start: each input layout and the sound configuration read as their readers
// read them, held to their formats: a file that cannot be read or holds no entry at all, keys
// and values that do not fit, effect, sound, source, event and input names that name nothing
// the game knows (errors), and entries that are never read (warnings).
CFG::Problems checkStartUpFiles();

// Everything, for "tarvel --check": the start-up checks, and every file named under any game
// style and life option the player may choose (RuleKeys checks the rules themselves): models
// and model lists, the materials they and the graphics name, pictures, shader sources, the
// font, and the sound files decoded. Without window or sound device.
CFG::Problems checkAllData();

// One input layout; controller is the name the game turns it on by (empty: any). namedBy is
// the key that named the file, for a file that cannot be read.
void checkInputLayout(const std::string& path, const std::string& controller,
                      const std::string& namedBy, CFG::Problems& out);
// One sound configuration.
void checkSoundConfiguration(const std::string& path, const std::string& namedBy,
                             CFG::Problems& out);

} // namespace Tarvel
