/*
 * A base menu item holding its text and id; a plain item has no option text, so getOptionText
 * gives an empty string.
 */
#include "Menu/MenuItem.h"

#include <utility>

namespace Menu {

MenuItem::MenuItem(std::string itemText, int itemId)
    : m_itemText(std::move(itemText)), m_itemId(itemId) {}

MenuItem::~MenuItem() = default;

int MenuItem::getId() const {
    return m_itemId;
}

const std::string& MenuItem::getItemText() const {
    return m_itemText;
}

std::string MenuItem::getOptionText() const {
    return std::string();
}

} // namespace Menu
