// One world pass (move, badger hits, chain explosions, grounding) with N cows in the sky, a
// tenth of them exploding, and 100 badgers in flight. The layout is steady: nothing touches,
// so every pass does the full all-pairs work and the world does not change between passes.
#include "CFG/Global.h"
#include "CFG/Info.h"
#include "RNG/RandUniversal.h"
#include "rules/Badger.h"
#include "rules/Cow.h"
#include "rules/CowCreator.h"
#include "rules/CowList.h"
#include "rules/GameWorld.h"
#include "rules/I_CowPosMaker.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using V = MathStuff::Vector3<float>;

class NoPos : public Tarvel::I_CowPosMaker {
public:
    V getCowPos(float) const override { return V(0, 0, 0); }
};

// Takes the world's cow list as the creator would.
class ListGrab : public Tarvel::CowCreator {
public:
    ListGrab(Tarvel::I_CowPosMaker* maker, RNG::I_Random* random)
        : CowCreator(0, V(0, 0, 0), maker, random) {}
    void setCows(Tarvel::CowList* cows) override {
        list = cows;
        CowCreator::setCows(cows);
    }
    Tarvel::CowList* list = nullptr;
};

void setKeys() {
    CFG::Info* o = CFG::getDefaultOverrides();
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"WORLD_LIFE", "10"},
                                     {"GROUND_COW_ADJUST_Y", "0"},
                                     {"MAX_LEVEL", "0"},
                                     {"HERD_WAVES_0", ""},
                                     {"COW_LEFT_MAX", "0"},
                                     {"COW_RIGHT_MAX", "0"},
                                     {"COW_MIN_SPEED", "0"},
                                     {"COW_MAX_SPEED", "0"},
                                     {"COW_MIN_ANGLE", "0"},
                                     {"COW_MAX_ANGLE", "0"},
                                     {"BADGER_INITIAL_SPIN_CHANGE", "30"},
                                     {"BADGER_FINAL_SPIN_CHANGE", "5"},
                                     {"BADGER_SPIN_SLEW_RATE", "2"}}) {
        o->add(key, value);
    }
}

void BM_WorldPass(benchmark::State& state) {
    setKeys();
    const int cows = static_cast<int>(state.range(0));
    NoPos pos;
    RNG::RandUniversal random;
    random.initialise(7u);
    Tarvel::GameWorld world(0, nullptr, V(0, 0, 0));
    ListGrab grab(&pos, &random);
    world.setCreator(&grab);

    // Cows on a grid 10 apart, high above the ground: radius 3, so no two touch.
    const int side = 1 + static_cast<int>(std::sqrt(static_cast<double>(cows)));
    for (int i = 0; i < cows; ++i) {
        Tarvel::ESAInfo info;
        info.radius = 3;
        info.explodeMax = 8;
        info.explodeMin = 1;
        info.startCrashY = -1;
        auto* cow = new Tarvel::Cow(info);
        cow->getOrientation().position =
            V(static_cast<float>(i % side) * 10.0f, 500.0f, static_cast<float>(i / side) * 10.0f);
        if (i % 10 == 0) {
            cow->explode(Tarvel::ESA::EXPLODE_SHOT);
        }
        grab.list->add(cow);
    }
    // Badgers in flight below the cows.
    for (int i = 0; i < 100; ++i) {
        Tarvel::ESAInfo info;
        info.radius = 1;
        info.explodeMax = 6;
        auto* badger = new Tarvel::Badger(info, 1000000);
        badger->getOrientation().position =
            V(static_cast<float>(i) * 3.0f, 100.0f + random.getFloat() * 100.0f, 5.0f);
        world.addBadger(badger);
    }
    for (auto _ : state) {
        world.onUpdate(0);
    }
    state.counters["cows"] = cows;
}
BENCHMARK(BM_WorldPass)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace
