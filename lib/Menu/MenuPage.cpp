/*
 * Keeps the page's items in a vector of owning pointers and tracks the current one by index, which
 * is -1 only while the page is empty. Navigation moves that index, and the option, select and
 * keypress calls are passed on to the current item together with the page id. The first added item
 * becomes current, and indices from callers are checked by isValidIndex, so the index never leaves
 * the list.
 */
#include "Menu/MenuPage.h"

#include "Menu/MenuItem.h"

namespace Menu {

MenuPage::MenuPage(int pageId) : m_pageId(pageId) {}

MenuPage::~MenuPage() = default;

void MenuPage::addItem(MenuItem* item) {
    if (item == nullptr) {
        return;
    }
    // emplace_back wraps the raw pointer in a unique_ptr, so the item is deleted together with the
    // page.
    m_items.emplace_back(item);
    if (m_curItem < 0) {
        m_curItem = 0;
    }
}

int MenuPage::getPageId() const {
    return m_pageId;
}

MenuPage::ItemList::const_iterator MenuPage::getCurItemItr() const {
    return m_curItem < 0 ? m_items.end() : m_items.begin() + m_curItem;
}

const MenuPage::ItemList& MenuPage::getItemList() const {
    return m_items;
}

void MenuPage::menuExit() {}

void MenuPage::nextItem(bool wrap) {
    if (m_items.empty()) {
        return;
    }
    int index = m_curItem + 1;
    // Without wrap the index stops at the end, so with three items index 2 stays 2; with wrap it
    // goes back to 0.
    if (index > lastIndex()) {
        index = wrap ? 0 : lastIndex();
    }
    m_curItem = index;
}

void MenuPage::prevItem(bool wrap) {
    if (m_items.empty()) {
        return;
    }
    int index = m_curItem - 1;
    if (index < 0) {
        index = wrap ? lastIndex() : 0;
    }
    m_curItem = index;
}

void MenuPage::nextOption(bool wrap) {
    select(wrap);
}

void MenuPage::prevOption(bool wrap) {
    // The index is -1 only while the page is empty, so this test also guards the vector access.
    if (m_curItem >= 0) {
        m_items[m_curItem]->prevOption(m_pageId, wrap);
    }
}

void MenuPage::select(bool wrap) {
    if (m_curItem >= 0) {
        m_items[m_curItem]->select(m_pageId, wrap);
    }
}

void MenuPage::selectItem(int index, bool wrap) {
    if (isValidIndex(index)) {
        m_curItem = index;
        select(wrap);
    }
}

void MenuPage::gotoItem(int index) {
    if (isValidIndex(index)) {
        m_curItem = index;
    }
}

void MenuPage::keypress(char key) {
    if (m_curItem >= 0) {
        m_items[m_curItem]->keypress(m_pageId, key);
    }
}

int MenuPage::getCurItemIndex() const {
    return m_curItem;
}

bool MenuPage::isValidIndex(int index) const {
    return index >= 0 && index <= lastIndex();
}

int MenuPage::lastIndex() const {
    return static_cast<int>(m_items.size()) - 1;
}

} // namespace Menu
