#pragma once

#include "Util/I_HashTable.h"

#include <algorithm>
#include <cstddef>
#include <forward_list>
#include <vector>

namespace Util {

// A chained hash table with a fixed number of buckets. Each bucket is a singly linked chain
// whose head sits before its first link, so unlinking needs only the link before.
template <typename Item>
class BasicHashTable : public I_HashTable<Item> {
public:
    // A table needs at least one bucket; zero is taken as one.
    explicit BasicHashTable(std::size_t buckets) : m_buckets(std::max<std::size_t>(buckets, 1)) {}
    BasicHashTable(const BasicHashTable&) = delete;
    BasicHashTable& operator=(const BasicHashTable&) = delete;
    // Frees the links only; the items belong to whoever inserted them.
    ~BasicHashTable() override = default;

    // New items go to the front of their chain. A null item is ignored.
    void insert(Item* item) override {
        if (item == nullptr) {
            return;
        }
        bucketOf(*item).push_front(item);
        ++m_entries;
    }

    Item* remove(const Item& probe) override {
        Chain& chain = bucketOf(probe);
        for (auto before = chain.before_begin(), it = chain.begin(); it != chain.end();
             before = it++) {
            if ((*it)->isEqual(probe)) {
                Item* found = *it;
                chain.erase_after(before);
                --m_entries;
                return found;
            }
        }
        return nullptr;
    }

    Item* find(const Item& probe) const override {
        for (Item* item : bucketOf(probe)) {
            if (item->isEqual(probe)) {
                return item;
            }
        }
        return nullptr;
    }

    std::size_t entries() const override { return m_entries; }

    void clear() override {
        for (Chain& chain : m_buckets) {
            chain.clear();
        }
        m_entries = 0;
    }

    // Deletes each distinct item once, even if the same item was inserted twice.
    void clearAndDestroy() override {
        std::vector<Item*> items;
        items.reserve(m_entries);
        for (const Chain& chain : m_buckets) {
            items.insert(items.end(), chain.begin(), chain.end());
        }
        clear();
        std::sort(items.begin(), items.end());
        items.erase(std::unique(items.begin(), items.end()), items.end());
        for (Item* item : items) {
            delete item;
        }
    }

    std::size_t buckets() const { return m_buckets.size(); }

    // Which bucket an item's chain is in.
    std::size_t bucketIndex(const Item& item) const { return item.hash() % m_buckets.size(); }

private:
    using Chain = std::forward_list<Item*>;

    Chain& bucketOf(const Item& item) { return m_buckets[bucketIndex(item)]; }
    const Chain& bucketOf(const Item& item) const { return m_buckets[bucketIndex(item)]; }

    std::vector<Chain> m_buckets;
    std::size_t m_entries = 0;
};

} // namespace Util
