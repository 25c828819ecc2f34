#pragma once

#include "ESA.h"
#include "Game/SlewedValue.h"

namespace Tarvel {

// A cow flies straight towards its aim point until it is below its crash height, then
// pitches its nose down a little more each pass until its dive is steep enough.
class Cow : public ESA {
public:
    explicit Cow(const ESAInfo& info);

    void onUpdate(long ms) override;

private:
    float m_startCrashY;
    // Pitch in degrees at which the dive stops turning.
    float m_lookDownLimit;
    // The largest pitch change per pass, in degrees.
    float m_lookDownChangeMax;
    // The pitch change of this pass.
    Game::SlewedValue<float> m_lookDownRate;
};

} // namespace Tarvel
