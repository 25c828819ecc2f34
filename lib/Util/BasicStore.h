#pragma once

#include "Util/BasicStoreIterator.h"
#include "Util/I_Iterator.h"

#include <cstddef>
#include <map>
#include <memory>
#include <utility>

namespace Util {

// A key-ordered map with a null value (a default-constructed V) for failed lookups.
// It never deletes what it stores.
template <typename K, typename V>
class BasicStore {
public:
    using Map = std::map<K, V>;

    BasicStore() = default;
    BasicStore(const BasicStore&) = default;
    BasicStore& operator=(const BasicStore&) = default;
    virtual ~BasicStore() = default;

    // The value stored under k, or the null value.
    virtual V find(const K& k) const {
        auto it = m_map.find(k);
        return it == m_map.end() ? V{} : it->second;
    }

    // Stores v under k, replacing any earlier value; returns the value now stored under k.
    virtual V add(const K& k, V v) { return m_map.insert_or_assign(k, std::move(v)).first->second; }

    // Erases the entry of k and hands its value back (the null value when absent).
    virtual V remove(const K& k) {
        auto it = m_map.find(k);
        if (it == m_map.end()) {
            return V{};
        }
        V value = std::move(it->second);
        m_map.erase(it);
        return value;
    }

    virtual void clear() { m_map.clear(); }

    // A new iterator over the values, at the first entry.
    virtual std::unique_ptr<I_Iterator<V>> getIterator() const {
        return std::make_unique<BasicStoreIterator<K, V>>(*this);
    }

    std::size_t size() const { return m_map.size(); }
    const Map& getMap() const { return m_map; }

protected:
    Map m_map;
};

} // namespace Util
