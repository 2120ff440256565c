#pragma once

#include "engine/scene/Component.h"

namespace varuk {

/// One who walks without an agent, such as the player: agents steer round it and step out of its way, while
/// the mesh stays whole.
class NavBystander : public Component {
public:
    static void Describe(Type<NavBystander>& type);

    float Radius() const { return radius; }
    /// Where its feet are, and how fast it went in the last step of the navigation.
    Vec3 Feet() const;
    Vec3 Velocity() const { return velocity; }
    /// By the navigation, once a frame.
    void Track(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    float radius = 0.3f;
    Vec3 velocity;
    Vec3 last;
    bool isTracked = false;
};

}  // namespace varuk
