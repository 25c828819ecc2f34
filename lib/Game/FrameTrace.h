#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Game {

// An opt-in diagnostic ("TRACE_STATES") for whole-program tests and for finding one's way in a
// new game: what the game does and what its screen shows, a line at a time on a stream. A line
// about a frame is held until the window loop has handed that frame to the window system, so
// that whoever reads the line and then looks at the screen sees that frame or a later one.
class FrameTrace {
public:
    explicit FrameTrace(std::ostream& out);
    FrameTrace(const FrameTrace&) = delete;
    FrameTrace& operator=(const FrameTrace&) = delete;

    // Whether "TRACE_STATES" is set; nothing is written or held while it is not.
    bool enabled() const;
    // Written at once.
    void now(const std::string& line);
    // Held until the frame being drawn is shown.
    void onFrameShown(const std::string& line);
    bool hasHeldLines() const { return !m_held.empty(); }
    // The frame is on the screen: writes the held lines in the order they came.
    void frameShown();

private:
    void write(const std::string& line);

    std::ostream& m_out;
    std::vector<std::string> m_held;
};

// The process-wide trace, on the standard error stream.
FrameTrace& frameTrace();

} // namespace Game
