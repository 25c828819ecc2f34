#pragma once

#include "Menu/CallBackInfo.h"
#include "Menu/MenuPageWithExitCallBack.h"

namespace Menu {

// Makes pages whose exit reports go to a member function of one object (not owned).
template <typename T>
class MenuPageBuilder {
public:
    explicit MenuPageBuilder(T* object) : m_object(object) {}

    // A new page with id 0; the caller owns it.
    MenuPageWithExitCallBack<T>* makePage(typename MenuCallBack<T>::Function function) const {
        return new MenuPageWithExitCallBack<T>(0, MenuCallBack<T>(m_object, function));
    }

private:
    T* m_object;
};

} // namespace Menu
