#include "EVT/EVT.h"
#include "Menu/Menu.h"
#include "MenuTestSupport.h"
#include "Util/ConversionError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using MenuTest::Calls;
using MenuTest::Recorder;

void raise(int type) {
    EVT::EventBus::instance().raiseEvent(type, false);
}

void raise(int type, const std::string& text) {
    EVT::EventWithString event(type, text);
    EVT::EventBus::instance().raiseEvent(&event, false);
}

void raiseKey(char key, bool pressed) {
    EVT::Event_Key event(EVT::ET_KEY, key, pressed, 0);
    EVT::EventBus::instance().raiseEvent(&event, false);
}

// Every event the controller listens to, the item events with a text that is no number.
void raiseEveryMenuEvent() {
    raiseKey('a', true);
    raise(EVT::ET_MENU_EXIT);
    raise(EVT::ET_MENU_NEXT_ITEM);
    raise(EVT::ET_MENU_PREV_ITEM);
    raise(EVT::ET_MENU_NEXT_OPTION, "x");
    raise(EVT::ET_MENU_PREV_OPTION, "x");
    raise(EVT::ET_MENU_SELECT);
    raise(EVT::ET_MENU_SELECT_ITEM, "x");
    raise(EVT::ET_MENU_GOTO_ITEM, "x");
}

// Records the keys it gets, as an item that edits text would use them.
class KeyItem : public Menu::MenuItem {
public:
    explicit KeyItem(std::string& keys) : MenuItem("Name", 5), m_keys(keys) {}
    void prevOption(int, bool) override {}
    void select(int, bool) override {}
    void keypress(int, char key) override { m_keys += key; }

private:
    std::string& m_keys;
};

// The main menu of a game: start, a sound switch and quit, reporting to one object.
std::unique_ptr<Menu::MenuPage> mainPage(Recorder& recorder) {
    Menu::MenuPageBuilder<Recorder> builder(&recorder);
    std::unique_ptr<Menu::MenuPage> page(builder.makePage(&Recorder::choice));
    Menu::MenuItemHelper<Recorder> items(&recorder, &Recorder::choice, page.get());
    items.addItem("Start", 1);
    items.addItem("Sound", 6, {"OFF", "ON"}, 0);
    items.addItem("Quit", 0);
    return page;
}

TEST(MenuController, DrivesItsPageFromMenuEvents) {
    Recorder recorder;
    auto page = mainPage(recorder);
    Menu::MenuController controller;
    EXPECT_TRUE(controller.getUseKeys());
    EXPECT_FALSE(controller.getItemsWrap());
    EXPECT_FALSE(controller.getOptionsWrap());
    controller.setPage(page.get());

    raise(EVT::ET_MENU_GOTO_ITEM, "1");
    EXPECT_EQ(page->getCurItemIndex(), 1);
    EXPECT_TRUE(recorder.calls.empty());

    raise(EVT::ET_MENU_SELECT);
    raise(EVT::ET_MENU_SELECT); // at the last option, options do not wrap
    EXPECT_EQ(recorder.calls, (Calls{{0, 6, 1, "ON"}}));

    controller.setOptionsWrap(true);
    raise(EVT::ET_MENU_NEXT_OPTION, "1");
    raise(EVT::ET_MENU_PREV_OPTION, "9"); // out of range: works on the current item
    EXPECT_EQ(recorder.calls, (Calls{{0, 6, 1, "ON"}, {0, 6, 0, "OFF"}, {0, 6, 1, "ON"}}));
    recorder.calls.clear();

    raise(EVT::ET_MENU_NEXT_ITEM);
    raise(EVT::ET_MENU_NEXT_ITEM); // items do not wrap
    EXPECT_EQ(page->getCurItemIndex(), 2);
    controller.setItemsWrap(true);
    raise(EVT::ET_MENU_NEXT_ITEM);
    EXPECT_EQ(page->getCurItemIndex(), 0);
    raise(EVT::ET_MENU_PREV_ITEM);
    EXPECT_EQ(page->getCurItemIndex(), 2);

    raise(EVT::ET_MENU_SELECT_ITEM, "7"); // a three-item page has no item 7
    raise(EVT::ET_MENU_GOTO_ITEM, "-1");
    EXPECT_EQ(page->getCurItemIndex(), 2);
    EXPECT_TRUE(recorder.calls.empty());

    raise(EVT::ET_MENU_SELECT_ITEM, "0");
    raise(EVT::ET_MENU_EXIT);
    EXPECT_EQ(recorder.calls, (Calls{{0, 1, 0, ""}, {0, -1, -1, ""}}));

    // Given back, the page hears nothing more.
    controller.setPage(nullptr);
    EXPECT_EQ(controller.getPage()->getCurItemIndex(), -1);
    recorder.calls.clear();
    raiseEveryMenuEvent();
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(page->getCurItemIndex(), 0);
}

