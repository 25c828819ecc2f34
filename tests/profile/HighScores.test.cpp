#include "profile/HighScores.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Tarvel::HighScores;
using Entry = HighScores::Entry;

Entry game(const std::string& name, int score, int level = 1, const std::string& date = "-") {
    return Entry{name, score, level, date};
}

std::vector<std::string> names(const HighScores& table) {
    std::vector<std::string> out;
    for (const Entry& e : table.entries()) {
        out.push_back(e.name + ":" + std::to_string(e.score));
    }
    return out;
}

// Games added in order: where each goes, and the table after the last.
TEST(HighScores, GamesGoBelowEveryEqualOrBetterScoreAndTheEleventhFallsOff) {
    struct Case {
        const char* what;
        std::vector<int> scores;
        int lastIndex;
        std::vector<std::string> table;
    };
    const std::vector<std::string> ten = {"g0:100", "g1:90", "g2:80", "g3:70", "g4:60",
                                          "g5:50",  "g6:40", "g7:30", "g8:20", "g9:10"};
    const Case cases[] = {
        {"a first game", {5}, 0, {"g0:5"}},
        {"a better game goes on top", {5, 9}, 0, {"g1:9", "g0:5"}},
        {"a tie goes below the older", {5, 5}, 1, {"g0:5", "g1:5"}},
        {"a tie among three", {7, 5, 5, 7}, 1, {"g0:7", "g3:7", "g1:5", "g2:5"}},
        {"no score enters no table", {0}, -1, {}},
        {"ten games fill it", {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, 9, ten},
        {"the eleventh below the last", {100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 5}, -1, ten},
        {"the eleventh tying the last", {100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 10}, -1, ten},
        {"the eleventh above the last pushes it off",
         {100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 85},
         2,
         {"g0:100", "g1:90", "g10:85", "g2:80", "g3:70", "g4:60", "g5:50", "g6:40", "g7:30",
          "g8:20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HighScores table;
        int index = -2;
        for (std::size_t i = 0; i < c.scores.size(); ++i) {
            index = table.add(game("g" + std::to_string(i), c.scores[i]));
        }
        EXPECT_EQ(index, c.lastIndex);
        EXPECT_EQ(names(table), c.table);
        EXPECT_EQ(table.best(), c.table.empty() ? 0 : table.entries().front().score);
    }
}

// Names are the player's: whatever bytes they hold come back from the settings file as they
// went in (cut to twelve characters), and are drawn in printable ASCII.
TEST(HighScores, AnyNameSurvivesTheSettingsLineAndIsShownSafely) {
    struct Case {
        std::string name;
        std::string kept;
        std::string shown;
    };
    const Case cases[] = {
        {"Ann", "Ann", "Ann"},
        {"two\nlines", "two\nlines", "two?lines"},
        {"a == b", "a == b", "a == b"},
        {"#comment", "#comment", "#comment"},
        {"::X::", "::X::", "::X::"},
        {"why?? not", "why?? not", "why?? not"},
        {" spaced ", " spaced ", " spaced "},
        {"\"quoted\"\\", "\"quoted\"\\", "\"quoted\"\\"},
        {"a,b,c", "a,b,c", "a,b,c"},
        {"100%", "100%", "100%"},
        {"Zoë Jürgen", "Zoë Jürgen", "Zo? J?rgen"},
        {"averyveryverylongname", "averyveryver", "averyveryver"},
        {"ééééééééééééé", "éééééééééééé", "????????????"},
        {std::string("nul\0byte\xff", 9), std::string("nul\0byte\xff", 9), "nul?byte?"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        HighScores table;
        ASSERT_EQ(table.add(game(c.name, 42, 3, "2024-05-01")), 0);
        const std::string value = HighScores::encode(table.entries()[0]);
        // The name is written in characters that mean nothing to the settings file's reader.
        ASSERT_EQ(value.rfind("42, 3, 2024-05-01, ", 0), 0u) << value;
        EXPECT_EQ(value.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789-_.%",
                                          19),
                  std::string::npos)
            << value;
        Entry back;
        std::string problem;
        ASSERT_TRUE(HighScores::decode(value, back, problem)) << problem;
        EXPECT_EQ(back, game(c.kept, 42, 3, "2024-05-01"));
        EXPECT_EQ(HighScores::shownName(back.name), c.shown);
    }
}

// A name is drawn in the letters the font has; every other character, and every byte that starts
// no well-formed UTF-8 character, is one '?', so that the font never sees a broken sequence.
TEST(HighScores, NamesAreShownInTheLettersTheFontDraws) {
    // A font of Latin letters only.
    const auto latin = [](char32_t c) { return c < 0x250; };
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"Élodie", "Élodie"},         {"Zoë 中", "Zoë ?"},
        {"tab\tdel\x7f", "tab?del?"}, {"\xc2\x85next", "?next"}, // a control character beyond ASCII
        {"cut\xc3", "cut?"},                                     // a sequence cut short
        {"\xc0\xaf", "??"},                                      // an overlong '/'
        {"\xed\xa0\x80", "???"},                                 // a surrogate
        {"\xf4\x90\x80\x80", "????"},                            // beyond U+10FFFF
        {"\xc3\xa9\x80", "é?"},                                  // a lone continuation byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(HighScores::shownName(c.name, latin), c.shown);
    }
}

// A value that is no entry is left out with one line naming its key; the rest is read and
// sorted, and a best score from before the table is an entry of its own.
TEST(HighScores, LoadSkipsBrokenEntriesWithAMessageAndKeepsAnEarlierBest) {
    const std::map<std::string, std::string> file = {
        {"HIGH_SCORE_01", "30, 2, 2024-01-02, Bo"},
        {"HIGH_SCORE_02", "50, 4, 2024-01-01, Al%20X"},
        {"HIGH_SCORE_03", "lots, 1, -, Cy"},
        {"HIGH_SCORE_04", "20, 1, yesterday, Di"},
        {"HIGH_SCORE_05", "20, 1, -"},
        {"HIGH_SCORE_06", "20, 1, -, bad%zzname"},
        {"HIGH_SCORE_07", "20, 1, -, two words"},
        {"HIGH_SCORE_08", "-5, 1, -, Neg"},
        {"HIGH_SCORE_09", "30, 1, -, Ed"},
        {"HIGH_SCORE_11", "99, 1, -, Beyond"},
    };
    auto get = [&](const std::string& key) {
        const auto found = file.find(key);
        return found == file.end() ? std::string() : found->second;
    };
    std::ostringstream errors;
    std::streambuf* old = std::cerr.rdbuf(errors.rdbuf());
    HighScores table;
    table.load(get);
    std::cerr.rdbuf(old);

    EXPECT_EQ(names(table), (std::vector<std::string>{"Al X:50", "Bo:30", "Ed:30"}));
    std::vector<std::string> lines;
    std::istringstream in(errors.str());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line.substr(0, line.find(' ')));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"HIGH_SCORE_03", "HIGH_SCORE_04", "HIGH_SCORE_05",
                                               "HIGH_SCORE_06", "HIGH_SCORE_07", "HIGH_SCORE_08"}))
        << errors.str();

    // A best score above the table, as an older settings file has it, comes in on top.
    table.keepBest(70, "Earlier");
    EXPECT_EQ(names(table), (std::vector<std::string>{"Earlier:70", "Al X:50", "Bo:30", "Ed:30"}));
    EXPECT_EQ(table.entries()[0].level, 0);
    EXPECT_EQ(table.entries()[0].date, "-");
    // One that the table holds already changes nothing.
    table.keepBest(70, "Again");
    table.keepBest(3, "Lower");
    EXPECT_EQ(table.entries().size(), 4u);
}

} // namespace
