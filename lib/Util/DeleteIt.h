#pragma once

namespace Util {

template <typename P>
struct DeleteIt;

// Deletes the pointer it is given, for emptying containers of owned pointers:
// std::for_each(v.begin(), v.end(), DeleteIt<Foo*>());
template <typename T>
struct DeleteIt<T*> {
    void operator()(T* p) const { delete p; }
};

} // namespace Util
