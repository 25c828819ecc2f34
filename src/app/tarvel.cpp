// The game's logic states and the transitions between them.
#include "Game/GAME_MAIN/GameMain.h"
#include "Game/GameManager.h"
#include "Game/LogicController.h"
#include "Game/SettingsCheck.h"
#include "check/DataCheck.h"
#include "config/GameKeys.h"
#include "config/KeyLog.h"
#include "profile/Settings.h"
#include "replay/Replay.h"
#include "rules/RuleKeys.h"
#include "states/EndLevelLogic.h"
#include "states/ExitLogic.h"
#include "states/GameLogic.h"
#include "states/HighScoreLogic.h"
#include "states/InitLogic.h"
#include "states/MenuLogic.h"
#include "states/PausedLogic.h"
#include "states/SplashLogic.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "CFG/InfoParser.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Before main: every key the program reads is recorded when TARVEL_KEY_LOG asks for it.
[[maybe_unused]] const bool s_keyLog = Tarvel::startKeyLog();

// The game a "REPLAY_FILE" run shows; read before the window opens.
std::unique_ptr<Tarvel::Replay> s_replay;

} // namespace

std::string prepareMainRun() {
    const std::string file = CFG::get("REPLAY_FILE");
    if (file.empty()) {
        // A rule that cannot be played is found before the window opens, whichever style and
        // life option the player chooses. A run that only reports its start-up plays no game.
        if (CFG::parser().getFlag("STARTUP_REPORT_EXIT")) {
            return "";
        }
        const std::string problem = Tarvel::RuleKeys::checkConfiguration();
        return problem.empty() ? problem : "the rules cannot be played: " + problem;
    }
    auto replay = std::make_unique<Tarvel::Replay>();
    if (std::string problem = Tarvel::Replay::readFile(file, *replay); !problem.empty()) {
        return problem;
    }
    // The recorded game's rules, for this run only, checked whole as the game checks its own.
    replay->applyKeys();
    if (const std::string problem = Tarvel::RuleKeys::checkConfiguration(); !problem.empty()) {
        return "replay " + file + ": " + problem;
    }
    s_replay = std::move(replay);
    return "";
}

Game::LogicController* makeMainLogicController(int*, char**, Game::GameManager& manager) {
    using Tarvel::GameLogic;
    using Tarvel::MenuLogic;
    using Tarvel::PausedLogic;

    // Watching a replay goes from the splash screen straight to the game, and from its end
    // out of the program.
    const bool replay = s_replay != nullptr;
    // A game of the player's own ends at the high scores.
    const std::string afterGame = replay ? "EXIT" : "SCORES";
    auto* logic = new Game::LogicController();
    logic->add("INIT", new Tarvel::InitLogic(&manager), {});
    if (replay) {
        // Watching writes nothing of the player's. After the init state, which hands the
        // settings their game manager.
        Tarvel::Settings::instance().leaveFileAlone();
        logic->add("SPLASH", new Tarvel::SplashLogic(),
                   {{Game::LogicController::ANY_CODE, "RUNNING"}});
    } else {
        logic->add("SPLASH", new Tarvel::SplashLogic(), {});
    }
    logic->add("MENUS", new MenuLogic(&manager),
               {{MenuLogic::STATE_QUIT, "EXIT"},
                {MenuLogic::STATE_START, "RUNNING"},
                {MenuLogic::STATE_SCORES, "SCORES"}});
    logic->add("RUNNING", new GameLogic(&manager, s_replay.get()),
               {{GameLogic::STATE_QUIT, afterGame},
                {GameLogic::STATE_PAUSED, "PAUSED"},
                {GameLogic::STATE_ENDLEVEL, "ENDLEVEL"},
                {GameLogic::STATE_GAMEOVER, "ENDLEVEL"}});
    // A replay's level-end and game-over screens can be paused, and come back after the
    // pause; a game's cannot.
    logic->add(
        "PAUSED", new PausedLogic(&manager, replay),
        {{"RUNNING", "RUNNING"}, {"ENDLEVEL", "ENDLEVEL"}, {PausedLogic::STATE_QUIT, afterGame}});
    logic->add("ENDLEVEL", new Tarvel::EndLevelLogic(&manager, replay),
               {{"RUNNING", "RUNNING"},
                {Tarvel::EndLevelLogic::STATE_PAUSED, "PAUSED"},
                {"DONE", afterGame}});
    logic->add("SCORES", new Tarvel::HighScoreLogic(&manager, MenuLogic::STATE_SCORES),
               {{Tarvel::HighScoreLogic::STATE_DONE, "MENUS"}});
    logic->add("EXIT", new Tarvel::ExitLogic(CFG::get("SETTINGS_FILE")), {});
    return logic;
}

