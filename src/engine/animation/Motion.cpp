#include "engine/animation/Motion.h"

namespace varuk {

void Motion::Describe(Type<Motion>& type) {
    type.Field("clip", &Motion::clip);
    type.Field("blend", &Motion::blend);
    type.Field("motions", &Motion::motions);
    type.Field("at", &Motion::at);
    type.Field("speed", &Motion::speed);
    type.Field("smoothing", &Motion::smoothing);
}

// Gradient bands: a motion counts for as much as the point has not yet gone towards any other. Along one
// parameter, that is plain interpolation between the two neighbours.
void Motion::Weigh(Vec2 point, std::span<float> weights) const {
    float total = 0;
    for (std::size_t i = 0; i < motions.size(); ++i) {
        weights[i] = 1;
        for (const Motion& other : motions) {
            const Vec2 towards = other.at - motions[i].at;
            const float distanceSquared = glm::dot(towards, towards);
            if (distanceSquared == 0) continue;
            const float gone = glm::dot(point - motions[i].at, towards) / distanceSquared;
            weights[i] = std::min(weights[i], Clamp01(1 - gone));
        }
        total += weights[i];
    }
    for (float& weight : weights) weight /= total;
}

}  // namespace varuk
