/*
 * Each pass deletes badgers whose explosion is over, then moves the rest.
 */
#include "rules/BadgerList.h"

namespace Tarvel {

void BadgerList::onUpdate(long ms) {
    updateAll(ms);
}

} // namespace Tarvel
