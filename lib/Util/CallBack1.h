#pragma once

#include "Util/Fatal.h"

namespace Util {

// A member function of one T object, taking one argument. The object is not owned: it must
// outlive the callback.
template <typename T, typename R, typename A>
class CallBack1 {
public:
    using Function = R (T::*)(A);

    // A callback without an object or function could only crash when called, so it stops
    // here, where the mistake is made.
    CallBack1(T* object, Function function) : m_object(object), m_function(function) {
        if (m_object == nullptr || m_function == nullptr) {
            FATAL_ABORT("CallBack1 needs an object and a member function");
        }
    }

    R operator()(A arg) const { return (m_object->*m_function)(arg); }
    R call(A arg) const { return (m_object->*m_function)(arg); }

    T* getObject() const { return m_object; }
    Function getFunction() const { return m_function; }

private:
    T* m_object;
    Function m_function;
};

} // namespace Util
