/*
 * Advances a world's clocks and answers queries about them. `BeginFrame` adds the frame's time;
 * `NextStep`, called until it returns false, then catches up in fixed steps, during which `Delta`
 * and `Now` give the step's time.
 */
#include "engine/time/Time.h"

#include "engine/scene/World.h"

namespace varuk {

void FrameClock::BeginFrame(float realSeconds) {
    realDelta = std::clamp(realSeconds, 0.0f, Time::kLongestFrame);
    delta = realDelta * scale;
    realNow += realDelta;
    now += delta;
    ++frame;
}

bool FrameClock::NextStep() {
    // A first frame of 0.05 gives steps at 0.02 and 0.04; the next would end at 0.06, so 0.01 is
    // carried over.
    isInStep = delta > 0 && stepNow + Time::kStep <= now + kTolerance;
    if (isInStep) {
        stepNow += Time::kStep;
        ++step;
    }
    return isInStep;
}

float Time::Delta() {
    return IsInStep() ? kStep : The<FrameClock>().delta;
}

float Time::RealDelta() {
    return The<FrameClock>().realDelta;
}

float Time::Now() {
    const FrameClock& clock = The<FrameClock>();
    return static_cast<float>(clock.isInStep ? clock.stepNow : clock.now);
}

float Time::RealNow() {
    return static_cast<float>(The<FrameClock>().realNow);
}

float Time::SinceSceneLoad() {
    const FrameClock& clock = The<FrameClock>();
    return static_cast<float>(clock.now - clock.sceneLoadedAt);
}

std::int64_t Time::Frame() {
    return The<FrameClock>().frame;
}

bool Time::IsInStep() {
    return The<FrameClock>().isInStep;
}

float Time::StepFraction() {
    const FrameClock& clock = The<FrameClock>();
    // With game time at 0.05 and the last step at 0.04 this is 0.5.
    return Clamp01(static_cast<float>(clock.now - clock.stepNow) / kStep);
}

float Time::Scale() {
    return The<FrameClock>().scale;
}

void Time::SetScale(float scale) {
    The<FrameClock>().scale = std::max(scale, 0.0f);
}

}  // namespace varuk
