#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "player/tools/TargetInteractablePickableBaseClass.h"

namespace varuk {

class Collider;

/// Something the bat breaks: whole, then half broken at half the hits, then destroyed. The count is kept in
/// the save under its ID, so that what was broken stays broken.
class ObjectDemolish : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<ObjectDemolish>& type);

    void Interacted(std::optional<int> amount) override;
    void UpdateModelState(int hit);
    int CurrentHit() const { return currentHit; }
    /// Also applies the look.
    void SetCurrentHit(int hit);

    /// Also at every scene start of a destroyed one, so nothing that must happen once belongs here.
    Event<> OnDestroyed;

private:
    void OnCreate() override;
    void OnStart() override;
    void Show(const Handle<Object>& shown);

    std::string ObjectID;
    int requiredHit = 3;
    int damageThresholdToHit = 0;
    Handle<Collider> hitCollider;
    Handle<Object> normalObjectState;
    Handle<Object> halfDestructState;
    Handle<Object> destroyedState;
    int currentHit = 0;
};

}  // namespace varuk