void finishMainRun(Game::GameManager&) {
    // Quit has saved through the exit state; a closed window has not.
    Tarvel::Settings& settings = Tarvel::Settings::instance();
    if (!settings.isSavedAtExit()) {
        settings.saveAtExit();
    }
}

CFG::Problems checkMainConfiguration(bool everything) {
    // A value of the player's settings file that this game's data does not allow is named and
    // replaced by the game's before anything reads it; an older file's labels become ids first.
    Tarvel::Settings::checkFileValues();
    CFG::Problems problems = CFG::checkGlobalConfiguration(Tarvel::gameKeys());
    // What the check refused of the settings file is left out of the next save, as the settings'
    // own refusals are, so that the file mends itself.
    const std::string settingsFile = CFG::get("SETTINGS_FILE");
    for (const CFG::Problem& problem : problems) {
        if (problem.place.known() && !settingsFile.empty() &&
            *problem.place.source == settingsFile && !problem.key.empty() &&
            CFG::getDefaultOverrides()->get(problem.key).empty()) {
            Game::SettingsCheck::replace(problem.key, "");
        }
    }
    // A run that only reports its start-up plays no game: it needs no more than its window.
    if (everything || !CFG::parser().getFlag("STARTUP_REPORT_EXIT")) {
        CFG::checkRequired(*CFG::getGlobalConfig(), Tarvel::gameKeys(), problems);
        CFG::Problems files = everything ? Tarvel::checkAllData() : Tarvel::checkStartUpFiles();
        problems.insert(problems.end(), files.begin(), files.end());
    }
    // What the game starts with is checked again when it prepares its run; --check asks here,
    // once each value fits its key (a value that does not is named once, above).
    if (everything && !CFG::hasError(problems) && CFG::get("REPLAY_FILE").empty()) {
        if (const std::string rules = Tarvel::RuleKeys::checkConfiguration(); !rules.empty()) {
            problems.push_back({{}, {}, "the rules cannot be played: " + rules});
        }
    }
    // A file read twice (a layout that two keys name) is named once; each file's problems come
    // together, in the order of its lines.
    CFG::Problems once;
    std::vector<std::string> sources;
    for (CFG::Problem& problem : problems) {
        const std::string text = problem.text();
        if (std::none_of(once.begin(), once.end(),
                         [&text](const CFG::Problem& seen) { return seen.text() == text; })) {
            const std::string source = problem.place.known() ? *problem.place.source : "";
            if (std::find(sources.begin(), sources.end(), source) == sources.end()) {
                sources.push_back(source);
            }
            once.push_back(std::move(problem));
        }
    }
    const auto order = [&sources](const CFG::Problem& problem) {
        const std::string source = problem.place.known() ? *problem.place.source : "";
        return std::pair(std::find(sources.begin(), sources.end(), source) - sources.begin(),
                         problem.place.line);
    };
    std::stable_sort(
        once.begin(), once.end(),
        [&order](const CFG::Problem& a, const CFG::Problem& b) { return order(a) < order(b); });
    return once;
}
