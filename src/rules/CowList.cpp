/*
 * Each pass deletes cows whose explosion ended, then moves the others.
 */
#include "rules/CowList.h"

namespace Tarvel {

void CowList::onUpdate(long ms) {
    updateAll(ms);
}

} // namespace Tarvel
