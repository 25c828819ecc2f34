#pragma once

#include <map>

namespace Util {

// Two maps kept side by side, A to B and B to A. add(a, b) sets the entry of a in the
// forward map and the entry of b in the backward one; other entries stay, so a second name
// added for the same value still maps to it, while the value maps to the newest name.
template <typename A, typename B>
class TwoWayMapping {
public:
    using Forward = std::map<A, B>;
    using Backward = std::map<B, A>;

    void add(const A& a, const B& b) {
        m_forward.insert_or_assign(a, b);
        m_backward.insert_or_assign(b, a);
    }

    // What a maps to, or null.
    const B* findB(const A& a) const {
        auto it = m_forward.find(a);
        return it == m_forward.end() ? nullptr : &it->second;
    }

    // What b maps to, or null.
    const A* findA(const B& b) const {
        auto it = m_backward.find(b);
        return it == m_backward.end() ? nullptr : &it->second;
    }

    const Forward& forward() const { return m_forward; }
    const Backward& backward() const { return m_backward; }

    void clear() {
        m_forward.clear();
        m_backward.clear();
    }

private:
    Forward m_forward;
    Backward m_backward;
};

} // namespace Util
