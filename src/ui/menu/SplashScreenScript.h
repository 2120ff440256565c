#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class AnimationOpenClose;

/// Plays the splash, and then loads the scene that comes next in order.
class SplashScreenScript : public Component {
public:
    static void Describe(Type<SplashScreenScript>& type);

private:
    void OnStart() override;

    /// The first of each sets the pace.
    std::vector<Handle<AnimationOpenClose>> animOpen;
    std::vector<Handle<AnimationOpenClose>> animClose;
};

}  // namespace varuk
