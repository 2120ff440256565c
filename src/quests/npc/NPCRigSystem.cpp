/*
 * Turns a character's head and body towards the player by blending the weights of two aim
 * constraints. When the player enters, both constraints are aimed at the player's camera and the
 * parts chosen by onlyHead and onlyBody blend in; when the player leaves, the same parts blend
 * out. Head and body have a tween each, so one can be restarted without disturbing the other.
 */
#include "quests/npc/NPCRigSystem.h"

#include "engine/Engine.h"
#include "engine/animation/AimConstraint.h"
#include "engine/render/Camera.h"
#include "player/hub/PlayerScript.h"

namespace varuk {

void NPCRigSystem::Describe(Type<NPCRigSystem>& type) {
    type.Field("headConstraint", &NPCRigSystem::headConstraint);
    type.Field("bodyConstraint", &NPCRigSystem::bodyConstraint);
    type.Field("onlyHead", &NPCRigSystem::onlyHead);
    type.Field("onlyBody", &NPCRigSystem::onlyBody);
    type.Field("useCustomWeight", &NPCRigSystem::useCustomWeight);
    type.Field("headWeight", &NPCRigSystem::headWeight);
    type.Field("bodyWeight", &NPCRigSystem::bodyWeight);
    type.State("disablePlayerDetection", &NPCRigSystem::disablePlayerDetection);
    type.Operation("SetPlayerDetection", &NPCRigSystem::SetPlayerDetection);
    type.Operation("PlayerTriggerEnter", &NPCRigSystem::PlayerTriggerEnter);
    type.Operation("PlayerTriggerExit", &NPCRigSystem::PlayerTriggerExit);
    type.Operation("RiggingHeadAnimation", &NPCRigSystem::RiggingHeadAnimation);
    type.Operation("RiggingBodyAnimation", &NPCRigSystem::RiggingBodyAnimation);
    type.Operation("RiggingBodyHeadAnimation", &NPCRigSystem::RiggingBodyHeadAnimation);
}
VARUK_REGISTER(NPCRigSystem);

void NPCRigSystem::OnStart() {
    disablePlayerDetection = false;
    if (headConstraint) headConstraint->SetWeight(0);
    if (bodyConstraint) bodyConstraint->SetWeight(0);
    tweenIDHead = tweenIDBody = {};
}

void NPCRigSystem::PlayerTriggerEnter() {
    // With detection off, entering and leaving are both ignored, so a weight that is already
    // blended in stays until something else changes it.
    if (disablePlayerDetection) return;
    const auto player = PlayerScript::Existing();
    // The eyes the player sees with: the dialogue camera only moves there when a cutscene begins.
    if (player && player->playerCamera) SetOnlyOneTarget(&player->playerCamera->GetObject(), 1);
    // The flags do not exclude each other: with both set, both parts blend, and with neither set,
    // no weight changes.
    if (onlyBody) RiggingBodyAnimation(false);
    if (onlyHead) RiggingHeadAnimation(false);
}

void NPCRigSystem::PlayerTriggerExit() {
    if (disablePlayerDetection) return;
    if (onlyBody) RiggingBodyAnimation(true);
    if (onlyHead) RiggingHeadAnimation(true);
}

// The weight given here belongs to the source; the constraint's own weight, which Blend drives, is
// separate.
void NPCRigSystem::SetOnlyOneTarget(Object* target, float defaultWeight) {
    for (const auto& constraint : {headConstraint, bodyConstraint}) {
        if (constraint) constraint->SetSources({{target, defaultWeight}});
    }
}

// Starts from the present weight, so a reversal midway does not jump: leaving at 0.5 blends from
// 0.5 to 0. Blending in ends at 1, or at fullWeight when useCustomWeight is set. The old tween is
// cancelled first, so two never write the same weight.
void NPCRigSystem::Blend(Handle<AimConstraint>& constraint, Tween& tween, float fullWeight, bool reverse) {
    tween.Cancel();
    tween = {};
    if (!constraint) return;
    const Handle<AimConstraint> aim = constraint;
    const float to = reverse ? 0 : (useCustomWeight ? fullWeight : 1);
    tween = Tween::Value(this, aim->Weight(), to, reverse ? kBlendOutSeconds : kBlendInSeconds,
                         [aim](float weight) { aim->SetWeight(weight); });
}

void NPCRigSystem::RiggingHeadAnimation(bool reverse) {
    Blend(headConstraint, tweenIDHead, headWeight, reverse);
}

void NPCRigSystem::RiggingBodyAnimation(bool reverse) {
    Blend(bodyConstraint, tweenIDBody, bodyWeight, reverse);
}

void NPCRigSystem::RiggingBodyHeadAnimation(bool reverse) {
    RiggingBodyAnimation(reverse);
    RiggingHeadAnimation(reverse);
}

// Takes effect at once, without a tween, and uses 1 even when useCustomWeight is set.
void NPCRigSystem::EnableHeadRigging() {
    if (headConstraint) headConstraint->SetWeight(1);
}

void NPCRigSystem::DisableHeadRigging() {
    if (headConstraint) headConstraint->SetWeight(0);
}

void NPCRigSystem::EnableBodyRigging() {
    if (bodyConstraint) bodyConstraint->SetWeight(1);
}

void NPCRigSystem::DisableBodyRigging() {
    if (bodyConstraint) bodyConstraint->SetWeight(0);
}

}  // namespace varuk
