#pragma once

#include "Util/NonCopyable.h"

namespace Util {

// Base of a class T that exists once. T makes Singleton<T> a friend so that its own
// constructor can stay private.
template <typename T>
class Singleton : public NonCopyable<T> {
public:
    // Built on the first call, destroyed at program exit.
    static T& instance() {
        static T l_instance;
        return l_instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace Util
