#include "world/pickables/ItemTriggers.h"

#include "engine/physics/RigidBody.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {

VARUK_REGISTER(TriggerPlaceThrown);

void TriggerPlaceThrown::OnTriggerEnter(Collider& other) {
    constexpr float kDelay = 1;
    const auto pickable = other.Get<PickablesScript>();
    if (!pickable || !pickable->destroyOnSpecificSpot) return;
    // Its own delay stays as it is: an item that is fished out in time must not vanish after every later
    // throw.
    pickable->OnThrown.Raise();
    pickable->VanishAfter(kDelay);
}

void KinematicReleaseScript::Describe(Type<KinematicReleaseScript>& type) {
    type.Operation("MakeAllRBNonKinematic", &KinematicReleaseScript::MakeAllRBNonKinematic);
}
VARUK_REGISTER(KinematicReleaseScript);

void KinematicReleaseScript::OnTriggerEnter(Collider& other) {
    const Handle<RigidBody> body = other.Body();
    if (!IsRunning() || !body || other.GetObject().GetLayer() != kPickableLayer) return;
    if (std::ranges::find(rbList, body.Get(), &Handle<RigidBody>::Get) == rbList.end())
        rbList.push_back(body);
}

void KinematicReleaseScript::OnTriggerExit(Collider& other) {
    std::erase(rbList, other.Body().Get());
}

void KinematicReleaseScript::MakeAllRBNonKinematic() {
    for (const Handle<RigidBody>& body : std::exchange(rbList, {})) {
        const auto pickable = body ? body->Get<PickablesScript>() : nullptr;
        // One that has just been picked up may not have been heard leaving yet.
        if (!pickable || body->GetObject().GetLayer() == kHeldItemLayer) continue;
        const bool staysFrozen = body->IsKinematic() && body->GetObject().GetLayer() == kPickableLayer;
        if (!staysFrozen || !pickable->ObjBelowPickedUp()) pickable->SetFrozen(false);
    }
}

}  // namespace varuk
