#pragma once

#include <memory>
#include <vector>

namespace Menu {

class MenuItem;

// A page of items in display order with one current item. The page owns its items.
class MenuPage {
public:
    using ItemList = std::vector<std::unique_ptr<MenuItem>>;

    explicit MenuPage(int pageId);
    MenuPage(const MenuPage&) = delete;
    MenuPage& operator=(const MenuPage&) = delete;
    virtual ~MenuPage();

    // Takes the item and appends it; the first item becomes current. Null is ignored.
    virtual void addItem(MenuItem* item);
    virtual int getPageId() const;
    // The current item, or the end of the list while the page is empty.
    virtual ItemList::const_iterator getCurItemItr() const;
    virtual const ItemList& getItemList() const;
    // Leaving the page; a plain page does not care.
    virtual void menuExit();
    virtual void nextItem(bool wrap);
    virtual void prevItem(bool wrap);
    // Stepping an option forward is selecting the item.
    virtual void nextOption(bool wrap);
    virtual void prevOption(bool wrap);
    virtual void select(bool wrap);
    // Makes a valid index current and selects it; any other index is ignored.
    virtual void selectItem(int index, bool wrap);
    // Makes a valid index current; any other index is ignored.
    virtual void gotoItem(int index);
    virtual void keypress(char key);

    // -1 while the page is empty.
    int getCurItemIndex() const;

private:
    bool isValidIndex(int index) const;
    int lastIndex() const;

    int m_pageId;
    ItemList m_items;
    int m_curItem = -1;
};

} // namespace Menu
