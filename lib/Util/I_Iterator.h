#pragma once

namespace Util {

// Walks a collection one item at a time: first(), then next() until isDone().
template <typename X>
class I_Iterator {
public:
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool isDone() const = 0;
    virtual X currentItem() const = 0;
    virtual ~I_Iterator() = default;
};

} // namespace Util
