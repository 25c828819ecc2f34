#pragma once

#include "Menu/CallBackInfo.h"
#include "Menu/MenuItem.h"

#include <string>
#include <utility>

namespace Menu {

// A plain item: selecting it reports its id, nothing else does anything.
template <typename T>
class MenuItemChoice : public MenuItem {
public:
    MenuItemChoice(std::string itemText, int itemId, MenuCallBack<T> callBack)
        : MenuItem(std::move(itemText), itemId), m_callBack(callBack) {}

    void prevOption(int, bool) override {}
    void select(int pageId, bool) override { m_callBack(CallBackInfo{pageId, getId(), 0, {}}); }
    void keypress(int, char) override {}

private:
    MenuCallBack<T> m_callBack;
};

} // namespace Menu
