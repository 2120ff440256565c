#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace varuk {

class Animator;

/// Turns joints after the clips have posed them, parents before children. It rests while the animator above
/// it is disabled, so that a ragdoll can take the joints over.
class Constraint : public Component {
public:
    static void Describe(Type<Constraint>& type);

    /// From 0, the pose as it is, to 1.
    float Weight() const { return weight; }
    void SetWeight(float value) { weight = value; }

protected:
    /// Turns the joint by the weight towards a local rotation, until the next frame's pose.
    void Turn(Object& joint, Quat localRotation, float share = 1);

private:
    friend class AnimationSystem;

    struct Turned {
        Handle<Object> joint;
        Quat before;
        Quat after;
    };

    virtual void Solve() = 0;

    void OnEnable() override;
    void OnDisable() override;
    bool IsResting() const;
    void Apply();
    /// Undoes the turns, so that they do not add up on joints that no clip drives.
    void Release();

    float weight = 1;
    Handle<Animator> animator;
    std::vector<Turned> turned;
};

}  // namespace varuk
