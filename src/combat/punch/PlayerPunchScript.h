#pragma once

#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/time/Tween.h"
#include "player/interaction/IPunchableObject.h"

namespace varuk {

class ParticleEmitter;
class PickupPlaceScript;

/// The empty hand's punch. A press starts the hand's clip; the clip's moments play the swing, cast a short
/// ray from the eyes at the impact and end the punch. Whatever the ray meets is told through
/// `IPunchableObject`.
class PlayerPunchScript : public Component {
public:
    static void Describe(Type<PlayerPunchScript>& type);
    /// Empty where there is no player.
    static Handle<PlayerPunchScript> Current();

    /// Refused while a punch is under way, while the hands are busy or hold anything.
    void StartPunching();
    void PunchAnimEvent();
    void PlaySwishSFXAnimEvent();
    void PunchingAnimDone();

    bool IsPunching() const { return isPunching; }
    const RayHit& LastHit() const { return lastHit; }

    bool is1HitPunch = false;

private:
    void OnStart() override;

    Handle<Object> playerCamera;
    LayerMask raycastLayerMask = kQueryLayers;
    float raycastDist = 4;
    Handle<Object> hitParticle;

    std::vector<Handle<ParticleEmitter>> hitParticleList;
    RayHit lastHit;
    bool isPunching = false;
    /// The reset that ends a punch whose clip never says so.
    Tween tweenId;
};

/// Raises an event when punched, and always lands.
class GenericPunchableScript : public Component, public IPunchableObject {
public:
    static void Describe(Type<GenericPunchableScript>& type);

    bool Punched(bool is1HitPunch) override;

    Event<> OnPunched;
};

/// On the hand model: passes the moments of the hand's clips on to the punch and to the held tool.
class PlayerHandAnimEventHandler : public Component {
public:
    static void Describe(Type<PlayerHandAnimEventHandler>& type);

    void AnimEventPlaySFXSwish();
    void AnimEventApplyPunch();
    void AnimEventPunchDone();
    void AnimEventStartInteractPickable();
    void AnimEventDoneInteractPickable();
};

}  // namespace varuk
