/*
 * Counts the hits on a breakable object and shows one of three models to match the count. A swing
 * enters through Interacted, which filters it, raises the count by one and passes it to the save.
 * A saved count enters through OnStart once the game is ready. Both paths go through
 * SetCurrentHit, so the count, model, collider and OnDestroyed stay in step.
 */
#include "combat/bat/ObjectDemolish.h"

#include <cmath>

#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "ui/notices/Notices.h"

namespace varuk {

void ObjectDemolish::Describe(Type<ObjectDemolish>& type) {
    using Self = ObjectDemolish;
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("ObjectID", &Self::ObjectID);
    type.Field("requiredHit", &Self::requiredHit);
    type.Field("damageThresholdToHit", &Self::damageThresholdToHit);
    type.Field("hitCollider", &Self::hitCollider);
    type.Field("normalObjectState", &Self::normalObjectState).Required();
    type.Field("halfDestructState", &Self::halfDestructState).Required();
    type.Field("destroyedState", &Self::destroyedState).Required();
    type.Field("OnDestroyed", &Self::OnDestroyed);
    type.State("currentHit", &Self::currentHit);
}
VARUK_REGISTER(ObjectDemolish);

void ObjectDemolish::OnCreate() {
    Show(normalObjectState);
    if (hitCollider) hitCollider->SetEnabled(true);
}

void ObjectDemolish::OnStart() {
    // Without an ID there is no key to save under, so such an object starts whole each time.
    if (ObjectID.empty()) return;
    GameManager::WaitUntilInitialize(this, [this] {
        if (const auto saves = OfflineDataManager::Existing())
            SetCurrentHit(saves->LoadDemolishObject(ObjectID));
    });
}

void ObjectDemolish::Show(const Handle<Object>& shown) {
    for (const auto& look : {normalObjectState, halfDestructState, destroyedState})
        if (look) look->SetActive(look == shown);
}

void ObjectDemolish::SetCurrentHit(int hit) {
    currentHit = hit;
    UpdateModelState(hit);
}

void ObjectDemolish::UpdateModelState(int hit) {
    // Ties go to the even number in the default rounding mode: 3 required hits give 1.5 and so 2,
    // while 5 give 2.5 and also 2.
    const int half = static_cast<int>(std::nearbyint(static_cast<float>(requiredHit) * 0.5f));
    if (hit >= requiredHit) {
        Show(destroyedState);
        if (hitCollider) hitCollider->SetEnabled(false);
        OnDestroyed.Raise();
    } else if (hit >= half) {
        Show(halfDestructState);
    } else {
        Show(normalObjectState);
    }
}

void ObjectDemolish::Interacted(std::optional<int> amount) {
    if (!amount) return;
    if (*amount < damageThresholdToHit) return ShowNotice("popup-bat-level-not-met", {.duration = 3});
    // Stops hits on a destroyed object, which would otherwise raise OnDestroyed again.
    if (currentHit >= requiredHit) return;
    // One per accepted swing, however large the amount.
    SetCurrentHit(currentHit + 1);
    if (ObjectID.empty()) return;
    if (const auto saves = OfflineDataManager::Existing()) {
        saves->SaveDemolishObject(ObjectID, currentHit);
        saves->MarkSaveIsRequired();
    }
}

}  // namespace varuk
