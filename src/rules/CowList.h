#pragma once

#include "rules/ESAList.h"

namespace Tarvel {

// The world's cows.
class CowList final : public ESAList {
public:
    // Deletes the cows whose explosion is over, then moves the others.
    void onUpdate(long ms) override;
};

} // namespace Tarvel
