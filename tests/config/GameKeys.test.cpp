#include "config/GameKeys.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "CFG/InfoParser.h"
#include "CFG/KeyCatalog.h"
#include "EVT/EventBus.h"
#include "replay/Replay.h"
#include "rules/GameSession.h"
#include "rules/MyEventType.h"
#include "rules/RuleKeys.h"

#include "support/TempDir.h"
#include "support/game/GameTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Tarvel::gameKeys;

const std::string& shippedConfig() {
    static const std::string l_path = TestSupport::dataPath("../../data/tarvel.cfg");
    return l_path;
}

TEST(GameKeys, TheShippedConfigurationFitsTheDeclarations) {
    const CFG::Info shipped(shippedConfig());
    CFG::Problems problems = shipped.problems();
    CFG::checkEntries(shipped, gameKeys(), problems);
    CFG::checkRequired(shipped, gameKeys(), problems);
    for (const CFG::Problem& problem : problems) {
        ADD_FAILURE() << problem.text();
    }
}

TEST(GameKeys, EachKeyIsDeclaredOnceWithItsMeaning) {
    std::set<std::string_view> names;
    for (const CFG::Key* key : gameKeys().keys()) {
        EXPECT_TRUE(names.insert(key->name).second) << key->name << " is declared twice";
        EXPECT_FALSE(key->meaning.empty()) << key->name;
        EXPECT_FALSE(key->meaning.ends_with('.')) << key->name << ": the reference adds the stop";
        // A colour is always eight hexadecimal digits, whatever its name.
        if (key->name.ends_with("_COLOR") || key->name.ends_with("_FADE_FROM") ||
            key->name.ends_with("_FADE_TO")) {
            EXPECT_EQ(key->form, CFG::Form::COLOUR) << key->name;
        }
        if (key->flags & CFG::KEPT) {
            EXPECT_FALSE(key->flags & CFG::INTERNAL) << key->name;
        }
    }
}

// The rules check their keys by the declared forms and bounds: each rule key a replay records
// is declared under its own name, and the herd tables by their pattern.
TEST(GameKeys, DeclareEveryRuleKeyByName) {
    for (const Tarvel::RuleKeys::Key& ruleKey : Tarvel::RuleKeys::keys()) {
        const CFG::Key* declared = gameKeys().find(ruleKey.name);
        ASSERT_NE(declared, nullptr) << ruleKey.name;
        EXPECT_EQ(declared->name, ruleKey.name);
    }
    const CFG::Key* herd = gameKeys().find(std::string(Tarvel::RuleKeys::HERD_PREFIX) + "12");
    ASSERT_NE(herd, nullptr);
    EXPECT_EQ(herd->form, CFG::Form::HERD_TABLE);
    // A value out of the declared bounds is refused by the rules too.
    EXPECT_NE(Tarvel::RuleKeys::valueProblem("MAX_LEVEL", "1001"), "");
    EXPECT_EQ(Tarvel::RuleKeys::valueProblem("MAX_LEVEL", "1000"), "");
    EXPECT_NE(Tarvel::RuleKeys::valueProblem("PLAYER_TURN_ANGLE", "-1"), "");
}

// What a game reads in one process: the rules' check under every style and life option, the
// keys a replay records, and games played under each. Every key read is declared. (The
// whole test run, windows included, is held to the declarations by
// tests/scripts/check_keys_read.py.)
TEST(GameKeys, DeclareEveryKeyAGameReads) {
    CFG::getDefaultOverrides()->reset();
    ASSERT_TRUE(CFG::setConfig(shippedConfig()));
    std::set<std::string> read;
    CFG::setReadWatcher([&read](const std::string& key) { read.insert(key); });
    ASSERT_EQ(Tarvel::RuleKeys::checkConfiguration(), "");
    std::vector<std::string> styles;
    std::vector<std::string> lives;
    CFG::parser().getStrings("GAME_STYLES_LIST", styles);
    CFG::parser().getStrings("LIFE_OPTIONS_LIST", lives);
    EVT::EventBus& bus = EVT::EventBus::instance();
    for (const std::string& style : styles) {
        for (const std::string& life : lives) {
            GameTest::setKeys({{"GAME_STYLE", style},
                               {"LIFE_OPTION", life},
                               {"MOUSE_AIM_ON", style == styles.front() ? "NO" : "YES"}});
            static_cast<void>(Tarvel::Replay::ruleKeysNow());
            Tarvel::GameSession session(3, nullptr);
            session.enter(Tarvel::GameSession::Entry::START);
            for (int pass = 0; pass < 600; ++pass) {
                if (session.onUpdate(17) != Tarvel::GameSession::Outcome::PLAYING) {
                    break;
                }
                if (pass % 20 == 0) {
                    bus.raiseEvent(Tarvel::ET_FIRE, false);
                }
            }
        }
    }
    CFG::setReadWatcher({});
    ASSERT_GT(read.size(), 50u);
    for (const std::string& key : read) {
        EXPECT_NE(gameKeys().find(key), nullptr)
            << "the game read " << key << ", which src/config does not declare";
    }
}

} // namespace
