#pragma once

namespace Util {

// An item that a hash table can place in a bucket and compare with a probe.
class I_HashTableObject {
public:
    virtual ~I_HashTableObject() = default;
    virtual unsigned long hash() const = 0;
    virtual bool isEqual(const I_HashTableObject& other) const = 0;
};

} // namespace Util