TEST(MenuController, PassesKeyPressesOnlyWhileKeysAreUsed) {
    std::string keys;
    Menu::MenuPage page(0);
    page.addItem(new KeyItem(keys));
    Menu::MenuController controller;
    controller.setPage(&page);

    raiseKey('a', true);
    raiseKey('b', false); // a release
    raise(EVT::ET_KEY);   // a key event without a key
    controller.setUseKeys(false);
    raiseKey('c', true);
    controller.setUseKeys(true);
    raiseKey('d', true);
    EXPECT_EQ(keys, "ad");
}

// The states switch pages from inside their callbacks, while the bus is still delivering.
TEST(MenuController, ACallBackMaySwitchPagesDuringTheEvent) {
    Recorder recorder;
    auto main = mainPage(recorder);
    Menu::MenuPage options(1);
    Menu::MenuItemHelper<Recorder>(&recorder, &Recorder::choice, &options).addItem("Back", 0);
    Menu::MenuController controller;
    recorder.hook = [&](const Menu::CallBackInfo& info) {
        controller.setPage(info.pageId == 0 ? &options : nullptr);
    };
    controller.setPage(main.get());

    raise(EVT::ET_MENU_SELECT);           // main: Start switches to the options page
    raise(EVT::ET_MENU_SELECT);           // options: Back gives the page back
    raise(EVT::ET_MENU_SELECT_ITEM, "0"); // nobody is listening now
    EXPECT_EQ(recorder.calls, (Calls{{0, 1, 0, ""}, {1, 0, 0, ""}}));
    EXPECT_EQ(controller.getPage()->getItemList().size(), 0u);
}

// A controller without a page is not listening, so even bad item texts pass it by.
TEST(MenuController, WithoutAPageItIgnoresEveryEvent) {
    Menu::MenuController controller;
    EXPECT_NO_THROW(raiseEveryMenuEvent());
    EXPECT_EQ(controller.getPage()->getCurItemIndex(), -1);
    EXPECT_EQ(controller.getPage()->getCurItemItr(), controller.getPage()->getItemList().end());
}

TEST(MenuController, AnItemTextWithoutANumberIsAConversionError) {
    Recorder recorder;
    auto page = mainPage(recorder);
    Menu::MenuController controller;
    controller.setPage(page.get());

    struct Case {
        int type;
        const char* text; // null: a plain event without a text
        const char* message;
    };
    const Case cases[] = {
        {EVT::ET_MENU_NEXT_OPTION, "abc", "Cant convert String to Num:abc"},
        {EVT::ET_MENU_PREV_OPTION, "", "Cant convert String to Num:"},
        {EVT::ET_MENU_SELECT_ITEM, "x1", "Cant convert String to Num:x1"},
        {EVT::ET_MENU_GOTO_ITEM, "99999999999", "Cant convert String to Num:99999999999"},
        {EVT::ET_MENU_GOTO_ITEM, nullptr, "Cant convert String to Num:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        try {
            if (c.text) {
                raise(c.type, c.text);
            } else {
                raise(c.type);
            }
            ADD_FAILURE() << "no error for " << (c.text ? c.text : "(no text)");
        } catch (const Util::ConversionError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(page->getCurItemIndex(), 0);

    // A number followed by other text is read up to the number.
    raise(EVT::ET_MENU_GOTO_ITEM, " 2 items");
    EXPECT_EQ(page->getCurItemIndex(), 2);
}

TEST(MenuController, ADeletedControllerHearsNothing) {
    Recorder recorder;
    auto page = mainPage(recorder);
    {
        Menu::MenuController controller;
        controller.setPage(page.get());
    }
    raise(EVT::ET_MENU_SELECT);
    EXPECT_TRUE(recorder.calls.empty());
}

} // namespace
