/*
 * Blends joints towards the rotations that a derived Solve asks for through Turn, which records
 * each turn for Release to take back. The animator found in OnEnable decides whether the
 * constraint acts or rests.
 */
#include "engine/animation/Constraint.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"

namespace varuk {

void Constraint::Describe(Type<Constraint>& type) {
    type.Order(kEngineOrder);
    type.Field("weight", &Constraint::weight);
}

void Constraint::OnEnable() {
    int depth = 0;
    // The depth serves as the rank in the roster, which sorts lower ranks first.
    for (const Object* link = GetObject().Parent(); link; link = link->Parent()) ++depth;
    animator = GetInParent<Animator>();
    GetWorld().Get<AnimationSystem>().constraints.Add(*this, depth);
}

void Constraint::OnDisable() {
    Release();
    GetWorld().Get<AnimationSystem>().constraints.Remove(*this);
}

bool Constraint::IsResting() const {
    return animator && !animator->IsEnabled();
}

void Constraint::Apply() {
    // Nothing to add to a pose that was not set this frame.
    if (weight > 0 && !IsResting() && (!animator || animator->IsPosed())) Solve();
}

void Constraint::Turn(Object& joint, Quat localRotation, float share) {
    const Quat before = joint.LocalRotation();
    joint.SetLocalRotation(Slerp(before, localRotation, weight * share));
    // The rotation is read back from the joint, because Release compares it exactly.
    turned.push_back({joint, before, joint.LocalRotation()});
}

void Constraint::Release() {
    if (IsResting()) return;
    for (const auto& [joint, before, after] : turned) {
        // A joint that something else has rotated since then keeps its newer rotation.
        if (joint && joint->LocalRotation() == after) joint->SetLocalRotation(before);
    }
    turned.clear();
}

}  // namespace varuk
