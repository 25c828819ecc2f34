#pragma once

#include <cstddef>

namespace Util {

// A hash table of items it does not own (except through clearAndDestroy). Lookups take a
// probe item and match stored items with isEqual.
template <typename Item>
class I_HashTable {
public:
    virtual ~I_HashTable() = default;

    // Adds item; an equal item already in the table is not looked for.
    virtual void insert(Item* item) = 0;
    // Unlinks the first item equal to probe and returns it (not deleted), or null.
    virtual Item* remove(const Item& probe) = 0;
    // The first item equal to probe, or null.
    virtual Item* find(const Item& probe) const = 0;
    virtual std::size_t entries() const = 0;
    // Unlinks every item.
    virtual void clear() = 0;
    // Unlinks and deletes every item.
    virtual void clearAndDestroy() = 0;
};

} // namespace Util
