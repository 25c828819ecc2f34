#pragma once

#include "Util/CallBack1.h"

#include <string>

namespace Menu {

// What a menu reports to its owner. A page exit has item id -1 and option index -1; a plain
// choice has option index 0; both have an empty option text.
struct CallBackInfo {
    int pageId = 0;
    int itemId = 0;
    int optionIndex = 0;
    std::string optionText;

    bool operator==(const CallBackInfo&) const = default;
};

// The member function of T that receives a menu's reports.
template <typename T>
using MenuCallBack = Util::CallBack1<T, void, const CallBackInfo&>;

} // namespace Menu
