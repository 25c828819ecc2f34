#pragma once

#include "Menu/CallBackInfo.h"
#include "Menu/MenuItemChoice.h"
#include "Menu/MenuItemMultiChoice.h"
#include "Menu/MenuPage.h"
#include "Util/Fatal.h"

#include <string>
#include <utility>
#include <vector>

namespace Menu {

// Adds items that all report to the same callback to one page. Neither the object nor the
// page is owned.
template <typename T>
class MenuItemHelper {
public:
    MenuItemHelper(T* object, typename MenuCallBack<T>::Function function, MenuPage* page)
        : m_callBack(object, function), m_page(page) {
        if (m_page == nullptr) {
            FATAL_ABORT("MenuItemHelper needs a page");
        }
    }

    void addItem(std::string itemText, int itemId) {
        m_page->addItem(new MenuItemChoice<T>(std::move(itemText), itemId, m_callBack));
    }

    void addItem(std::string itemText, int itemId, std::vector<std::string> options,
                 int selectedIndex) {
        m_page->addItem(new MenuItemMultiChoice<T>(std::move(itemText), itemId, m_callBack,
                                                   std::move(options), selectedIndex));
    }

private:
    MenuCallBack<T> m_callBack;
    MenuPage* m_page;
};

} // namespace Menu
