#pragma once

#include "Util/I_Iterator.h"

namespace Util {

template <typename K, typename V>
class BasicStore;

// Walks the values of a store in key order. Erasing the current entry from the store
// invalidates the iterator; adding entries does not.
template <typename K, typename V>
class BasicStoreIterator : public I_Iterator<V> {
public:
    explicit BasicStoreIterator(const BasicStore<K, V>& store) : m_store(store) { first(); }

    void first() override { m_pos = m_store.getMap().begin(); }
    void next() override {
        if (!isDone()) {
            ++m_pos;
        }
    }
    bool isDone() const override { return m_pos == m_store.getMap().end(); }
    // The store's null value once done.
    V currentItem() const override { return isDone() ? V{} : m_pos->second; }

private:
    const BasicStore<K, V>& m_store;
    typename BasicStore<K, V>::Map::const_iterator m_pos;
};

} // namespace Util
