#include "rules/Badger.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "MathStuff/AxisRotation.h"
#include "rules/GameSound.h"

namespace Tarvel {

namespace {
constexpr float SPIN_MIN_DIFF = 1.0f;
constexpr unsigned long SPIN_UPDATE_PERIOD = 60;

// The roll per step at launch, the roll it slews to and the slew rate, read once per run.
struct SpinSettings {
    float initial;
    float final;
    float rate;
};

const SpinSettings& spinSettings() {
    CFG::InfoParser& cfg = CFG::parser();
    static const SpinSettings l_spin{cfg.getNumber<float>("BADGER_INITIAL_SPIN_CHANGE"),
                                     cfg.getNumber<float>("BADGER_FINAL_SPIN_CHANGE"),
                                     cfg.getNumber<float>("BADGER_SPIN_SLEW_RATE")};
    return l_spin;
}
} // namespace

Badger::Badger(const ESAInfo& info, const unsigned long& aliveTime,
               Game::TimerBase::TimerManager& clock)
    : ESA(info, clock), m_aliveTimer(clock), m_spin(spinSettings().initial, spinSettings().rate,
                                                    SPIN_MIN_DIFF, SPIN_UPDATE_PERIOD, clock) {
    m_spin.slewTo(spinSettings().final);
    // A timer started with 0 never fires, and a badger that never bursts flies for ever: no
    // flight time means bursting at the next pass.
    m_aliveTimer.start(aliveTime == 0 ? 1UL : aliveTime);
    m_spinSteps.restart(true);
}

void Badger::onUpdate(long ms) {
    if (!m_aliveTimer.isFired()) {
        // The roll follows game time, so a badger spins as fast at any frame rate.
        const auto steps = static_cast<float>(m_spinSteps.advance(ms));
        if (steps > 0.0f) {
            m_orientation.up = MathStuff::rotateAboutAxis(m_orientation.up, m_orientation.direction,
                                                          -m_spin.slewValue() * steps);
        }
    } else {
        // Still raised for a badger already exploding on a cow; the explosion stays as it is.
        explode(EXPLODE_TIMEOUT);
        m_aliveTimer.reset();
        playGameSound("BADGER_EXP");
    }
    doUpdate(ms);
}

} // namespace Tarvel
