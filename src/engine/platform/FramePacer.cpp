#include "engine/platform/FramePacer.h"

#include <thread>
#include <utility>

namespace varuk {

float FramePacer::NextFrame(int framesPerSecond) {
    // Counting from when the last frame was due, not from when it came, keeps oversleeping from adding up.
    if (framesPerSecond > 0) due += Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    due = std::max(due, Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(last, now)).count();
}

}  // namespace varuk
