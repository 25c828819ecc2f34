#pragma once

#include <string>

namespace Input {

// The event a switch raises: an event number (0: none) and the text it carries.
class ActionId {
public:
    ActionId() = default;
    ActionId(int id, std::string text) : m_id(id), m_text(std::move(text)) {}
    virtual ~ActionId() = default;
    ActionId(const ActionId&) = default;
    ActionId& operator=(const ActionId&) = default;

    // "EVENT_NAME" or "EVENT_NAME:text"; an unknown or empty event name gives id 0.
    static ActionId fromText(const std::string& text);
    // The event name, then ":" and the text when the text differs from the name.
    std::string toText() const;

    void set(int id, const std::string& text) {
        m_id = id;
        m_text = text;
    }
    int getId() const { return m_id; }
    const std::string& getString() const { return m_text; }

    bool operator==(const ActionId&) const = default;

private:
    int m_id = 0;
    std::string m_text;
};

} // namespace Input
