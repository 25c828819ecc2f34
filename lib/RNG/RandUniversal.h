#pragma once

#include "RNG/I_Random.h"

namespace RNG {

// The universal generator of Marsaglia and Zaman (RANMAR). Every value is a multiple of
// 2^-24, so the double arithmetic is exact and a seed gives the same sequence everywhere.
class RandUniversal : public I_Random {
public:
    // Seeded as initialise(0u), so a generator used before seeding still reads defined state.
    RandUniversal();

    // The two RANMAR seeds: ij in [0, 31328], kl in [0, 30081]. Other values still give a
    // working generator.
    void initialise(int ij, int kl);
    void initialise(unsigned int seed) override;
    // Folds count seeds into seeds[0] and seeds[1] (changing the array) and uses those.
    void initialise(unsigned int* seeds, int count) override;
    float getFloat() override;

private:
    // Entries 1 to 97 are the lagged Fibonacci state; entry 0 is unused.
    double m_u[98] = {};
    double m_c = 0.0;
    double m_cd = 0.0;
    double m_cm = 0.0;
    int m_i97 = 0;
    int m_j97 = 0;
};

} // namespace RNG
