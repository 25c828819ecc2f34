/*
 * Owns ESA objects by raw pointer: add takes ownership, clear and the destructor delete every
 * entry, and updateAll first deletes the objects that asked to be removed, then updates the rest.
 */
#include "ESAList.h"

#include "ESA.h"

namespace Tarvel {

ESAList::ESAList() = default;

ESAList::~ESAList() {
    clear();
}

const ESAList::Collection& ESAList::getCollection() const {
    return collection;
}

void ESAList::add(ESA* esa) {
    collection.push_back(esa);
}

void ESAList::clear() {
    for (ESA* esa : collection) {
        delete esa;
    }
    collection.clear();
}

void ESAList::purge() {
    for (auto it = collection.begin(); it != collection.end();) {
        if ((*it)->getDeleteMe()) {
            delete *it;
            it = collection.erase(it);
        } else {
            ++it;
        }
    }
}

void ESAList::updateAll(long ms) {
    // Purging first means that an object marked during this pass survives until the next call.
    purge();
    for (ESA* esa : collection) {
        esa->onUpdate(ms);
    }
}

} // namespace Tarvel
