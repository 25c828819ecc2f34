#pragma once

#include "Menu/CallBackInfo.h"
#include "Menu/MenuPage.h"

namespace Menu {

// A page that reports being left, as item -1 with option -1.
template <typename T>
class MenuPageWithExitCallBack : public MenuPage {
public:
    MenuPageWithExitCallBack(int pageId, MenuCallBack<T> callBack)
        : MenuPage(pageId), m_callBack(callBack) {}

    void menuExit() override { m_callBack(CallBackInfo{getPageId(), -1, -1, {}}); }

private:
    MenuCallBack<T> m_callBack;
};

} // namespace Menu
