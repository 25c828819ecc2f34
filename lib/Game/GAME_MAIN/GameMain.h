#pragma once

namespace Game {
class GameManager;
class LogicController;
} // namespace Game

// Supplied by the game: its logic states and their transitions. The caller owns the result.
Game::LogicController* makeMainLogicController(int* argc, char** argv, Game::GameManager& manager);
// Supplied by the game: called once the main loop has ended, however it ended (the game's own
// exit state, or the window closed), after the logic states are deleted and while the
// controllers still exist. The states finish their games as they go, so this is where what
// the run leaves behind is complete.
void finishMainRun(Game::GameManager& manager);
