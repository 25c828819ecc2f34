/*
 * Owns raw pointers in a std::list. clear deletes every member and also runs on destruction, while
 * purge deletes only those whose getDeleteMe is true.
 */
#include "rules/ESAList.h"

#include "rules/ESA.h"

namespace Tarvel {

ESAList::ESAList() = default;

ESAList::~ESAList() {
    clear();
}

const ESAList::Collection& ESAList::getCollection() const {
    return m_collection;
}

void ESAList::add(ESA* esa) {
    m_collection.push_back(esa);
}

void ESAList::clear() {
    for (ESA* esa : m_collection) {
        delete esa;
    }
    m_collection.clear();
}

void ESAList::purge() {
    for (auto it = m_collection.begin(); it != m_collection.end();) {
        if ((*it)->getDeleteMe()) {
            delete *it;
            it = m_collection.erase(it);
        } else {
            ++it;
        }
    }
}

void ESAList::updateAll(long ms) {
    // An object flagged during a pass is deleted at the start of the next.
    purge();
    for (ESA* esa : m_collection) {
        esa->onUpdate(ms);
    }
}

} // namespace Tarvel
