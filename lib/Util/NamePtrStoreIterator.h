#pragma once

#include "Util/I_Iterator.h"

#include <string>
#include <utility>

namespace Util {

template <typename T>
class NamePtrStore;

// Walks the (name, object) pairs of a NamePtrStore in name order. Erasing the current
// entry from the store invalidates the iterator; adding entries does not.
template <typename T>
class NamePtrStoreIterator : public I_Iterator<std::pair<std::string, T*>> {
public:
    using Item = std::pair<std::string, T*>;

    explicit NamePtrStoreIterator(const NamePtrStore<T>& store) : m_store(store) { first(); }

    void first() override { m_pos = m_store.getMap().begin(); }
    void next() override {
        if (!isDone()) {
            ++m_pos;
        }
    }
    bool isDone() const override { return m_pos == m_store.getMap().end(); }
    // An empty name and null once done.
    Item currentItem() const override { return isDone() ? Item{} : Item{*m_pos}; }

private:
    const NamePtrStore<T>& m_store;
    typename NamePtrStore<T>::Map::const_iterator m_pos;
};

} // namespace Util
