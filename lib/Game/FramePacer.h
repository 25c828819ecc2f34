#pragma once

namespace Game {

// Decides when the window loop may start its next frame, so that a game draws no more frames
// than a player can see. With vertical sync asked for, the loop is left free as long as it
// runs no faster than the display refreshes: then the swap waits for the display and paces
// it. Any second in which it runs faster shows that the swap does not wait (Xvfb, many
// virtual machines and remote desktops ignore the swap interval), and from then on the pacer
// limits the rate as it does without vertical sync. Times are in seconds, from any steady
// clock.
class FramePacer {
public:
    // maxRate: frames per second at most; 0 or less, no limit. refreshRate: the display's,
    // 0 when unknown.
    FramePacer(int maxRate, bool vsync, int refreshRate);

    // A new limit, from the next frame on (a menu may want fewer frames than play).
    void setMaxRate(int maxRate);

    // Called when a frame has been shown; the time at which the next frame may start, which
    // is now when it may start at once.
    double frameShown(double now);

    // Whether frames are being held back (false without a limit, and while a working swap
    // interval is trusted to pace the loop).
    bool isLimiting() const { return m_period > 0.0 && !m_swapTrusted; }

private:
    // A second's frame rate above the pace rate by this much shows that the swap does not
    // pace the loop.
    static constexpr double MEASURE_SECONDS = 1.0;
    static constexpr double PACED_MARGIN = 1.2;

    // Frames per second that a pacing swap would hold the loop to.
    double paceRate() const;

    int m_refreshRate;
    double m_period = 0.0;
    // Vertical sync asked for and not yet shown to be ignored.
    bool m_swapTrusted;
    double m_measureStart = -1.0;
    int m_measuredFrames = 0;
    double m_next = -1.0;
};

} // namespace Game
