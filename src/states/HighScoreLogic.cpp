/*
 * Shows the high-score table and, after a game that made it in, first lets the player name that
 * row. onEnter takes the recorded row from the settings, builds two fonts, a text view for the
 * table and a menu with a name page and a table page, and while naming listens for key and
 * character events. Typed characters and the letter menu both go through type; confirming stores
 * the name and switches to the table, whose Back sets the state that onUpdate returns after
 * tearing down. m_keyEcho keeps one key press from also acting as a menu choice.
 */
#include "states/HighScoreLogic.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Char.h"
#include "EVT/Event_Key.h"
#include "Font/I_Font.h"
#include "Game/GameManager.h"
#include "Game/ViewManager.h"
#include "GameHelper/AutoScaledFont.h"
#include "GameHelper/MenuLogicHelper.h"
#include "GameHelper/TextView.h"
#include "MatSys/I_Color.h"
#include "Menu/MenuItem.h"
#include "Menu/MenuItemHelper.h"
#include "Menu/MenuItemMultiChoice.h"
#include "Menu/MenuPage.h"
#include "Menu/MenuPageBuilder.h"
#include "ModelSys/ModelSystemFacade.h"
#include "Util/StringUtils.h"
#include "Util/Utf8.h"
#include "profile/HighScores.h"
#include "profile/Settings.h"
#include "rules/Globals.h"
#include "states/MenuPageSetup.h"

#include <functional>
#include <utility>
#include <vector>

namespace Tarvel {

const std::string HighScoreLogic::STATE_DONE = "DONE";

namespace {

// NAME_DONE is the name item itself; NAME_CONFIRM is the separate item that confirms the name.
enum NameItem { NAME_DONE = 1, NAME_LETTER = 2, NAME_ADD = 3, NAME_RUB_OUT = 4, NAME_CONFIRM = 5 };
enum TableItem { TABLE_BACK = 1 };
// The item id of a page's exit report.
constexpr int PAGE_EXIT = -1;
// The table's columns: place, name, score, level, date.
constexpr std::size_t COLUMNS = 5;

using Letters = Menu::MenuItemMultiChoice<HighScoreLogic>;

// What the font draws, for HighScores::shownName.
std::function<bool(char32_t)> drawnBy(const AFont::I_Font* font) {
    // A null font counts as drawing nothing.
    return [font](char32_t c) { return font != nullptr && font->canDraw(c); };
}

// The name so far as the value of its item, with a cursor after it; selecting it is done.
class NameEntryItem final : public Menu::MenuItem {
public:
    NameEntryItem(std::string label, int id, Menu::MenuCallBack<HighScoreLogic> callBack,
                  const std::string& name, std::string cursor, const AFont::I_Font* font)
        : Menu::MenuItem(std::move(label), id), m_callBack(callBack), m_name(name),
          m_cursor(std::move(cursor)), m_font(font) {}

