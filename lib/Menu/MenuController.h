#pragma once

#include "EVT/I_EventConsumer.h"

namespace Menu {

class MenuPage;

// Drives the current page from the "MENU_*" events and, when enabled, key presses. It listens
// only while it holds a page. Pages are not owned.
class MenuController : public EVT::I_EventConsumer {
public:
    MenuController();
    MenuController(const MenuController&) = delete;
    MenuController& operator=(const MenuController&) = delete;
    ~MenuController() override;

    // A page replaces the current one; null gives the page back and stops listening.
    virtual void setPage(MenuPage* page);
    // The shared empty page while no page is held.
    virtual MenuPage* getPage() const;

    // The item events carry the item index as text; text that does not start with a number
    // throws Util::ConversionError.
    void handleEvent(EVT::I_Event* event) override;

    virtual void setUseKeys(bool useKeys);
    virtual void setItemsWrap(bool itemsWrap);
    virtual void setOptionsWrap(bool optionsWrap);
    virtual bool getUseKeys() const;
    virtual bool getItemsWrap() const;
    virtual bool getOptionsWrap() const;

private:
    static MenuPage s_EmptyPage;

    MenuPage* m_page;
    bool m_useKeys = true;
    bool m_itemsWrap = false;
    bool m_optionsWrap = false;
};

} // namespace Menu
