#pragma once

namespace Tarvel {

// Turns game time into whole steps of something tuned as "so much per pass" on a display of
// 60 passes a second: a long pass takes several steps, a short one may take none, and the time
// left over counts towards the next pass. So it goes as far in a second at any frame rate.
class StepClock final {
public:
    static constexpr long STEPS_PER_SECOND = 60;

    // Forgets the time left over. With stepNow the first step is due at once, the next one
    // 1/60 s later.
    void restart(bool stepNow);
    // The number of steps due after ms more of game time.
    int advance(long ms);

private:
    // In units of 1/STEPS_PER_SECOND ms, so that a step is exactly 1000 of them.
    static constexpr long STEP = 1000;

    long m_left = 0;
};

} // namespace Tarvel