    std::string getOptionText() const override {
        return HighScores::shownName(m_name, drawnBy(m_font)) + m_cursor;
    }
    void prevOption(int, bool) override {}
    void select(int pageId, bool) override {
        // Selecting reports the item's id with option 0, which nameMenuChoice treats as confirming
        // the name.
        m_callBack(Menu::CallBackInfo{pageId, getId(), 0, {}});
    }
    void keypress(int, char) override {}

private:
    Menu::MenuCallBack<HighScoreLogic> m_callBack;
    // A reference to the owner's name, so the shown value follows every change without rebuilding
    // the page; doExit frees the page.
    const std::string& m_name;
    std::string m_cursor;
    const AFont::I_Font* m_font;
};

} // namespace

HighScoreLogic::HighScoreLogic(Game::GameManager* gameManager, std::string tableCode)
    : m_gameManager(gameManager), m_tableCode(std::move(tableCode)) {}

HighScoreLogic::~HighScoreLogic() {
    // A name being typed when the state is destroyed is kept.
    doExit("");
}

void HighScoreLogic::onEnter(const std::string&, const std::string& exitCode) {
    // Anything left from an earlier entry is torn down before the new one is built.
    doExit("");
    const int recorded = Settings::instance().takeRecordedGame();
    // The recorded game is taken on every entry; entered with the table's own code the row is -1,
    // so nothing is named or highlighted.
    m_row = exitCode == m_tableCode ? -1 : recorded;
    m_naming = m_row >= 0;
    m_name.clear();
    m_letter = 0;
    // m_keyEcho starts at 0, so the first menu choice is acted on.
    m_keyEcho = 0;
    m_nextState.clear();

    Globals& globals = Globals::instance();
    CFG::InfoParser& cfg = CFG::parser();
    m_menuFont = MenuPageSetup::makeFont(m_gameManager);
    m_tableFont = MenuPageSetup::makeFont(m_gameManager);
    m_tableFont->setWidthHeightPers(cfg.getNumber<int>("HIGH_SCORES_FONT_WIDTH_PER"),
                                    cfg.getNumber<int>("HIGH_SCORES_FONT_HEIGHT_PER"));
    // The table colour is null when there is no model system.
    m_tableColor.reset(globals.modelSystem ? globals.modelSystem->getColor() : nullptr);
    m_tableView = std::make_unique<GameHelper::TextView>(m_gameManager->getRenderController(),
                                                         m_tableFont.get(), m_tableColor.get());
    m_gameManager->getViewManager()->add(m_tableView.get());

    m_menuHelper = MenuPageSetup::makeMenu(m_gameManager, m_menuFont.get());

    buildNamePage();
    buildTablePage();
    if (m_naming) {
        // The row indexes the settings' entries; its score goes into the title in place of
        // "[SCORE]".
        const int score = Settings::instance().getHighScores().entries()[m_row].score;
        m_menuHelper->setPage(m_namePage.get(), Util::replaceAll(CFG::get("HIGH_SCORE_ENTRY_TITLE"),
                                                                 "[SCORE]", std::to_string(score)));
        m_tableView->addText(CFG::get("HIGH_SCORE_ENTRY_HINT"),
                             cfg.getNumber<int>("HIGH_SCORE_ENTRY_HINT_XPER"),
                             cfg.getNumber<int>("HIGH_SCORE_ENTRY_HINT_YPER"),
                             cfg.getNumber<unsigned int>("HIGH_SCORE_ENTRY_HINT_COLOR", 16));
        // Keys and characters are heard only while naming; showTable and doExit stop them.
        EVT::EventBus::instance().addConsumer(EVT::ET_KEY, this);
        EVT::EventBus::instance().addConsumer(EVT::ET_CHAR, this);
    } else {
        showTable();
    }
}

void HighScoreLogic::buildNamePage() {
    Menu::MenuPageBuilder<HighScoreLogic> builder(this);
    m_namePage.reset(builder.makePage(&HighScoreLogic::nameMenuChoice));
    m_namePage->addItem(
        new NameEntryItem(CFG::get("HIGH_SCORE_ENTRY_NAME"), NAME_DONE,
                          Menu::MenuCallBack<HighScoreLogic>(this, &HighScoreLogic::nameMenuChoice),
                          m_name, CFG::get("HIGH_SCORE_ENTRY_CURSOR"), m_menuFont.get()));
    // The letters as the font draws them; one the font has no glyph for is left out.
    m_letters.clear();
    for (std::string& letter : Util::utf8Characters(CFG::get("HIGH_SCORE_LETTERS"))) {
        // Each letter is checked by its first code point; if none can be drawn, the list stays
        // empty and NAME_ADD's bounds check guards it.
        if (m_menuFont->canDraw(Util::utf8At(letter, 0).codePoint)) {
            m_letters.push_back(std::move(letter));
        }
    }
    Menu::MenuItemHelper<HighScoreLogic> items(this, &HighScoreLogic::nameMenuChoice,
                                               m_namePage.get());
    // The choice starts at index 0, matching m_letter as reset in onEnter.
    items.addItem(CFG::get("HIGH_SCORE_ENTRY_LETTER"), NAME_LETTER, m_letters, 0);
    items.addItem(CFG::get("HIGH_SCORE_ENTRY_ADD"), NAME_ADD);
    items.addItem(CFG::get("HIGH_SCORE_ENTRY_RUB_OUT"), NAME_RUB_OUT);
    items.addItem(CFG::get("HIGH_SCORE_ENTRY_DONE"), NAME_CONFIRM);
}

void HighScoreLogic::buildTablePage() {
    Menu::MenuPageBuilder<HighScoreLogic> builder(this);
    m_tablePage.reset(builder.makePage(&HighScoreLogic::tableMenuChoice));
    Menu::MenuItemHelper<HighScoreLogic> items(this, &HighScoreLogic::tableMenuChoice,
                                               m_tablePage.get());
    items.addItem(CFG::get("HIGH_SCORES_BACK"), TABLE_BACK);
}

void HighScoreLogic::showTable() {
    // Showing the table ends naming: the flag is cleared and the keyboard listeners removed.
    m_naming = false;
    EVT::EventBus::instance().removeConsumer(EVT::ET_KEY, this);
    EVT::EventBus::instance().removeConsumer(EVT::ET_CHAR, this);
    m_menuHelper->setPage(m_tablePage.get(), CFG::get("HIGH_SCORES_TITLE"));

    const CFG::InfoParser& cfg = CFG::parser();
    std::vector<int> columns;
    cfg.getNumbers<int>("HIGH_SCORES_COLUMNS_XPER", columns);
    std::vector<std::string> headings = MenuPageSetup::readList("HIGH_SCORES_HEADINGS");
    // Missing column positions become 0 and missing headings empty; values past the fifth are
    // dropped.
    columns.resize(COLUMNS, 0);
    headings.resize(COLUMNS);
    const int top = cfg.getNumber<int>("HIGH_SCORES_TOP_YPER");
    const int step = cfg.getNumber<int>("HIGH_SCORES_ROW_YPER");
    // Colours are read in base 16.
    const auto color = cfg.getNumber<unsigned int>("HIGH_SCORES_COLOR", 16);
    const auto newColor = cfg.getNumber<unsigned int>("HIGH_SCORES_NEW_COLOR", 16);
    const auto headColor = cfg.getNumber<unsigned int>("HIGH_SCORES_HEADINGS_COLOR", 16);

    m_tableView->clearText();
    for (std::size_t c = 0; c < COLUMNS; ++c) {
        m_tableView->addText(headings[c], columns[c], top, headColor);
    }
    const std::vector<HighScores::Entry>& table = Settings::instance().getHighScores().entries();
    if (table.empty()) {
        // An empty table shows its text in the name column, on the first row's line.
        m_tableView->addText(CFG::get("HIGH_SCORES_EMPTY_TEXT"), columns[1], top + step, color);
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        const HighScores::Entry& entry = table[i];
        // A level of 0 or less is shown as "-"; the name shows only what the table font can draw.
        const std::string cells[COLUMNS] = {
            std::to_string(i + 1) + ".",
            HighScores::shownName(entry.name, drawnBy(m_tableFont.get())),
            std::to_string(entry.score), entry.level > 0 ? std::to_string(entry.level) : "-",
            entry.date};
        // Rows step down from the headings: with top 20 and step 6, the headings sit at 20, place
        // 1 at 26, place 2 at 32.
        const int y = top + static_cast<int>(i + 1) * step;
        for (std::size_t c = 0; c < COLUMNS; ++c) {
            // The row just named takes the new colour; with m_row -1 none does.
            m_tableView->addText(cells[c], columns[c], y,
                                 static_cast<int>(i) == m_row ? newColor : color);
        }
    }
}

std::string HighScoreLogic::onUpdate(long) {
    if (m_keyEcho > 0) {
        // Counts down once per pass, so a key press blocks menu choices for two passes.
        --m_keyEcho;
    }
    if (m_nextState.empty()) {
        return "";
    }
    const std::string next = m_nextState;
    // Torn down before the result is returned.
    doExit(next);
    return next;
}

void HighScoreLogic::doExit(const std::string&) {
    EVT::EventBus::instance().removeConsumer(this);
    // Leaving while the game is named (the window was closed) keeps the name as typed so far.
    if (m_naming) {
        // Cleared before keepName, so the name is stored once.
        m_naming = false;
        keepName();
    }
    if (m_tableView) {
        m_gameManager->getViewManager()->remove(m_tableView.get());
        m_tableView.reset();
    }
    // The helper's view draws with the font and shows a page, so it goes first.
    m_menuHelper.reset();
    m_menuFont.reset();
    m_tableFont.reset();
    m_tableColor.reset();
    // The pages go after the helper that shows them.
    m_namePage.reset();
    m_tablePage.reset();
}

void HighScoreLogic::handleEvent(EVT::I_Event* event) {
    if (!m_naming) {
        return;
    }
    // Text comes as characters, so that shift, dead keys and the keyboard's layout count; a
    // key that types one gives its "KEY" events too, which only the keys that type nothing use.
    if (const auto* typed = dynamic_cast<const EVT::Event_Char*>(event)) {
        type(typed->codePoint);
        return;
    }
    const auto* key = dynamic_cast<const EVT::Event_Key*>(event);
    if (key == nullptr || !key->pressed) {
        return;
    }
    // The same key may also drive the menu; for two passes its choices are undone, so Return
    // confirming here does not also pick an item.
    m_keyEcho = 2;
    const auto code = static_cast<unsigned char>(key->key);
    // Esc confirms as well, keeping what was typed.
    if (code == EVT::Event_Key::KEY_RETURN || code == EVT::Event_Key::KEY_KP_ENTER ||
        code == EVT::Event_Key::KEY_ESC) {
        confirmName();
    } else if (code == EVT::Event_Key::KEY_BACKSPACE) {
        m_name = Util::withoutLastCharacter(m_name);
    }
}

void HighScoreLogic::type(char32_t codePoint) {
    // Only spaces, letters and digits are typed, and only ones the menu font can draw, so the name
    // shows as it was typed.
    if (codePoint != ' ' && !Util::isLetterOrDigit(codePoint)) {
        return;
    }
    if (!m_menuFont || !m_menuFont->canDraw(codePoint)) {
        return;
    }
    const std::string longer = m_name + Util::utf8Of(codePoint);
    // The character is added only when cutName leaves the longer name unchanged; one that would
    // make it too long is refused and the name stays as it was.
    if (HighScores::cutName(longer) == longer) {
        m_name = longer;
    }
}

void HighScoreLogic::keepName() {
    Settings& settings = Settings::instance();
    // An empty name leaves the row's name untouched; the settings are saved either way.
    if (!m_name.empty()) {
        settings.setHighScoreName(m_row, m_name);
    }
    settings.save();
}

void HighScoreLogic::confirmName() {
    // A second confirmation after showTable finds naming off and does nothing.
    if (!m_naming) {
        return;
    }
    keepName();
    showTable();
}

void HighScoreLogic::restoreLetter() {
    // After a key press the menu may have moved the letter choice; each letter item is set back to
    // the last index taken from a menu choice.
    for (const auto& item : m_namePage->getItemList()) {
        if (auto* letters = dynamic_cast<Letters*>(item.get())) {
            letters->setSelectedIndex(m_letter);
        }
    }
}

void HighScoreLogic::nameMenuChoice(const Menu::CallBackInfo& info) {
    if (m_keyEcho > 0) {
        // A choice made within m_keyEcho's passes is undone rather than acted on.
        restoreLetter();
        return;
    }
    switch (info.itemId) {
    case NAME_LETTER:
        m_letter = info.optionIndex;
        break;
    case NAME_ADD:
        // Guards against an empty letter list or an index outside it.
        if (m_letter >= 0 && static_cast<std::size_t>(m_letter) < m_letters.size()) {
            type(Util::utf8At(m_letters[static_cast<std::size_t>(m_letter)], 0).codePoint);
        }
        break;
    case NAME_RUB_OUT:
        m_name = Util::withoutLastCharacter(m_name);
        break;
    case NAME_DONE:
    case NAME_CONFIRM:
    // Leaving the name page also confirms the name, so the player always ends up at the table.
    case PAGE_EXIT:
        confirmName();
        break;
    default:
        break;
    }
}

void HighScoreLogic::tableMenuChoice(const Menu::CallBackInfo& info) {
    // Otherwise the key that confirmed the name could also choose Back on the table page just
    // shown.
    if (m_keyEcho > 0) {
        return;
    }
    if (info.itemId == TABLE_BACK || info.itemId == PAGE_EXIT) {
        // onUpdate returns this state at its next pass, after tearing down.
        m_nextState = STATE_DONE;
    }
}

} // namespace Tarvel
