/*
 * Carries a punch from the press to the hit by way of the moments in the hand's clip.
 * `StartPunching` takes the `isPunching` lock and triggers the clip; the handler on the hand model
 * then receives the clip's events, looks up the player's punch for each and asks it for the swing
 * sound, the ray or the end. The lock is released by the clip's last event or by a timed reset,
 * whichever comes first.
 */
#include "combat/punch/PlayerPunchScript.h"

#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "player/hands/FirstPersonHand.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"

namespace varuk {
namespace {

/// How long a punch may last when its clip never ends it.
constexpr float kPunchResetSeconds = 1.5f;

}  // namespace

void PlayerPunchScript::Describe(Type<PlayerPunchScript>& type) {
    using Self = PlayerPunchScript;
    type.Field("playerCamera", &Self::playerCamera).Required();
    type.Field("raycastLayerMask", &Self::raycastLayerMask);
    type.Field("raycastDist", &Self::raycastDist);
    type.Field("hitParticle", &Self::hitParticle);
    type.State("isPunching", &Self::isPunching);
    type.State("is1HitPunch", &Self::is1HitPunch);
    type.Operation("StartPunching", &Self::StartPunching);
}
VARUK_REGISTER(PlayerPunchScript);

Handle<PlayerPunchScript> PlayerPunchScript::Current() {
    const auto player = PlayerScript::Existing();
    return player ? player->playerPunchScript : nullptr;
}

void PlayerPunchScript::OnStart() {
    tweenId = {};
    hitParticleList.clear();
    // Collected once, inactive emitters included, so that a hit need not search the effect's
    // children.
    if (hitParticle)
        for (const auto& effect : hitParticle->GetAllInChildren<ParticleEmitter>(Search::IncludeInactive))
            hitParticleList.push_back(effect);
}

void PlayerPunchScript::StartPunching() {
    const auto held = PickupPlaceScript::Current();
    if (!held) return;
    Animator& hand = held->Hand().HandAnimator();
    if (!hand.GetObject().IsActive() || isPunching || !held->CanPickupThrowSwitch() ||
        held->GetCurrHeldItem())
        return;
    isPunching = true;
    hand.SetTrigger("Nonjok");
    // A reset left over from an earlier punch would release the lock in the middle of this one.
    tweenId.Cancel();
    // A clip that is cut short may never send its last event. Without this reset the lock would
    // then stay on and every later press would be refused.
    tweenId = Tween::After(this, kPunchResetSeconds, [this] {
        tweenId = {};
        isPunching = false;
    });
}

void PlayerPunchScript::PunchAnimEvent() {
    // Cast from the camera and not from the fist, so the punch lands where the player looks. The
    // result is stored before `Punched` is called, so whoever is punched can read the point from
    // `LastHit`; a miss overwrites it too.
    lastHit = Physics::Raycast({playerCamera->Position(), playerCamera->Forward()}, raycastDist,
                               {raycastLayerMask, Triggers::Hit});
    if (!lastHit) return;
    // A character's collider may sit on a part of it.
    const auto punchable = lastHit.collider->GetObject().GetInParent<IPunchableObject>();
    // The target has the last word: if it returns false, there is neither particle nor hit sound.
    if (!punchable || !punchable->Punched(is1HitPunch)) return;
    // Moved first, so that the emitters play at the point of impact.
    if (hitParticle) hitParticle->SetPosition(lastHit.point);
    for (const auto& effect : hitParticleList)
        if (effect) effect->Play();
    PlaySFX("PunchHit");
}

void PlayerPunchScript::PlaySwishSFXAnimEvent() {
    PlaySFX("PunchSwish");
}

void PlayerPunchScript::PunchingAnimDone() {
    isPunching = false;
    // The handle is kept, as the reset's own end would clear it.
    if (tweenId.Id() != 0) tweenId.Cancel();
}

void GenericPunchableScript::Describe(Type<GenericPunchableScript>& type) {
    type.Field("OnPunched", &GenericPunchableScript::OnPunched);
}
VARUK_REGISTER(GenericPunchableScript);

bool GenericPunchableScript::Punched(bool) {
    // The one-hit flag makes no difference here. Returning true is what makes the puncher show and
    // sound the hit.
    OnPunched.Raise();
    return true;
}

void PlayerHandAnimEventHandler::Describe(Type<PlayerHandAnimEventHandler>& type) {
    using Self = PlayerHandAnimEventHandler;
    type.Operation("AnimEventPlaySFXSwish", &Self::AnimEventPlaySFXSwish);
    type.Operation("AnimEventApplyPunch", &Self::AnimEventApplyPunch);
    type.Operation("AnimEventPunchDone", &Self::AnimEventPunchDone);
    type.Operation("AnimEventStartInteractPickable", &Self::AnimEventStartInteractPickable);
    type.Operation("AnimEventDoneInteractPickable", &Self::AnimEventDoneInteractPickable);
}
VARUK_REGISTER(PlayerHandAnimEventHandler);

void PlayerHandAnimEventHandler::AnimEventPlaySFXSwish() {
    // In a scene without a player the event is simply dropped.
    if (const auto punch = PlayerPunchScript::Current()) punch->PlaySwishSFXAnimEvent();
}

void PlayerHandAnimEventHandler::AnimEventApplyPunch() {
    if (const auto punch = PlayerPunchScript::Current()) punch->PunchAnimEvent();
}

void PlayerHandAnimEventHandler::AnimEventPunchDone() {
    if (const auto punch = PlayerPunchScript::Current()) punch->PunchingAnimDone();
}

void PlayerHandAnimEventHandler::AnimEventStartInteractPickable() {
    // This pair goes to the script that holds the item, not to the punch.
    if (const auto held = PickupPlaceScript::Current()) held->AnimEventStartInteractPickable();
}

void PlayerHandAnimEventHandler::AnimEventDoneInteractPickable() {
    if (const auto held = PickupPlaceScript::Current()) held->AnimEventDoneInteractPickable();
}

}  // namespace varuk
