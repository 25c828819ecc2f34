#include "Game/LogicController.h"
#include "Game/I_LogicState.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using Game::LogicController;
using Log = std::vector<std::string>;

// Logs its calls as "<name>.<call>" and returns scripted exit codes, then "" for ever.
class ScriptedState : public Game::I_LogicState {
public:
    ScriptedState(std::string name, Log& log, std::deque<std::string> codes = {})
        : m_name(std::move(name)), m_log(log), m_codes(std::move(codes)) {}
    ~ScriptedState() override { m_log.push_back(m_name + ".deleted"); }

    void setPause(bool paused) override {
        m_log.push_back(m_name + (paused ? ".pause" : ".resume"));
    }
    void onEnter(const std::string& from, const std::string& code) override {
        m_log.push_back(m_name + ".enter(" + from + "," + code + ")");
    }
    std::string onUpdate(long elapsed) override {
        m_log.push_back(m_name + ".update(" + std::to_string(elapsed) + ")");
        if (m_codes.empty()) {
            return "";
        }
        std::string code = m_codes.front();
        m_codes.pop_front();
        return code;
    }
    void doExit(const std::string&) override {}

private:
    std::string m_name;
    Log& m_log;
    std::deque<std::string> m_codes;
};

TEST(LogicController, FirstUpdateEntersTheFirstStateAndRunsIt) {
    Log log;
    {
        LogicController controller;
        controller.onUpdate(5);    // no states: nothing happens
        controller.setPause(true); // before the first update: nobody is told
        controller.add("A", new ScriptedState("A", log), {});
        controller.add("B", new ScriptedState("B", log), {});
        controller.setPause(true);
        EXPECT_TRUE(log.empty());

        controller.onUpdate(16);
        controller.onUpdate(17);
        controller.setPause(true);
        controller.setPause(false);
        EXPECT_EQ(log, (Log{"A.enter(,)", "A.update(16)", "A.update(17)", "A.pause", "A.resume"}));
        log.clear();
    }
    EXPECT_EQ(log, (Log{"B.deleted", "A.deleted"}));
}

// Each case: the first state "A" has the transitions and returns the code once. The states
// registered are A, B, C and a second "C" (DUP), so lookups by name must find the first.
TEST(LogicController, ExitCodesChooseTheNextState) {
    const struct {
        const char* what;
        LogicController::Transitions transitions;
        std::string code;
        std::string expectedEnter;
    } cases[] = {
        {"exact code", {{"NO", "B"}, {"GO", "C"}}, "GO", "C.enter(A,GO)"},
        {"case-sensitive, no match", {{"GO", "C"}}, "go", "B.enter(A,*)"},
        {"no transitions", {}, "ANY", "B.enter(A,*)"},
        {"star fallback", {{"GO", "B"}, {"*", "C"}}, "OTHER", "C.enter(A,*)"},
        {"unknown target", {{"GO", "NOWHERE"}}, "GO", "B.enter(A,GO)"},
        {"itself", {{"AGAIN", "A"}}, "AGAIN", "A.enter(A,AGAIN)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Log log;
        LogicController controller;
        controller.add("A", new ScriptedState("A", log, {c.code}), c.transitions);
        controller.add("B", new ScriptedState("B", log), {});
        controller.add("C", new ScriptedState("C", log), {});
        controller.add("C", new ScriptedState("DUP", log), {});
        controller.onUpdate(1);
        // The state entered does not run in the update that entered it.
        ASSERT_EQ(log.size(), 3u);
        EXPECT_EQ(log[2], c.expectedEnter);
        log.clear();
        controller.onUpdate(2);
        EXPECT_EQ(log.at(0), c.expectedEnter.substr(0, 1) + ".update(2)");
        log.clear();
        controller.setPause(true);
        EXPECT_EQ(log, (Log{c.expectedEnter.substr(0, 1) + ".pause"}));
        log.clear();
    }
}

TEST(LogicController, LastStateWrapsToTheFirstAndGetStateFindsTheFirstName) {
    Log log;
    LogicController controller;
    auto* first = new ScriptedState("A", log, {"DONE"});
    controller.add("A", first, {});
    controller.add("B", new ScriptedState("B", log, {"", "DONE"}), {});
    controller.add("A", new ScriptedState("A2", log), {});
    controller.onUpdate(1); // A -> B
    controller.onUpdate(1); // B stays
    controller.onUpdate(1); // B -> A2, the last
    controller.onUpdate(1); // A2 stays
    EXPECT_EQ(log, (Log{"A.enter(,)", "A.update(1)", "B.enter(A,*)", "B.update(1)", "B.update(1)",
                        "A2.enter(B,*)", "A2.update(1)"}));
    EXPECT_EQ(controller.getState("A"), first);
    EXPECT_EQ(controller.getState("Z"), nullptr);

    // From the last registered state without a transition back to the first.
    Log log2;
    LogicController wrap;
    wrap.add("X", new ScriptedState("X", log2, {"N"}), {});
    wrap.add("Y", new ScriptedState("Y", log2, {"N"}), {});
    wrap.onUpdate(1);
    wrap.onUpdate(1);
    EXPECT_EQ(log2.back(), "X.enter(Y,*)");
}

} // namespace
