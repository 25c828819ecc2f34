#include "Input/TriggerId.h"

#include "Devices/JoypadStrings.h"
#include "Devices/KeyboardStrings.h"
#include "Devices/MouseStrings.h"
#include "Input/TriggerIdStrings.h"
#include "Util/StringUtils.h"

#include <vector>

namespace Input {

TriggerId::TriggerId(unsigned char key, int keymods)
    : m_type(KEY), m_key(key), m_keymods(keymods) {}

TriggerId::TriggerId(int mouseButton) : m_type(MOUSE), m_mouseButton(mouseButton) {}

TriggerId::TriggerId(int jpadFlag, int jpadOther)
    : m_type(JPAD), m_jpadFlag(jpadFlag), m_jpadOther(jpadOther), m_jpadMask(jpadOther) {}

TriggerId::TriggerId(int jpadFlag, int jpadOther, int jpadMask)
    : m_type(JPAD), m_jpadFlag(jpadFlag), m_jpadOther(jpadOther), m_jpadMask(jpadMask) {}

TriggerId::TriggerId(TriggerType type) : m_type(type) {}

void TriggerId::setTimes(int firstPress, int repeatPress, int holdDelay, int repeatHold) {
    m_firstPress = firstPress;
    m_repeatPress = repeatPress;
    m_holdDelay = holdDelay;
    m_repeatHold = repeatHold;
}

bool TriggerId::operator==(const TriggerId& other) const {
    if (m_type != other.m_type) {
        return false;
    }
    switch (m_type) {
    case KEY:
        return m_key == other.m_key && m_keymods == other.m_keymods;
    case MOUSE:
        return m_mouseButton == other.m_mouseButton;
    case JPAD:
        return m_jpadFlag == other.m_jpadFlag &&
               (m_jpadOther & other.m_jpadMask) == (m_jpadMask & other.m_jpadOther);
    default:
        return true;
    }
}

bool TriggerId::fromText(const std::string& text, TriggerId& out) {
    std::string kind = text;
    std::string param = text;
    size_t colon = text.find(':');
    if (colon != std::string::npos) {
        kind = text.substr(0, colon);
        param = text.substr(colon + 1);
    }
    param = Util::trim(param, " \t\r\n");
    // Words are split at single blanks, so "A  B" has an empty middle word.
    std::vector<std::string> words;
    Util::splitString(param, " ", words, true, false);

    switch (TriggerIdStrings::instance().mapping().toValue(kind)) {
    case KEY: {
        const auto& strings = Devices::KeyboardStrings::instance();
        if (words.size() >= 2) {
            out = TriggerId(static_cast<unsigned char>(strings.keyMapping().toValue(words[1])),
                            strings.modMapping().toValue(words[0]));
        } else {
            out = TriggerId(static_cast<unsigned char>(strings.keyMapping().toValue(param)), 0);
        }
        return true;
    }
    case MOUSE:
        out = TriggerId(Devices::MouseStrings::instance().btnMapping().toValue(param));
        return true;
    case DWELL:
        out = TriggerId(DWELL);
        return true;
    case ENTERLEAVE:
        out = TriggerId(ENTERLEAVE);
        return true;
    case JPAD: {
        const auto& flags = Devices::JoypadStrings::instance().jpadMapping();
        if (words.size() == 3) {
            out = TriggerId(flags.toValue(words[0]), flags.toValue(words[1]),
                            flags.toValue(words[2]));
            return true;
        }
        if (words.size() <= 1) {
            out = TriggerId(flags.toValue(param), 0, 0);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

std::string TriggerId::toText() const {
    std::string text = TriggerIdStrings::instance().mapping().toText(m_type);
    switch (m_type) {
    case KEY: {
        const auto& strings = Devices::KeyboardStrings::instance();
        text += ":";
        if (m_keymods != 0) {
            text += strings.modMapping().toText(m_keymods) + " ";
        }
        return text + strings.keyMapping().toText(m_key);
    }
    case MOUSE:
        return text + ":" + Devices::MouseStrings::instance().btnMapping().toText(m_mouseButton);
    case JPAD: {
        const auto& flags = Devices::JoypadStrings::instance().jpadMapping();
        text += ":" + flags.toText(m_jpadFlag);
        if (m_jpadOther != 0 || m_jpadMask != 0) {
            text += " " + flags.toText(m_jpadOther) + " " + flags.toText(m_jpadMask);
        }
        return text;
    }
    default:
        return text;
    }
}

} // namespace Input
