#pragma once

// Shared by the game's simulation tests: a complete set of game keys in the overriding store,
// recorders for sounds and events, scripted random numbers, and a creator that lets a test
// place cows by hand.

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Sound.h"
#include "EVT/I_EventConsumer.h"
#include "GameCore/TimerBase.h"
#include "MathStuff/Vector3.h"
#include "RNG/I_Random.h"
#include "rules/CowCreator.h"
#include "rules/CowList.h"
#include "rules/I_CowPosMaker.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace GameTest {

using Keys = std::vector<std::pair<std::string, std::string>>;

// Values that make a small, quick game; a test changes what it is about with setKeys.
inline const Keys& defaultKeys() {
    static const Keys l_keys = {
        {"WORLD_LIFE", "10"},
        {"GROUND_COW_ADJUST_Y", "0"},
        {"MAX_LEVEL", "2"},
        {"HERD_WAVES_0", "3:2, 0:1, 2:1"},
        {"HERD_WAVES_1", "4:2"},
        {"HERD_WAVES_2", "1:1,1:1"},
        {"EXTRA_COWS_MULT", "1"},
        {"COW_LEFT_MAX", "-10"},
        {"COW_RIGHT_MAX", "10"},
        {"COW_MIN_SPEED", "40"},
        {"COW_MAX_SPEED", "60"},
        {"COW_MIN_ANGLE", "-40"},
        {"COW_MAX_ANGLE", "40"},
        {"COW_SCALE_MIN", "1"},
        {"COW_SCALE_MAX", "2"},
        {"COW_RADIUS", "3"},
        {"COW_EXPLODE_INC_RATE", "2"},
        {"COW_EXPLODE_DEC_RATE", "2"},
        {"COW_EXPLODE_MAX_BASE", "8"},
        {"COW_EXPLODE_MAX_MULT", "2"},
        {"COW_EXPLODE_MIN", "1"},
        {"COW_START_CRASH_Y", "60"},
        {"COW_LOOK_DOWN_MIN", "-80"},
        {"COW_LOOK_DOWN_MAX", "-60"},
        {"COW_LOOK_DOWN_CHANGE_MAX", "4"},
        {"COW_SLEW_RATE", "2"},
        {"COW_MIN_DIFF", "0.1"},
        {"PLAYER_XYZ_FACE_UP", "0,0,0 0,0,-1 0,1,0"},
        {"PLAYER_MIN_ANGLE", "-60"},
        {"PLAYER_MAX_ANGLE", "60"},
        {"PLAYER_TURN_ANGLE", "7"},
        {"PLAYER_BULLET_SPEED", "100"},
        {"PLAYER_LOOK_UP", "30"},
        {"PLAYER_START_AMMO", "5"},
        {"PLAYER_SCALE", "2"},
        {"AUTO_ROTATE_DELAY", "0"},
        {"BADGER_ALIVE_TIME", "2000"},
        {"BADGER_START_POS_OFFSET", "1.5"},
        {"BADGER_SCALE", "0.5"},
        {"BADGER_RADIUS", "1"},
        {"BADGER_EXPLODE_INC_RATE", "2"},
        {"BADGER_EXPLODE_DEC_RATE", "2"},
        {"BADGER_EXPLODE_MAX", "6"},
        {"BADGER_EXPLODE_MIN", "0.5"},
        {"BADGER_INITIAL_SPIN_CHANGE", "30"},
        {"BADGER_FINAL_SPIN_CHANGE", "5"},
        {"BADGER_SPIN_SLEW_RATE", "2"},
    };
    return l_keys;
}

inline void setKeys(const Keys& keys) {
    for (const auto& [key, value] : keys) {
        ASSERT_TRUE(CFG::getDefaultOverrides()->add(key, value)) << key;
    }
}

// The default keys, then the test's own.
inline void useGameKeys(const Keys& changes = {}) {
    setKeys(defaultKeys());
    setKeys(changes);
}

// Records the names of the sound effects started, and counts other event types.
class EventLog : public EVT::I_EventConsumer {
public:
    explicit EventLog(std::vector<int> types = {}) {
        EVT::EventBus::instance().addConsumer(EVT::ET_SOUND, this);
        for (int type : types) {
            EVT::EventBus::instance().addConsumer(type, this);
        }
    }
    ~EventLog() override { EVT::EventBus::instance().removeConsumer(this); }

    void handleEvent(EVT::I_Event* event) override {
        if (event->type == EVT::ET_SOUND) {
            auto* sound = static_cast<EVT::Event_Sound*>(event);
            EXPECT_TRUE(sound->play);
            EXPECT_EQ(sound->gain, 0);
            EXPECT_EQ(sound->pitch, 0);
            sounds.push_back(sound->getString());
        } else {
            ++counts[event->type];
        }
    }

    int count(const std::string& sound) const {
        int n = 0;
        for (const std::string& s : sounds) {
            n += s == sound ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> sounds;
    std::map<int, int> counts;
};

// Hands out the scripted numbers in order, then 0.5 for ever.
class ScriptedRandom : public RNG::I_Random {
public:
    explicit ScriptedRandom(std::deque<float> values = {}) : values(std::move(values)) {}
    void initialise(unsigned int) override {}
    void initialise(unsigned int*, int) override {}
    float getFloat() override {
        ++draws;
        if (values.empty()) {
            return 0.5f;
        }
        const float v = values.front();
        values.pop_front();
        return v;
    }

    std::deque<float> values;
    int draws = 0;
};

// Takes the world's cow list as the real creator does, so tests can place cows by hand.
class ListGrab : public Tarvel::CowCreator {
public:
    ListGrab(Tarvel::I_CowPosMaker* maker, RNG::I_Random* random)
        : CowCreator(0, MathStuff::Vector3<float>(0, 0, 0), maker, random) {}
    void setCows(Tarvel::CowList* cows) override {
        list = cows;
        CowCreator::setCows(cows);
    }
    Tarvel::CowList* list = nullptr;
};

// Every cow starts high above the middle of the field.
class FixedPos : public Tarvel::I_CowPosMaker {
public:
    MathStuff::Vector3<float> getCowPos(float) const override { return {0, 100, 0}; }
};

} // namespace GameTest
