/*
 * Runs a delivered crate from its set-up to its removal. `InitCrate` gives it an item and the
 * look, physics and trigger to suit. Opening it spawns the item, while staff who take the item
 * themselves report through `StaffDoneTakingItem`. Both ways end in `Empty`, which hides the
 * crate, strikes the delivery off and starts the timer that `OnFrame` counts down before
 * destroying the object.
 */
#include "business/delivery/DeliveryCrate.h"

#include "business/delivery/DeliverySystem.h"
#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/widgets/ImageBox.h"
#include "player/interaction/TriggerEventBaseClass.h"
#include "quests/story/QuestStoryTutorialSceneInstance.h"
#include "restaurant/staff/PlatterStaff.h"
#include "restaurant/staff/StaffManager.h"
#include "world/items/BuildItem.h"
#include "world/items/IItemProperties.h"
#include "world/pickables/PickablesScript.h"
#include "world/placement/PlacedObjectStorage.h"

namespace varuk {

void PhysicsConfiguration::Describe(Type<PhysicsConfiguration>& type) {
    type.Field("size", &PhysicsConfiguration::size);
    type.Field("mass", &PhysicsConfiguration::mass);
    type.Field("drag", &PhysicsConfiguration::drag);
    type.Field("angularDrag", &PhysicsConfiguration::angularDrag);
}

void DeliveryCrateItemCanvasManager::Describe(Type<DeliveryCrateItemCanvasManager>& type) {
    type.Field("images", &DeliveryCrateItemCanvasManager::images);
}
VARUK_REGISTER(DeliveryCrateItemCanvasManager);

void DeliveryCrateItemCanvasManager::SetSprite(const Sprite* icon) {
    for (const auto& image : images) image->SetSprite(icon);
}

void DeliveryCrate::Describe(Type<DeliveryCrate>& type) {
    type.Field("crateRigid", &DeliveryCrate::crateRigid).Required();
    type.Field("crateCollider", &DeliveryCrate::crateCollider);
    type.Field("crateVisualRoot", &DeliveryCrate::crateVisualRoot).Required();
    type.Field("itemSprites", &DeliveryCrate::itemSprites);
    type.Field("isFixedSize", &DeliveryCrate::isFixedSize);
    type.Field("smallSizeVisual", &DeliveryCrate::smallSizeVisual);
    type.Field("mediumSizeVisual", &DeliveryCrate::mediumSizeVisual);
    type.Field("largeSizeVisual", &DeliveryCrate::largeSizeVisual);
    type.Field("smallSizePhysiscs", &DeliveryCrate::smallSizePhysiscs);
    type.Field("mediumSizePhysiscs", &DeliveryCrate::mediumSizePhysiscs);
    type.Field("largeSizePhysiscs", &DeliveryCrate::largeSizePhysiscs);
    type.Field("interactTrigger", &DeliveryCrate::interactTrigger);
    type.Field("cratePhysics", &DeliveryCrate::cratePhysics);
    type.Field("interactParticle", &DeliveryCrate::interactParticle);
    type.Field("_spawnPosOffset", &DeliveryCrate::_spawnPosOffset);
    type.State("crateID", &DeliveryCrate::crateID);
    type.Operation("OnInteract", &DeliveryCrate::OnInteract);
}
VARUK_REGISTER(DeliveryCrate);

void DeliveryCrate::Apply(const PhysicsConfiguration& physics) {
    crateRigid->SetMass(physics.mass);
    crateRigid->SetDrag(physics.drag);
    crateRigid->SetAngularDrag(physics.angularDrag);
}

void DeliveryCrate::InitCrate(const std::string& id, const BuildItem* item, const std::string& properties) {
    crateID = id;
    content = item;
    itemProperties = properties;
    if (itemSprites && content) {
        itemSprites->GetObject().SetActive(true);
        itemSprites->SetSprite(content->ItemSprite());
    }
    if (isFixedSize) {
        if (interactTrigger && content) interactTrigger->ChangeInteractionNameStringID(content->ItemNameID());
        // A crate of fixed size keeps the collider and trigger it was set up with and skips the
        // choice of a visual.
        return Apply(cratePhysics);
    }
    // The order is that of the values of `deliveryCrateSize`, which index this array: 0 is small,
    // 1 medium and 2 large.
    const std::pair<Handle<Object>, const PhysicsConfiguration*> sizes[] = {
        {smallSizeVisual, &smallSizePhysiscs},
        {mediumSizeVisual, &mediumSizePhysiscs},
        {largeSizeVisual, &largeSizePhysiscs}};
    // All are hidden first, so that just the chosen one shows, whatever was active before.
    for (const auto& [visual, physics] : sizes) {
        if (visual) visual->SetActive(false);
    }
    const int size = content ? static_cast<int>(content->deliveryCrateSize) : 0;
    // A size outside the table, or one without a visual, leaves every size hidden and the physics
    // unchanged.
    if (size >= 0 && size < 3 && sizes[size].first) {
        Object& visual = *sizes[size].first;
        visual.SetActive(true);
        // The collider and trigger must follow the chosen visual, since `Empty` later switches off
        // this collider and the item's name goes to this trigger.
        crateCollider = visual.Get<Collider>();
        interactTrigger = visual.GetInChildren<TriggerEventBaseClass>();
        Apply(*sizes[size].second);
    }
    if (interactTrigger && content) interactTrigger->ChangeInteractionNameStringID(content->ItemNameID());
}

void DeliveryCrate::OnInteract() {
    // An emptied crate lives on until its timer runs out. Without the timer test, a second press
    // in that time would spawn the item again.
    if (isStaffInteracting || _despawnTimer > 0) return;
    if (content) {
        _spawnPos = Position() + Vec3(0, _spawnPosOffset, 0);
        // An object for the ceiling is turned half round about the x axis; others keep the
        // identity rotation.
        const Quat turn = content->isCeilingObject ? FromEuler({180, 0, 0}) : Quat(1, 0, 0, 0);
        Object& item = content->Spawn(
            itemProperties,
            {.parent = PlacedObjectStorage::ObjectParent(), .position = _spawnPos, .rotation = turn});
        if (const auto pickable = item.Get<PickablesScript>()) pickable->SetIsPlaced(false);
        if (QuestStoryTutorialSceneInstance::IsStepDue("tutorial-1", "tutorial-2")) {
            if (const auto tutorial = QuestStoryTutorialSceneInstance::Find())
                tutorial->OpenCrateProgressQ2();
        }
    }
    // Reached without content too, so a crate with no item still goes away when opened.
    Empty();
    // The platter may be on the way to this crate, so its walk is called off by the crate's ID.
    if (const auto platter = FirstHiredStaff<PlatterStaff>(StaffTypeEnum::Platter))
        platter->CancelWalkCrate(crateID);
}

void DeliveryCrate::StaffDoneTakingItem() {
    // Spawns nothing, as the item is already with the staff.
    Empty();
}

void DeliveryCrate::Empty() {
    if (crateCollider) crateCollider->SetEnabled(false);
    // With its collider off, a simulated body would fall through the floor; a kinematic one stays
    // where it is.
    crateRigid->SetKinematic(true);
    crateVisualRoot->SetActive(false);
    if (itemSprites) itemSprites->GetObject().SetActive(false);
    if (const auto deliveries = DeliverySystem::Existing()) deliveries->RemoveItemOnDelivery(crateID);
    if (interactParticle) interactParticle->Play();
    // Keeps the object alive for a moment after it is hidden, and marks it as emptied for
    // `OnInteract`.
    _despawnTimer = 1;
    AudioManager::Instance()->PlaySFXAtPoint("Cardboard", Position());
}

void DeliveryCrate::OnFrame() {
    // Zero means the crate has not been emptied. From 1, frames of 0.4 leave 0.6, then 0.2, then
    // -0.2, and the third destroys it.
    if (_despawnTimer <= 0) return;
    _despawnTimer -= Time::Delta();
    if (_despawnTimer <= 0) GetObject().Destroy();
}

}  // namespace varuk
