#pragma once

#include "Util/NamePtrStore.h"
#include "Util/NamePtrStoreIterator.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Util {

// The objects of one kind by name, owned by the store (a NamePtrStore named after the store),
// and the maker they are made with (not owned). What every such store offers is public; a
// store publishes what else it needs from the protected part under its own names.
//
// Iterator is what getIterator() hands out: a NamePtrStoreIterator<T> (or a class derived from
// it), or an interface the store's own iterator implements.
template <typename T, typename Maker, typename Iterator = NamePtrStoreIterator<T>>
class ObjectStore {
public:
    using Impl = NamePtrStore<T>;

    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;
    virtual ~ObjectStore() = default;

    virtual bool exists(const std::string& name) const { return m_impl.exists(name); }
    // Stores obj and returns it. A name that is taken keeps its object, which is returned
    // instead; obj then stays with the caller.
    virtual T* add(const std::string& name, T* obj) { return m_impl.add(name, obj); }
    // Deletes every stored object.
    virtual void clear() { m_impl.clear(); }
    // Walks the (name, object) pairs in name order.
    virtual std::unique_ptr<Iterator> getIterator() const {
        using Walker =
            std::conditional_t<std::is_abstract_v<Iterator>, NamePtrStoreIterator<T>, Iterator>;
        return std::make_unique<Walker>(m_impl);
    }

protected:
    ObjectStore(std::string storeName, Maker* maker)
        : m_impl(std::move(storeName)), m_maker(maker) {}

    // The stored object; with create, one made from its name alone when there is none (null
    // when that fails or there is no maker). What could not be made is asked for again next
    // time.
    virtual T* get(const std::string& name, bool create) {
        if (!create) {
            return find(name);
        }
        return findOrMake(name, [this, &name](Maker& maker) { return makeNamed(maker, name); });
    }

    // Deletes the object; false when there was none.
    virtual bool destroy(const std::string& name) { return m_impl.destroy(name); }

    // What get() asks for. A maker that makes an object from its name alone is asked that;
    // stores whose maker wants more say what.
    virtual T* makeNamed(Maker& maker, const std::string& name) {
        if constexpr (requires { maker.create(name); }) {
            return maker.create(name);
        } else {
            return nullptr;
        }
    }

    // The stored object, or null.
    T* find(const std::string& name) const { return m_impl.get(name); }

    // Stores what make(maker) returns and returns it; null when there is no maker or nothing
    // was made.
    template <typename Make>
    T* addMade(const std::string& name, Make make) {
        return m_maker ? m_impl.add(name, make(*m_maker)) : nullptr;
    }

    // The stored object, or else the one make(maker) returns, stored.
    template <typename Make>
    T* findOrMake(const std::string& name, Make make) {
        if (T* stored = find(name)) {
            return stored;
        }
        return addMade(name, make);
    }

    Maker* getMaker() const { return m_maker; }
    void setMaker(Maker* maker) { m_maker = maker; }

private:
    Impl m_impl;
    Maker* m_maker;
};

} // namespace Util
