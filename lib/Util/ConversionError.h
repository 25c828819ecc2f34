#pragma once

#include <stdexcept>
#include <string>

namespace Util {

// Thrown when text holds no number; the message is "Cant convert String to Num:" followed
// immediately by the text, then by what was being read in brackets once a reader has said
// (for example " (reading SCREEN_WIDTH)").
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text, const std::string& context = {})
        : std::runtime_error("Cant convert String to Num:" + text +
                             (context.empty() ? std::string() : " (" + context + ")")),
          m_text(text), m_context(context) {}

    const std::string& text() const { return m_text; }
    const std::string& context() const { return m_context; }

    // The same error with what was being read; an error that already says keeps its own, as
    // the innermost reader knows best.
    ConversionError within(const std::string& context) const {
        return m_context.empty() ? ConversionError(m_text, context) : *this;
    }

private:
    std::string m_text;
    std::string m_context;
};

} // namespace Util
