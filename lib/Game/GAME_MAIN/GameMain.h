#pragma once

#include "CFG/Problem.h"

#include <string>

namespace Game {
class GameManager;
class LogicController;
} // namespace Game

// Supplied by the game: checks what the run asks for once the configuration and the run's
// overrides are read, before any window opens. A problem is reported and ends the run.
std::string prepareMainRun();
// Supplied by the game: what is wrong with the configuration as the run reads it (its files,
// the player's settings, the command line), found before any window. A value from the
// settings file that the game cannot use is a warning, and the game's own value is used in its
// place. With everything, also every file the configuration names is read, as the game would
// read it under every style and level.
CFG::Problems checkMainConfiguration(bool everything);
// Supplied by the game: its logic states and their transitions. The caller owns the result.
Game::LogicController* makeMainLogicController(int* argc, char** argv, Game::GameManager& manager);
// Supplied by the game: called once the main loop has ended, however it ended (the game's own
// exit state, or the window closed), after the logic states are deleted and while the
// controllers still exist. The states finish their games as they go, so this is where what
// the run leaves behind is complete.
void finishMainRun(Game::GameManager& manager);
