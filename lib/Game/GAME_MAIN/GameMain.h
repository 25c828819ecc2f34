#pragma once

namespace Game {
class GameManager;
class LogicController;
} // namespace Game

// Supplied by the game: its logic states and their transitions. The caller owns the result.
Game::LogicController* makeMainLogicController(int* argc, char** argv, Game::GameManager& manager);
