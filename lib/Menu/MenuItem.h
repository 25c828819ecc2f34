#pragma once

#include <string>

namespace Menu {

// One line of a menu page: a text, an id reported to the callback, and what happens when it
// is selected, stepped back or gets a key.
class MenuItem {
public:
    MenuItem(std::string itemText, int itemId);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;
    virtual ~MenuItem();

    virtual int getId() const;
    virtual const std::string& getItemText() const;
    // The text shown beside the item; plain items have none.
    virtual std::string getOptionText() const;
    virtual void prevOption(int pageId, bool wrap) = 0;
    virtual void select(int pageId, bool wrap) = 0;
    virtual void keypress(int pageId, char key) = 0;

private:
    std::string m_itemText;
    int m_itemId;
};

} // namespace Menu
