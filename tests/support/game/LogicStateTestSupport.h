#pragma once

// Shared by the tests of the settings and of the init, exit, pause and end-of-level states: a
// sound controller that records what it is asked to do, a stand-in state for the states around
// the one under test, and the bus events that drive a logic controller.

#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Key.h"
#include "EVT/Event_Update.h"
#include "Game/I_LogicState.h"
#include "Sound/I_SoundController.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace StateTest {

// Plays nothing; records "play <source> <buffer>", "stop <source>" and "volume <source>" in
// call order and keeps which sources are playing. With tests/data/states/F/sounds.cfg, source
// 1 plays "WOOHOO" from buffer 1 and source 2 "TITLE_MUSIC" from buffer 2.
class RecordingSound : public Sound::I_SoundController {
public:
    bool init() override {
        if (onInit) {
            onInit();
        }
        return true;
    }
    bool addSource(int, bool) override { return true; }
    bool load(int, const std::string&) override { return true; }
    void play(int source, int buffer, int, int) override {
        calls.push_back("play " + std::to_string(source) + " " + std::to_string(buffer));
        playing[source] = true;
    }
    void pause(int) override {}
    void resume(int) override {}
    void stop(int source) override {
        calls.push_back("stop " + std::to_string(source));
        playing[source] = false;
    }
    bool isPlaying(int source) override { return playing[source]; }
    void setVolume(int source, int) override {
        calls.push_back("volume " + std::to_string(source));
    }
    void shutdown() override {}

    std::vector<std::string> calls;
    std::map<int, bool> playing;
    // Called when the sound manager initialises the controller.
    std::function<void()> onInit;
};

// A state around the one under test: it records how it is entered and left, and returns its
// scripted exit code at its next update.
class FakeState : public Game::I_LogicState {
public:
    explicit FakeState(std::string exitCode = "") : exitCode(std::move(exitCode)) {}

    void setPause(bool) override {}
    void onEnter(const std::string& from, const std::string& code) override {
        entries.emplace_back(from, code);
    }
    std::string onUpdate(long) override { return std::exchange(exitCode, ""); }
    void doExit(const std::string& code) override { exits.push_back(code); }

    std::string exitCode;
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> exits;
};

// One pass of the main loop as the game manager sees it: timers, logic, views.
inline void update(long elapsed = 10) {
    EVT::Event_Update event(EVT::ET_UPDATE, elapsed);
    EVT::EventBus::instance().raiseEvent(&event, false);
}

inline void key(char code, bool pressed) {
    EVT::Event_Key event(EVT::ET_KEY, code, pressed, 0);
    EVT::EventBus::instance().raiseEvent(&event, false);
}

inline std::string readFile(const std::string& path) {
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            text.append(buffer, n);
        }
        std::fclose(file);
    }
    return text;
}

} // namespace StateTest
