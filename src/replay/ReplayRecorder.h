#pragma once

#include "EVT/I_EventConsumer.h"
#include "replay/Replay.h"
#include "rules/GameSession.h"
#include "rules/I_SessionObserver.h"

namespace Tarvel {

// Writes down one game as it is played: the session tells it of every entry, leave and pass,
// and it takes the game events raised between passes from the bus (those raised during a pass
// come from the rules themselves and play again by themselves).
class ReplayRecorder final : public EVT::I_EventConsumer, public I_SessionObserver {
public:
    // The header: the program's version, the seed and the rule keys as they are now.
    ReplayRecorder(const std::string& programVersion, unsigned int seed);
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;
    ~ReplayRecorder() override;

    // The session being recorded (not owned), which sets itself here while it lasts; events
    // are taken only while there is one.
    void setSession(const GameSession* session) override { m_session = session; }
    void entered(Entry entry) override;
    void left() override;
    void passed(long ms) override;
    void handleEvent(EVT::I_Event* event) override;

    // The game so far, ended as the session stands now.
    const Replay& finish();
    const Replay& getReplay() const { return m_replay; }

private:
    Replay m_replay;
    const GameSession* m_session = nullptr;
};

} // namespace Tarvel
