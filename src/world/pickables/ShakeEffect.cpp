/*
 * Loops a sine-shaped stretch on the object's scale and puts the noted scale back when it is
 * stopped.
 */
#include "world/pickables/ShakeEffect.h"

namespace varuk {

void ShakeEffect::Describe(Type<ShakeEffect>& type) {
    type.Field("strength", &ShakeEffect::strength);
    type.Field("secondsPerShake", &ShakeEffect::secondsPerShake);
}
VARUK_REGISTER(ShakeEffect);

void ShakeEffect::SetShaking(bool active) {
    // Starting twice would note a stretched scale as the one to return to.
    if (active == shake.IsRunning()) return;
    if (!active) {
        shake.Cancel();
        return GetObject().SetLocalScale(restScale);
    }
    restScale = GetObject().LocalScale();
    const auto stretch = [this](float phase) {
        // With strength 0.025, a quarter through the loop gives 1.025 in x and z and 0.975 in y.
        const float amount = strength * std::sin(2 * kPi * phase);
        GetObject().SetLocalScale(restScale * Vec3(1 + amount, 1 - amount, 1 + amount));
    };
    shake = Tween::Progress(this, secondsPerShake, stretch).Loop();
}

}  // namespace varuk
