#pragma once

#include "engine/scene/Component.h"

namespace varuk {

/// Makes an item quiver while the player tugs at it. It works on the scale, which no save holds, so a save in
/// the middle of it cannot shift the item.
class ShakeEffect : public Component {
public:
    static void Describe(Type<ShakeEffect>& type);

    void SetShaking(bool active);

private:
    /// The share by which it stretches.
    float strength = 0.025f;
    float secondsPerShake = 0.11f;

    Vec3 restScale{1};
    Tween shake;
};

}  // namespace varuk
