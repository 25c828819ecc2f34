#pragma once

namespace RNG {

// A source of uniformly distributed random numbers that can be seeded for repeatable runs.
class I_Random {
public:
    virtual ~I_Random() = default;

    virtual void initialise(unsigned int seed) = 0;
    // Folds several seeds into the generator's state; may change the array.
    virtual void initialise(unsigned int* seeds, int count) = 0;
    // The next number in [0, 1).
    virtual float getFloat() = 0;
};

} // namespace RNG
