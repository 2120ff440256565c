/*
 * Acts only in the animation phase, and releases the constraints' turns before anything new is
 * posed, so that they start from clean joints.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Constraint.h"
#include "engine/animation/Sequence.h"

namespace varuk {

void AnimationSystem::Run(Phase phase) {
    if (phase != Phase::Animation) return;
    constraints.ForEach(&Constraint::Release);
    sequences.ForEach(&Sequence::Advance);
    animators.ForEach(&Animator::Animate);
    constraints.ForEach(&Constraint::Apply);
}

}  // namespace varuk
