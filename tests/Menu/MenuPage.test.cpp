/*
 * Tests MenuPage on a page built by threeItemPage. Moving with nextItem and prevItem stops at the
 * ends or wraps, and selectItem makes an item current and reports it. Out-of-range indices and an
 * empty page are ignored, a builder-made page reports its exit, and the callback and helper
 * constructors abort without their objects. Moving alone never reaches the recorder; only
 * selecting and exiting do.
 */
#include "Menu/Menu.h"
#include "MenuTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

using MenuTest::Calls;
using MenuTest::Recorder;

// A page with id 4 and three plain items with ids 10, 11, 12.
std::unique_ptr<Menu::MenuPage> threeItemPage(Recorder& recorder) {
    auto page = std::make_unique<Menu::MenuPage>(4);
    // The helper adds each item to the given page with a callback to recorder.choice, so every
    // item reports to the same recorder.
    Menu::MenuItemHelper<Recorder> items(&recorder, &Recorder::choice, page.get());
    items.addItem("Start", 10);
    items.addItem("Options", 11);
    items.addItem("Quit", 12);
    return page;
}

TEST(MenuPage, StepsBetweenItemsStoppingOrWrappingAtTheEnds) {
    struct Case {
        int start;
        bool next;
        bool wrap;
        int expected;
    };
    const Case cases[] = {
        {2, true, true, 0},  {2, true, false, 2},  {1, true, false, 2},
        {0, false, true, 2}, {0, false, false, 0}, {1, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << c.start << (c.next ? " next" : " prev")
                                          << (c.wrap ? " wrap" : ""));
        Recorder recorder;
        auto page = threeItemPage(recorder);
        // gotoItem sets the starting item without reporting, as the empty call list checked below
        // shows.
        page->gotoItem(c.start);
        if (c.next) {
            page->nextItem(c.wrap);
        } else {
            page->prevItem(c.wrap);
        }
        EXPECT_EQ(page->getCurItemIndex(), c.expected);
        // The iterator and the index must agree, both naming the expected item.
        EXPECT_EQ(page->getCurItemItr(), page->getItemList().begin() + c.expected);
        EXPECT_TRUE(recorder.calls.empty());
    }
}

TEST(MenuPage, SelectingAValidItemMakesItCurrentAndReportsIt) {
    Recorder recorder;
    auto page = threeItemPage(recorder);
    EXPECT_EQ(page->getCurItemIndex(), 0); // the first item added became current

    page->selectItem(2, false);
    EXPECT_EQ(page->getCurItemIndex(), 2);
    // The record holds page id 4, the id 12 of "Quit", option index 0 and empty text, since a
    // plain item has no options.
    EXPECT_EQ(recorder.calls, (Calls{{4, 12, 0, ""}}));
    EXPECT_EQ((*page->getCurItemItr())->getItemText(), "Quit");
    EXPECT_EQ((*page->getCurItemItr())->getOptionText(), "");
}

TEST(MenuPage, InvalidIndicesAreIgnored) {
    // -1 and 3 lie just outside the valid range 0..2; the int extremes lie far outside it.
    for (int index : {-1, 3, 7, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        Recorder recorder;
        auto page = threeItemPage(recorder);
        page->gotoItem(1);
        page->gotoItem(index);
        page->selectItem(index, true);
        EXPECT_EQ(page->getCurItemIndex(), 1);
        EXPECT_TRUE(recorder.calls.empty());
    }
}

TEST(MenuPage, AnEmptyPageIgnoresEverything) {
    Menu::MenuPage page(0);
    page.nextItem(true);
    page.prevItem(false);
    page.nextOption(true);
    page.prevOption(true);
    page.select(true);
    page.selectItem(0, true);
    page.gotoItem(0);
    page.keypress('x');
    page.menuExit();
    page.addItem(nullptr);
    // An empty page has no current item: index -1 and an iterator equal to end(). Adding a null
    // item leaves the list empty.
    EXPECT_EQ(page.getCurItemIndex(), -1);
    EXPECT_EQ(page.getCurItemItr(), page.getItemList().end());
    EXPECT_TRUE(page.getItemList().empty());
}

TEST(MenuPage, BuiltPagesReportTheirExit) {
    Recorder recorder;
    Menu::MenuPageBuilder<Recorder> builder(&recorder);
    std::unique_ptr<Menu::MenuPage> page(builder.makePage(&Recorder::choice));
    EXPECT_EQ(page->getPageId(), 0);
    page->menuExit();
    // The exit record uses -1 for both item and option, with the builder's page id 0.
    EXPECT_EQ(recorder.calls, (Calls{{0, -1, -1, ""}}));
}

TEST(MenuPageDeathTest, CallBacksAndHelpersNeedTheirObjects) {
    Recorder recorder;
    Menu::MenuPage page(0);
    // EXPECT_DEATH runs each statement in a child process and matches its stderr against the
    // message.
    EXPECT_DEATH(Menu::MenuCallBack<Recorder>(nullptr, &Recorder::choice),
                 "ABORT: CallBack1 needs an object and a member function");
    EXPECT_DEATH(Menu::MenuCallBack<Recorder>(&recorder, nullptr),
                 "ABORT: CallBack1 needs an object and a member function");
    EXPECT_DEATH(Menu::MenuItemHelper<Recorder>(&recorder, &Recorder::choice, nullptr),
                 "ABORT: MenuItemHelper needs a page");
}

} // namespace
