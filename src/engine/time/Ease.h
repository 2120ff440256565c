#pragma once

namespace varuk {

// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBounce, OutBounce, InOutBounce,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    Spring,  ///< overshoots and settles
    Punch,   ///< swings out towards the target and settles back at the start
};
// clang-format on

/// How far along the way a movement is when the fraction `t` of its time has passed.
float Eased(Ease ease, float t);

}  // namespace varuk
