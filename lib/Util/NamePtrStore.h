#pragma once

#include "Util/BasicStore.h"
#include "Util/I_Iterator.h"
#include "Util/NamePtrStoreIterator.h"

#include <memory>
#include <string>
#include <utility>

namespace Util {

// A store of named objects that owns them: what is added here is deleted by the store,
// unless it is taken back with remove().
template <typename T>
class NamePtrStore : public BasicStore<std::string, T*> {
public:
    using Base = BasicStore<std::string, T*>;
    using Map = typename Base::Map;
    using PairIterator = I_Iterator<std::pair<std::string, T*>>;

    explicit NamePtrStore(std::string storeName) : m_storeName(std::move(storeName)) {}
    NamePtrStore(const NamePtrStore&) = delete;
    NamePtrStore& operator=(const NamePtrStore&) = delete;
    ~NamePtrStore() override { NamePtrStore::clear(); }

    // Deletes every stored object and empties the store. The map is emptied first, so an
    // object whose destructor looks into the store finds it empty rather than dangling.
    void clear() override {
        Map held;
        held.swap(this->m_map);
        for (auto& entry : held) {
            delete entry.second;
        }
    }

    virtual bool exists(const std::string& name) const { return get(name) != nullptr; }

    // The object stored under name, or null.
    virtual T* get(const std::string& name) const { return this->find(name); }

    // Stores obj under name and returns it. A name that is taken keeps its object, which is
    // returned instead (obj stays with the caller); a null obj is not stored.
    T* add(const std::string& name, T* obj) override {
        if (T* existing = get(name)) {
            return existing;
        }
        if (obj == nullptr) {
            return nullptr;
        }
        return Base::add(name, obj);
    }

    // Removes and deletes the object stored under name; false when there was none.
    virtual bool destroy(const std::string& name) {
        T* obj = this->remove(name);
        delete obj;
        return obj != nullptr;
    }

    // A new iterator over the (name, object) pairs, at the first entry.
    virtual std::unique_ptr<PairIterator> getPairIterator() const {
        return std::make_unique<NamePtrStoreIterator<T>>(*this);
    }

    const std::string& getName() const { return m_storeName; }

private:
    std::string m_storeName;
};

} // namespace Util
