#pragma once

namespace Tarvel {

class GameSession;

// What a session tells whoever watches it play (the replay recorder): the calls that, given
// the seed and the rule keys, make the game. The session sets itself while it lasts and null
// when it ends; the other calls come before the session acts on them.
class I_SessionObserver {
public:
    enum class Entry { START, NEXT_LEVEL, RESUME };

    virtual ~I_SessionObserver() = default;

    virtual void setSession(const GameSession* session) = 0;
    virtual void entered(Entry entry) = 0;
    virtual void left() = 0;
    virtual void passed(long ms) = 0;

protected:
    I_SessionObserver() = default;
    I_SessionObserver(const I_SessionObserver&) = default;
    I_SessionObserver& operator=(const I_SessionObserver&) = default;
};

} // namespace Tarvel
