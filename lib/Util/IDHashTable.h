#pragma once

#include "Util/BasicHashTable.h"
#include "Util/HashedItem.h"

#include <cstddef>

namespace Util {

// The process-wide table of live ids.
template <typename ID>
class IDHashTable : public BasicHashTable<HashedItem<ID>> {
public:
    static constexpr std::size_t BUCKETS = 1009;

    // Built on first use and never destroyed: objects holding ids may be statics destroyed
    // late at exit, and they still unregister here.
    static IDHashTable& instance() {
        static IDHashTable* l_instance = new IDHashTable();
        return *l_instance;
    }

private:
    IDHashTable() : BasicHashTable<HashedItem<ID>>(BUCKETS) {}
};

} // namespace Util
