// The screens between games: end of level, game over, the high scores and a replay's caption.
#include "config/KeyMakers.h"

#include <array>

namespace Tarvel::GameKeyAreas {

namespace {

using namespace KeyMakers;

// The screens' keys, grouped per caption: most captions are a text, its colour and an _XPER/_YPER
// pair placing it in whole percent of the screen, counted from the left and from the top, unlike
// box(), whose second number counts from the bottom. Texts hold placeholders in square brackets,
// [LEVEL], [BONUS] and [SCORE], and only they and HIGH_SCORES_HEADINGS carry SELECTABLE, so a
// selector block can change the words but never a colour, place or delay. No key here is REQUIRED,
// KEPT or INTERNAL.
constexpr std::array KEYS = {
    // End of level.
    percent("LEVEL_START_FONT_WIDTH_PER", "The width of a letter between levels and at the end"),
    percent("LEVEL_START_FONT_HEIGHT_PER", "The height of a letter between levels and at the end"),
    text("LEVEL_START_TEXT", "Shown when a level is cleared: [LEVEL], the level", SELECTABLE),
    colour("LEVEL_START_COLOR", "The colour of LEVEL_START_TEXT"),
    percent("LEVEL_START_XPER", "Where LEVEL_START_TEXT starts, from the left"),
    percent("LEVEL_START_YPER", "Where LEVEL_START_TEXT stands, from the top"),
    text("BONUS_TEXT", "The level's bonus: [BONUS], the badgers left", SELECTABLE),
    colour("BONUS_COLOR", "The colour of BONUS_TEXT"),
    percent("BONUS_XPER", "Where BONUS_TEXT starts, from the left"),
    percent("BONUS_YPER", "Where BONUS_TEXT stands, from the top"),
    text("LEVEL_SCORE_TEXT", "The score after a level: [SCORE]", SELECTABLE),
    colour("LEVEL_SCORE_COLOR", "The colour of LEVEL_SCORE_TEXT"),
    percent("LEVEL_SCORE_XPER", "Where LEVEL_SCORE_TEXT starts, from the left"),
    percent("LEVEL_SCORE_YPER", "Where LEVEL_SCORE_TEXT stands, from the top"),
    millis("LEVEL_START_DELAY", "How long the end of a level shows before the next starts"),
    // Game over.
    text("GAME_OVER_TEXT", "Shown when the game is over", SELECTABLE),
    colour("GAME_OVER_COLOR", "The colour of GAME_OVER_TEXT"),
    percent("GAME_OVER_XPER", "Where GAME_OVER_TEXT starts, from the left"),
    percent("GAME_OVER_YPER", "Where GAME_OVER_TEXT stands, from the top"),
    text("SCORE_TEXT", "The game's score at its end: [SCORE]", SELECTABLE),
    colour("SCORE_COLOR", "The colour of SCORE_TEXT"),
    percent("SCORE_XPER", "Where SCORE_TEXT starts, from the left"),
    percent("SCORE_YPER", "Where SCORE_TEXT stands, from the top"),
    text("BEST_SCORE_TEXT", "The best score so far: [SCORE]", SELECTABLE),
    colour("BEST_SCORE_COLOR", "The colour of BEST_SCORE_TEXT"),
    percent("BEST_SCORE_XPER", "Where BEST_SCORE_TEXT starts, from the left"),
    percent("BEST_SCORE_YPER", "Where BEST_SCORE_TEXT stands, from the top"),
    text("NEW_BEST_SCORE_TEXT", "Shown when the game set a new best score", SELECTABLE),
    colour("NEW_BEST_SCORE_COLOR", "The colour of NEW_BEST_SCORE_TEXT"),
    percent("NEW_BEST_SCORE_XPER", "Where NEW_BEST_SCORE_TEXT starts, from the left"),
    percent("NEW_BEST_SCORE_YPER", "Where NEW_BEST_SCORE_TEXT stands, from the top"),
    millis("GAME_OVER_DELAY", "How long the game over screen shows"),
    // The high scores.
    text("HIGH_SCORES_TITLE", "The high scores page's title", SELECTABLE),
    text("HIGH_SCORES_BACK", "The high scores page's item that goes back", SELECTABLE),
    percent("HIGH_SCORES_FONT_WIDTH_PER", "The width of a letter of the table"),
    percent("HIGH_SCORES_FONT_HEIGHT_PER", "The height of a letter of the table"),
    list("HIGH_SCORES_HEADINGS", "The table's headings: number, name, score, level, date", 5, 5,
         SELECTABLE),
    colour("HIGH_SCORES_HEADINGS_COLOR", "The colour of the headings"),
    colour("HIGH_SCORES_COLOR", "The colour of the table's rows"),
    colour("HIGH_SCORES_NEW_COLOR", "The colour of the row the last game entered"),
    numbers("HIGH_SCORES_COLUMNS_XPER", "Where each of the five columns starts, from the left", 5,
            5, 0, 100, PERCENT),
    percent("HIGH_SCORES_TOP_YPER", "Where the headings stand, from the top"),
    percent("HIGH_SCORES_ROW_YPER", "The height of a row"),
    text("HIGH_SCORES_EMPTY_TEXT", "Shown while the table is empty", SELECTABLE),
    text("HIGH_SCORES_NO_NAME", "The name a game has until the player names it", SELECTABLE),
    text("HIGH_SCORES_EARLIER_NAME", "The name of a best score kept from before the table",
         SELECTABLE),
    text("HIGH_SCORE_ENTRY_TITLE", "The title while a high score is named: [SCORE]", SELECTABLE),
    text("HIGH_SCORE_ENTRY_NAME", "The label of the name being entered", SELECTABLE),
    text("HIGH_SCORE_ENTRY_CURSOR", "Written after the name being entered", SELECTABLE),
    text("HIGH_SCORE_ENTRY_LETTER", "The label of the item that picks a letter", SELECTABLE),
    text("HIGH_SCORE_LETTERS",
         "The letters the Letter item offers, in order (UTF-8); those the font lacks are left "
         "out",
         SELECTABLE),
    text("HIGH_SCORE_ENTRY_ADD", "The item that adds the picked letter", SELECTABLE),
    text("HIGH_SCORE_ENTRY_RUB_OUT", "The item that rubs out the last letter", SELECTABLE),
    text("HIGH_SCORE_ENTRY_DONE", "The item that ends the naming", SELECTABLE),
    text("HIGH_SCORE_ENTRY_HINT", "The hint under the naming page", SELECTABLE),
    colour("HIGH_SCORE_ENTRY_HINT_COLOR", "The colour of the hint"),
    percent("HIGH_SCORE_ENTRY_HINT_XPER", "Where the hint starts, from the left"),
    percent("HIGH_SCORE_ENTRY_HINT_YPER", "Where the hint stands, from the top"),
    // A replay's caption.
    text("REPLAY_TEXT", "Shown over a replay being watched", SELECTABLE),
    text("REPLAY_FAST_TEXT", "Shown over a replay running fast", SELECTABLE),
    colour("REPLAY_COLOR", "The colour of the replay's caption"),
    percent("REPLAY_XPER", "Where the replay's caption starts, from the left"),
    percent("REPLAY_YPER", "Where the replay's caption stands, from the top"),
    percent("REPLAY_FONT_WIDTH_PER", "The width of a letter of the replay's caption"),
    percent("REPLAY_FONT_HEIGHT_PER", "The height of a letter of the replay's caption"),
};

} // namespace

// Hands the table to GameKeys, which adds it third, after menus. HIGH_SCORES_HEADINGS and
// HIGH_SCORES_COLUMNS_XPER both take exactly five items, one heading and one start for each
// column, so a column added to one needs the other raised to match. The columns show the row
// number and then the four items a HIGH_SCORE_<nn> row of the settings file keeps, in the order
// name, score, level, date rather than the stored score, level, date, name.
std::span<const CFG::Key> screens() {
    // LEVEL_START_DELAY and GAME_OVER_DELAY come from millis(), 0 to 3600000 ms, an hour; every
    // font size and place here shares percent()'s 0 to 100.
    return KEYS;
}

} // namespace Tarvel::GameKeyAreas
