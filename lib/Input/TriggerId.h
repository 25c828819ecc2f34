#pragma once

#include <string>

namespace Input {

// Which input a switch listens to, and the four times that shape its actions.
class TriggerId {
public:
    enum TriggerType : int { UNDEF = 0, KEY = 1, MOUSE = 2, DWELL = 3, ENTERLEAVE = 4, JPAD = 5 };

    TriggerId() = default;
    TriggerId(unsigned char key, int keymods);
    // A plain char would pick the joypad constructor; spell keys as unsigned char or use
    // forKey.
    TriggerId(char key, int keymods) = delete;
    explicit TriggerId(int mouseButton);
    TriggerId(int jpadFlag, int jpadOther);
    TriggerId(int jpadFlag, int jpadOther, int jpadMask);
    explicit TriggerId(TriggerType type);
    virtual ~TriggerId() = default;
    TriggerId(const TriggerId&) = default;
    TriggerId& operator=(const TriggerId&) = default;

    static TriggerId forKey(unsigned char key, int keymods = 0) { return {key, keymods}; }

    // Parses a trigger text, "KIND:parameter"; false (and out untouched) when it names no
    // trigger. A problem, when given, receives why there is no trigger, or for a trigger made
    // all the same what in it names nothing (an unknown key, button or flag, which then reads
    // as the invalid value); it is left empty when the text is sound.
    static bool fromText(const std::string& text, TriggerId& out, std::string* problem = nullptr);
    std::string toText() const;

    virtual void setTimes(int firstPress, int repeatPress, int holdDelay, int repeatHold);
    virtual TriggerType getType() const { return m_type; }
    virtual unsigned char getKey() const { return m_type == KEY ? m_key : 0; }
    virtual int getKeymods() const { return m_type == KEY ? m_keymods : 0; }
    virtual int getMouseButton() const { return m_type == MOUSE ? m_mouseButton : 0; }
    virtual int getJPadFlag() const { return m_type == JPAD ? m_jpadFlag : 0; }
    virtual int getJPadOtherFlags() const { return m_type == JPAD ? m_jpadOther : 0; }
    virtual int getJPadFlagMask() const { return m_type == JPAD ? m_jpadMask : 0; }
    virtual int getFirstPressMSecs() const { return m_firstPress; }
    virtual int getRepeatPressMSecs() const { return m_repeatPress; }
    virtual int getHoldDelayMSecs() const { return m_holdDelay; }
    virtual int getRepeatHoldMSecs() const { return m_repeatHold; }

    // This is the switch's trigger, other the incoming input; the times take no part.
    bool operator==(const TriggerId& other) const;

private:
    TriggerType m_type = UNDEF;
    unsigned char m_key = 0;
    int m_keymods = 0;
    int m_mouseButton = 0;
    int m_jpadFlag = 0;
    int m_jpadOther = 0;
    int m_jpadMask = 0;
    int m_firstPress = 0;
    int m_repeatPress = 0;
    int m_holdDelay = 0;
    int m_repeatHold = 0;
};

} // namespace Input
