#pragma once

#include "Game/I_LogicState.h"

#include <string>

namespace Tarvel {

// The last state: saves the settings and ends the main loop.
class ExitLogic final : public Game::I_LogicState {
public:
    // The file name is kept for the state table's sake; the settings file named by
    // "SETTINGS_FILE" is the one written.
    explicit ExitLogic(const std::string& fileName);

    // Writes the settings file, then raises "SHUTDOWN" at once.
    void onEnter(const std::string& fromState, const std::string& exitCode) override;
    // Empty: the loop ends on its own.
    std::string onUpdate(long elapsed) override;
    void doExit(const std::string& exitCode) override;

private:
    std::string m_fileName;
};

} // namespace Tarvel
