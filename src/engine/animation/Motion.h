#pragma once

#include <span>
#include <vector>

#include "engine/animation/Clip.h"

namespace varuk {

/// What a state plays: a clip, a blend of further motions, or nothing. The clips of a blend keep in step.
struct Motion {
    static void Describe(Type<Motion>& type);

    const Clip* clip = nullptr;
    /// The one or two parameters that choose among `motions`.
    std::vector<std::string> blend;
    std::vector<Motion> motions;
    /// The parameter values at which this motion is all of its parent's blend.
    Vec2 at{0};
    float speed = 1;
    /// The seconds that a blend takes to follow a jump of its parameters.
    float smoothing = 0;

    // Filled in by the graph.
    std::vector<int> parameters;
    /// Its number among all the motions of its state.
    int index = 0;

    /// How much of each of `motions` there is at a point; they add up to 1.
    void Weigh(Vec2 point, std::span<float> weights) const;
};

}  // namespace varuk
