#pragma once

#include <cstdint>

namespace varuk {

/// The current world's clocks, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    static constexpr float kStep = 0.02f;
    /// A longer frame counts as this long, so that a hitch cannot pile up steps.
    static constexpr float kLongestFrame = 1.0f / 3;

    /// The game time that this frame covers; inside a step, `kStep`.
    static float Delta();
    static float RealDelta();
    /// Game time since the world began; inside a step, the step's time.
    static float Now();
    static float RealNow();
    static float SinceSceneLoad();
    /// 0 before the first frame.
    static std::int64_t Frame();
    static bool IsInStep();
    /// How far game time has run past the last step, as a fraction of a step: for drawing between steps.
    static float StepFraction();

    static float Scale();
    /// Counts from the next frame. At 0 frames still run and steps do not.
    static void SetScale(float scale);
};

/// The world's slot behind `Time`. Sums are doubles, so that they stay exact over a long run.
struct FrameClock {
    /// A moment this near counts as reached: sixty frames of a rounded sixtieth must make a second.
    static constexpr double kTolerance = 1e-5;

    double now = 0;
    double realNow = 0;
    double stepNow = 0;
    double sceneLoadedAt = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    std::int64_t step = 0;
    bool isInStep = false;

    void BeginFrame(float realSeconds);
    /// Enters the next step if one is due, and otherwise leaves the steps.
    bool NextStep();
};

}  // namespace varuk
