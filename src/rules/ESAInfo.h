#pragma once

namespace Tarvel {

// What a flying, exploding object is built from. Badgers fill only the first six fields.
struct ESAInfo {
    float scale = 0.0f;
    float radius = 0.0f;
    float explodeIncRate = 0.0f;
    float explodeDecRate = 0.0f;
    float explodeMax = 0.0f;
    float explodeMin = 0.0f;
    float startCrashY = 0.0f;
    float lookDownChangeMax = 0.0f;
    float lookDownLimit = 0.0f;
    float cowSlewRate = 0.0f;
    float cowMinDiff = 0.0f;
};

} // namespace Tarvel
