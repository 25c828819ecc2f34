/*
 * Defines what a trigger is, when two triggers match, and its text form. Each constructor sets the
 * kind and only the fields that kind reads, and operator== compares just those fields. fromText
 * splits "KIND:parameter", resolves names through the kind and device name tables and reports
 * unknown names. toText writes the same shape back from those tables.
 */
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
        // Modifiers must match exactly, so a key with extra modifiers does not match a switch
        // without them.
        return m_key == other.m_key && m_keymods == other.m_keymods;
    case MOUSE:
        return m_mouseButton == other.m_mouseButton;
    case JPAD:
        // Flags must be equal, and each side's other flags are masked by the opposite side's mask.
        // For example, switch other 01 mask 11 against input other 01 mask 11 gives 01 == 01, a
        // match, while input other 10 gives 01 against 10.
        return m_jpadFlag == other.m_jpadFlag &&
               (m_jpadOther & other.m_jpadMask) == (m_jpadMask & other.m_jpadOther);
    default:
        // UNDEF, DWELL and ENTERLEAVE carry no data, so the same kind is a match.
        return true;
    }
}

bool TriggerId::fromText(const std::string& text, TriggerId& out, std::string* problem) {
    std::string found;
    // Notes a name the device tables do not know.
    auto unknown = [&found](const std::string& what, const std::string& name) {
        // Problems are joined with "; " so every unknown name in one text is reported.
        found += (found.empty() ? "" : "; ") + ("unknown " + what + " \"" + name + "\"");
    };
    std::string kind = text;
    std::string param = text;
    // Without a colon the whole text is both kind and parameter; "DWELL" parses and its parameter
    // goes unused.
    size_t colon = text.find(':');
    if (colon != std::string::npos) {
        kind = text.substr(0, colon);
        param = text.substr(colon + 1);
    }
    param = Util::trim(param, " \t\r\n");
    // Words are split at single blanks, so "A  B" has an empty middle word.
    std::vector<std::string> words;
    Util::splitString(param, " ", words, true, false);

    bool made = true;
    // An unknown kind, or "UNDEF" itself, reaches the default case, which makes no trigger.
    switch (TriggerIdStrings::instance().mapping().toValue(kind)) {
    case KEY: {
        const auto& strings = Devices::KeyboardStrings::instance();
        // One word is the key alone. With two or more, the first holds the modifiers and the
        // second the key, and later words are ignored.
        const std::string& keyName = words.size() >= 2 ? words[1] : param;
        const int key = strings.keyMapping().toValue(keyName);
        int mods = 0;
        if (words.size() >= 2) {
            mods = strings.modMapping().toValue(words[0]);
            if (mods == strings.modMapping().getInvalidValue()) {
                unknown("key modifiers", words[0]);
            }
        }
        if (key == strings.keyMapping().getInvalidValue()) {
            unknown("key", keyName);
        }
        // The trigger is made even with unknown names; the key's invalid value is narrowed to
        // unsigned char.
        out = TriggerId(static_cast<unsigned char>(key), mods);
        break;
    }
    case MOUSE: {
        const auto& buttons = Devices::MouseStrings::instance().btnMapping();
        const int button = buttons.toValue(param);
        if (button == buttons.getInvalidValue()) {
            unknown("mouse button", param);
        }
        out = TriggerId(button);
        break;
    }
    case DWELL:
        out = TriggerId(DWELL);
        break;
    case ENTERLEAVE:
        out = TriggerId(ENTERLEAVE);
        break;
    case JPAD: {
        const auto& flags = Devices::JoypadStrings::instance().jpadMapping();
        // "NONE" is the name of no flags; any other name that reads as none is unknown.
        auto flagsOf = [&](const std::string& name) {
            const int value = flags.toValue(name);
            if (value == flags.getInvalidValue() && name != flags.getInvalidText()) {
                unknown("joypad flags", name);
            }
            return value;
        };
        // Three names give flag, other and mask. One or none gives the flag alone with other and
        // mask 0, which match any input's other flags.
        if (words.size() == 3) {
            const int flag = flagsOf(words[0]);
            const int other = flagsOf(words[1]);
            out = TriggerId(flag, other, flagsOf(words[2]));
        } else if (words.size() <= 1) {
            out = TriggerId(flagsOf(param), 0, 0);
        } else {
            found = "a joypad trigger takes one or three flag names, not " +
                    std::to_string(words.size());
            made = false;
        }
        break;
    }
    default:
        found = kind.empty()
                    ? "no trigger kind is given"
                    : "unknown kind \"" + kind + "\" (KEY, MOUSE, DWELL, ENTERLEAVE or JPAD)";
        made = false;
        break;
    }
    // The problem is written on every path, so a sound text clears an earlier message.
    if (problem != nullptr) {
        *problem = found;
    }
    return made;
}

std::string TriggerId::toText() const {
    std::string text = TriggerIdStrings::instance().mapping().toText(m_type);
    switch (m_type) {
    case KEY: {
        const auto& strings = Devices::KeyboardStrings::instance();
        text += ":";
        // Modifiers are written only when set, so a plain key reads back as one word.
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
        // Other and mask are written only when either is set, so a one-flag trigger stays one name
        // and reads back through the one-name branch.
        if (m_jpadOther != 0 || m_jpadMask != 0) {
            text += " " + flags.toText(m_jpadOther) + " " + flags.toText(m_jpadMask);
        }
        return text;
    }
    // Kinds without parameters are written as the bare name, which fromText accepts without a
    // colon.
    default:
        return text;
    }
}

} // namespace Input
