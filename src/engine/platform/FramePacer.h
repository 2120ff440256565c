#pragma once

#include <chrono>

namespace varuk {

/// Measures frames by the system's clock, and keeps them from coming too fast.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last. 0 or less is no cap.
    float NextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
};

}  // namespace varuk
