#pragma once

namespace Util {

// Gives each object an id that no other object gets in this run, copies included.
template <typename ID>
class UniqueID {
public:
    UniqueID() : m_id(nextID()) {}
    UniqueID(const UniqueID&) : m_id(nextID()) {}
    // An object keeps its own id when assigned to.
    UniqueID& operator=(const UniqueID&) { return *this; }
    virtual ~UniqueID() = default;

    ID getID() const { return m_id; }

    // One more than the id handed out before; the first is 1.
    static ID nextID() {
        static ID l_prevID = 0;
        return ++l_prevID;
    }

private:
    ID m_id;
};

} // namespace Util
