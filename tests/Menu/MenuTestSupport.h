#pragma once

#include "Menu/CallBackInfo.h"

#include <functional>
#include <ostream>
#include <vector>

namespace Menu {

// Lets GoogleTest show the records it compares.
inline void PrintTo(const CallBackInfo& info, std::ostream* out) {
    *out << "{page " << info.pageId << ", item " << info.itemId << ", option " << info.optionIndex
         << " \"" << info.optionText << "\"}";
}

} // namespace Menu

namespace MenuTest {

using Calls = std::vector<Menu::CallBackInfo>;

// The object a menu reports to, as a logic state would be; keeps every record in order and
// runs an optional hook.
class Recorder {
public:
    void choice(const Menu::CallBackInfo& info) {
        calls.push_back(info);
        if (hook) {
            hook(info);
        }
    }

    Calls calls;
    std::function<void(const Menu::CallBackInfo&)> hook;
};

} // namespace MenuTest
