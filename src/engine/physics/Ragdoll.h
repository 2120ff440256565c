#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace varuk {

class Collider;
class RigidBody;

/// One limb of a ragdoll: a joint of the skeleton that becomes a body.
struct RagdollLimb {
    static void Describe(Type<RagdollLimb>& type);

    /// The joint's name below the figure.
    std::string bone;
    /// The joint at the far end of the limb, below `bone`: the limb is a capsule from one to the other.
    /// Without it, a ball of `radius` round `center`.
    std::string to;
    float radius = 0.08f;
    /// In the bone's space.
    Vec3 center;
    float mass = 1;
    /// How far it may lean from its rest pose, and turn about itself, in degrees. The first limb hangs from
    /// nothing.
    float swing = 45;
    float twist = 20;
    /// For a knee or an elbow, in the bone's space: see `RagdollJoint::hinge`.
    std::optional<Vec3> hinge;
};

/// The limbs of a skeleton, for every figure that shares it.
class RagdollShape : public Asset {
public:
    static void Describe(Type<RagdollShape>& type);

    void Validate(Validation& validation) const override;

    /// Each limb after the one it hangs from; the first is the main body.
    std::vector<RagdollLimb> limbs;
    /// Where the limbs go while they are loose; left alone without one.
    std::optional<Layer> layer;
    /// Of every limb: the share of its speed, and of its spin, that it loses in a second.
    float drag = 0.1f;
    float angularDrag = 0.8f;
};

/// Makes a skeleton a ragdoll: each limb of the shape becomes a body with a capsule and a joint, which follow
/// the animation until the figure goes limp. Going limp stops the figure's `Animator`, and with it the
/// constraints below it; the limbs fall from the pose they were in.
class Ragdoll : public Component {
public:
    static void Describe(Type<Ragdoll>& type);

    void SetLimp(bool limp);
    bool IsLimp() const { return limp; }
    /// Shoves the main body, in newton seconds.
    void Knock(Vec3 impulse);

    Handle<RigidBody> MainBody() const { return bodies.empty() ? nullptr : bodies.front(); }
    const std::vector<Handle<RigidBody>>& Bodies() const { return bodies; }
    const std::vector<Handle<Collider>>& Colliders() const { return colliders; }
    /// Whether every body has come to rest.
    bool IsSettled() const;

private:
    void OnCreate() override;
    void Validate(Validation& validation) const override;

    void Build();

    const RagdollShape* shape = nullptr;

    std::vector<Handle<RigidBody>> bodies;
    std::vector<Handle<Collider>> colliders;
    bool limp = false;
};

}  // namespace varuk
