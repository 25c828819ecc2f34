#pragma once

#include "Util/HashedItem.h"
#include "Util/IDHashTable.h"
#include "Util/UniqueID.h"

#include <memory>

namespace Util {

// A unique id that is listed in the id table for as long as its object lives.
template <typename ID>
class HashedID : public UniqueID<ID> {
public:
    HashedID() { enter(); }
    // A copy has an id of its own and so its own entry.
    HashedID(const HashedID& other) : UniqueID<ID>(other) { enter(); }
    HashedID& operator=(const HashedID&) { return *this; }
    ~HashedID() override {
        delete IDHashTable<ID>::instance().remove(HashedItem<ID>(this->getID()));
    }

private:
    void enter() {
        auto item = std::make_unique<HashedItem<ID>>(this->getID());
        IDHashTable<ID>::instance().insert(item.get());
        item.release();
    }
};

} // namespace Util
