#pragma once

#include <list>

namespace Tarvel {

class ESA;

// Owns flying objects in the order they were added and deletes those that ask for it.
class ESAList {
public:
    using Collection = std::list<ESA*>;

    ESAList();
    ESAList(const ESAList&) = delete;
    ESAList& operator=(const ESAList&) = delete;
    virtual ~ESAList();

    virtual const Collection& getCollection() const;
    // Takes ownership; appended at the end.
    virtual void add(ESA* esa);
    virtual void onUpdate(long ms) = 0;
    // Deletes every member.
    virtual void clear();
    // Deletes the members whose explosion is over.
    virtual void purge();

protected:
    // Purges, then updates every member in order.
    void updateAll(long ms);

    Collection m_collection;
};

} // namespace Tarvel
