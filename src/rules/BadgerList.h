#pragma once

#include "rules/ESAList.h"

namespace Tarvel {

// The badgers in flight.
class BadgerList final : public ESAList {
public:
    // Deletes the badgers whose explosion is over, then moves the others.
    void onUpdate(long ms) override;
};

} // namespace Tarvel
