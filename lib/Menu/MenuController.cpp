/*
 * Routes menu and key events from the global EventBus to the current MenuPage. setPage registers
 * the controller for the nine event types when it first gets a real page and removes it when the
 * page is dropped, so a controller without a page hears none of them. Meanwhile s_EmptyPage stands
 * in, so m_page is never null. handleEvent turns each event into a page call and passes along the
 * wrap flags set through the setters.
 */
#include "Menu/MenuController.h"

#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/EventWithString.h"
#include "EVT/Event_Key.h"
#include "Menu/MenuPage.h"
#include "Util/StrToNum.h"

#include <string>

namespace Menu {

namespace {

// setPage adds and removes these types together, and handleEvent has a case for each of them.
constexpr int MENU_EVENT_TYPES[] = {EVT::ET_KEY,
                                    EVT::ET_MENU_EXIT,
                                    EVT::ET_MENU_NEXT_ITEM,
                                    EVT::ET_MENU_PREV_ITEM,
                                    EVT::ET_MENU_NEXT_OPTION,
                                    EVT::ET_MENU_PREV_OPTION,
                                    EVT::ET_MENU_SELECT,
                                    EVT::ET_MENU_SELECT_ITEM,
                                    EVT::ET_MENU_GOTO_ITEM};

// The item index an event names. An event without text reads as empty text, which is no
// number either.
int itemIndex(const EVT::I_Event* event) {
    const auto* withString = dynamic_cast<const EVT::EventWithString*>(event);
    return Util::strToNum<int>(withString ? withString->getString() : std::string(), 10);
}

} // namespace

MenuPage MenuController::s_EmptyPage(0);

MenuController::MenuController() : m_page(&s_EmptyPage) {}

// Called whether or not a page is held.
MenuController::~MenuController() {
    EVT::EventBus::instance().removeConsumer(this);
}

void MenuController::setPage(MenuPage* page) {
    EVT::EventBus& bus = EVT::EventBus::instance();
    // Registrations change only between the empty page and a real one: moving from one real page
    // to another keeps them, and dropping a page when none is held does nothing.
    if (page == nullptr || page == &s_EmptyPage) {
        if (m_page != &s_EmptyPage) {
            for (int type : MENU_EVENT_TYPES) {
                bus.removeConsumer(type, this);
            }
            m_page = &s_EmptyPage;
        }
        return;
    }
    if (m_page == &s_EmptyPage) {
        for (int type : MENU_EVENT_TYPES) {
            bus.addConsumer(type, this);
        }
    }
    m_page = page;
}

MenuPage* MenuController::getPage() const {
    return m_page;
}

void MenuController::handleEvent(EVT::I_Event* event) {
    switch (event->type) {
    case EVT::ET_KEY: {
        const auto* key = dynamic_cast<const EVT::Event_Key*>(event);
        // Only presses reach the page; releases are ignored, and so are ET_KEY events that are not
        // Event_Key.
        if (m_useKeys && key && key->pressed) {
            m_page->keypress(key->key);
        }
        break;
    }
    case EVT::ET_MENU_EXIT:
        m_page->menuExit();
        break;
    case EVT::ET_MENU_NEXT_ITEM:
        m_page->nextItem(m_itemsWrap);
        break;
    case EVT::ET_MENU_PREV_ITEM:
        m_page->prevItem(m_itemsWrap);
        break;
    case EVT::ET_MENU_NEXT_OPTION:
        // The event names an item, which is made current first so that the option change applies
        // to it.
        m_page->gotoItem(itemIndex(event));
        m_page->nextOption(m_optionsWrap);
        break;
    case EVT::ET_MENU_PREV_OPTION:
        m_page->gotoItem(itemIndex(event));
        m_page->prevOption(m_optionsWrap);
        break;
    case EVT::ET_MENU_SELECT:
        m_page->select(m_optionsWrap);
        break;
    case EVT::ET_MENU_SELECT_ITEM:
        m_page->selectItem(itemIndex(event), m_optionsWrap);
        break;
    case EVT::ET_MENU_GOTO_ITEM:
        m_page->gotoItem(itemIndex(event));
        break;
    default:
        break;
    }
}

void MenuController::setUseKeys(bool useKeys) {
    m_useKeys = useKeys;
}

void MenuController::setItemsWrap(bool itemsWrap) {
    m_itemsWrap = itemsWrap;
}

void MenuController::setOptionsWrap(bool optionsWrap) {
    m_optionsWrap = optionsWrap;
}

bool MenuController::getUseKeys() const {
    return m_useKeys;
}

bool MenuController::getItemsWrap() const {
    return m_itemsWrap;
}

bool MenuController::getOptionsWrap() const {
    return m_optionsWrap;
}

} // namespace Menu
