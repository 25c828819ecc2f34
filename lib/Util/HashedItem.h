#pragma once

#include "Util/I_HashTableObject.h"

namespace Util {

// A hash table item that is nothing but an id; it hashes to the id itself.
template <typename ID>
class HashedItem : public I_HashTableObject {
public:
    explicit HashedItem(ID id) : m_id(id) {}

    ID getID() const { return m_id; }

    unsigned long hash() const override { return static_cast<unsigned long>(m_id); }

    bool isEqual(const I_HashTableObject& other) const override {
        const auto* item = dynamic_cast<const HashedItem*>(&other);
        return item != nullptr && item->m_id == m_id;
    }

private:
    ID m_id;
};

} // namespace Util
