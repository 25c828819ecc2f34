#pragma once

#include "Menu/CallBackInfo.h"
#include "Menu/MenuItem.h"

#include <string>
#include <utility>
#include <vector>

namespace Menu {

// An item that steps through a list of option texts and reports every change of the
// selected option.
template <typename T>
class MenuItemMultiChoice : public MenuItem {
public:
    using OptionList = std::vector<std::string>;

    // A selected index outside the options is pulled to the nearest option, so the option
    // text can always be looked up.
    MenuItemMultiChoice(std::string itemText, int itemId, MenuCallBack<T> callBack,
                        OptionList options, int selectedIndex)
        : MenuItem(std::move(itemText), itemId), m_callBack(callBack),
          m_options(std::move(options)), m_selected(clampIndex(selectedIndex)) {}

    std::string getOptionText() const override {
        return m_options.empty() ? std::string() : m_options[m_selected];
    }

    void prevOption(int pageId, bool wrap) override {
        if (m_options.empty()) {
            return;
        }
        int index = m_selected - 1;
        if (index < 0) {
            index = wrap ? lastIndex() : 0;
        }
        changeTo(pageId, index);
    }

    // Selecting steps forward.
    void select(int pageId, bool wrap) override {
        if (m_options.empty()) {
            return;
        }
        int index = m_selected + 1;
        if (index > lastIndex()) {
            index = wrap ? 0 : lastIndex();
        }
        changeTo(pageId, index);
    }

    void keypress(int, char) override {}

    virtual void doCallBack(int pageId) {
        m_callBack(CallBackInfo{pageId, getId(), m_selected, getOptionText()});
    }

    int getSelectedIndex() const { return m_selected; }
    // Shows another option without reporting it: for a setting that changed elsewhere.
    void setSelectedIndex(int index) { m_selected = clampIndex(index); }
    const OptionList& getOptionList() const { return m_options; }
    // Other options to step through, showing the given one, without reporting it.
    void setOptions(OptionList options, int selectedIndex) {
        m_options = std::move(options);
        m_selected = clampIndex(selectedIndex);
    }

private:
    int lastIndex() const { return static_cast<int>(m_options.size()) - 1; }

    int clampIndex(int index) const {
        if (index < 0 || m_options.empty()) {
            return 0;
        }
        return index > lastIndex() ? lastIndex() : index;
    }

    void changeTo(int pageId, int index) {
        if (index == m_selected) {
            return;
        }
        m_selected = index;
        doCallBack(pageId);
    }

    MenuCallBack<T> m_callBack;
    OptionList m_options;
    int m_selected;
};

} // namespace Menu
