/*
 * Runs one storage rack for the player and for staff. Every way of putting an item in ends in
 * Store, which spawns a fitted, frozen copy, and every way of taking one out ends in DestroyCopy.
 * The handle to that copy is the only record of whether the rack is full. Both ends finish with
 * ShowInteractions, so the player is offered either giving or taking; staff on the way switch both
 * off until they cancel or finish.
 */
#include "world/storage/GeneralStorageRackScript.h"

#include "core/audio/AudioManager.h"
#include "core/roles/ProgressRole.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "player/hands/PickupPlaceScript.h"
#include "quests/story/QuestStoryTutorialSceneInstance.h"
#include "restaurant/staff/CookStaff.h"
#include "restaurant/staff/StaffManager.h"
#include "ui/notices/Notices.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"
#include "world/items/IItemProperties.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

/// No look ray hits it, and nothing pushes it.
constexpr Layer kStoredLayer{22};

// Without a progress holder this is false, so nothing is held back on account of a quest.
bool IsStillToDo(const std::string& questID) {
    const auto progress = ProgressRole::Holder();
    return progress && !progress->IsCompletedQuestClaimed(questID);
}

}  // namespace

void GeneralStorageRackScript::Describe(Type<GeneralStorageRackScript>& type) {
    type.Field("pickablePos", &GeneralStorageRackScript::pickablePos).Required();
    type.Field("giveItemInteraction", &GeneralStorageRackScript::giveItemInteraction).Required();
    type.Field("takeItemInteraction", &GeneralStorageRackScript::takeItemInteraction).Required();
    type.Field("staffPos", &GeneralStorageRackScript::staffPos);
    type.Field("room", &GeneralStorageRackScript::room);
    type.Field("onItemPut", &GeneralStorageRackScript::onItemPut);
    type.Field("onItemTaken", &GeneralStorageRackScript::onItemTaken);
    type.Operation("PutItem", &GeneralStorageRackScript::PutItem);
    type.Operation("TakeItem", &GeneralStorageRackScript::TakeItem);
}
VARUK_REGISTER(GeneralStorageRackScript);

const BuildItem* GeneralStorageRackScript::StoredItem() const {
    return storedPickable ? storedPickable->itemToPlace : nullptr;
}

void GeneralStorageRackScript::PutItem(Handle<Object> item) {
    const Handle<PickablesScript> pickable = item ? item->Get<PickablesScript>() : nullptr;
    if (!pickable) return;
    if (ProgressRole::IsTutorialRunning() && IsStillToDo("tutorial-4"))
        return ShowNotice("finish-tutorial-first");
    // The hand would keep it, and there would be two.
    if (pickable->isNotDestroyable) return ShowRefusal("rack-refuses-item");
    // The copy is made while the held object still exists, since its properties are read from it.
    // A full rack stops here, and the item stays in the hand.
    if (!Store(pickable->itemToPlace, ItemPropertiesOf(item))) return;

    PickupPlaceScript::Current()->DestroyCurrHeldItem();
    PlaySFX("Place");
    onItemPut.Raise();
    // Asked only after storing, so that the cooks find the rack already filled.
    AskHiredStaff<CookStaff>(StaffTypeEnum::Cook, [](CookStaff& cook) { return cook.CheckAll(); });
    if (QuestStoryTutorialSceneInstance::IsStepDue("tutorial-4", "tutorial-4.2")) {
        if (const auto tutorial = QuestStoryTutorialSceneInstance::Find()) tutorial->Q3_3SpawnCrate();
    }
}

void GeneralStorageRackScript::TakeItem() {
    if (IsStillToDo("tutorial-6.5")) return ShowNotice("finish-tutorial-first");
    if (IsEmpty()) return;
    const auto hands = PickupPlaceScript::Current();
    if (hands->GetCurrHeldItem()) return ShowNotice("popup-need-empty-hand");

    // Both parts are read before the copy is destroyed; afterwards StoredItem would be null and
    // the properties gone.
    const ItemDataRuntime taken{StoredItem(), ItemPropertiesOf(storedPickable->GetObject())};
    ItemSlots& hand = InventoryManager::Instance()->ListHandItem;
    // If the hand does not accept the item, nothing has changed yet and the copy stays on the
    // rack.
    if (!hand.AddItemToSlot(taken, hands->CurrSelectedItemIdx(), ItemSourceChangeEnum::System)) return;
    DestroyCopy();
    PlaySFX("Pickup");
    onItemTaken.Raise();
    if (QuestStoryTutorialSceneInstance::IsStepDue("tutorial-6.5", "tutorial-7", false)) {
        if (const auto tutorial = QuestStoryTutorialSceneInstance::Find()) tutorial->TakeRiceStockQ7();
    }
}

void GeneralStorageRackScript::StaffStartTakingItem() {
    giveItemInteraction->SetActive(false);
    takeItemInteraction->SetActive(false);
}

void GeneralStorageRackScript::StaffCancelTakeItem() {
    reservedStaff = nullptr;
    // The contents decide what is offered again: a rack that is still full offers taking.
    ShowInteractions();
}

void GeneralStorageRackScript::StaffDoneTakingItem() {
    reservedStaff = nullptr;
    DestroyCopy();
}

bool GeneralStorageRackScript::StaffDonePutItem(Object& item) {
    const auto pickable = item.Get<PickablesScript>();
    return pickable && Store(pickable->itemToPlace, ItemPropertiesOf(item));
}

GeneralStorageRackSaveData GeneralStorageRackScript::Save() const {
    const BuildItem* item = StoredItem();
    // The blank record still holds this rack's place in the manager's list.
    if (!item || item->dontSaveObject) return {};
    return {item->ItemID(), ItemPropertiesOf(storedPickable->GetObject())};
}

void GeneralStorageRackScript::Load(const GeneralStorageRackSaveData& record) {
    Store(DataManager::GetBuildItemData(record.itemId), record.properties);
}

// A null item or a full rack changes nothing and gives false, which tells PutItem and the staff to
// keep their own object.
bool GeneralStorageRackScript::Store(const BuildItem* item, const std::string& properties) {
    if (!item || !IsEmpty()) return false;
    Object& copy = item->Spawn(properties, {.parent = pickablePos});
    FitIntoRoom(copy);
    // The layer is set on the whole subtree, because a child left on its old layer could still be
    // hit by a look ray.
    for (Object* piece : copy.Subtree()) piece->SetLayer(kStoredLayer);
    // From here on IsEmpty is false, which ShowInteractions below relies on.
    storedPickable = copy.Get<PickablesScript>();
    storedPickable->SetFrozen(true);
    storedPickable->SetEnabled(false);
    ShowInteractions();
    return true;
}

// Measures the copy, shrinks it evenly until it fits the room, then shifts it so that the middle
// of its underside rests on the parent's origin. In the default room of 0.5 on each side, an item
// 1 wide, 0.4 high and 0.25 deep has the ratios 0.5, 1.25 and 2, so it is shown at half size.
void GeneralStorageRackScript::FitIntoRoom(Object& copy) const {
    // Items face +Z, and a rack is used from -Z.
    const Quat facing = FromEuler({0, 180, 0});
    // Placed at zero and already turned before measuring, so that the bounds are offsets from the
    // copy's own origin along the axes it will be shown in.
    copy.SetPose(Vec3(0), facing);
    const Bounds bounds = MeshBounds(copy);
    // The lower limit keeps a flat item, or one without a mesh, from causing a division by zero.
    const Vec3 ratios = room / glm::max(bounds.Size(), Vec3(0.001f));
    // The 1 in the list keeps small items at their own size instead of enlarging them.
    const float scale = std::min({1.0f, ratios.x, ratios.y, ratios.z});
    // What hangs has its origin at its top or its back, and must be stood on the shelf.
    const Vec3 foot = bounds.IsEmpty() ? Vec3(0) : Vec3(bounds.Center().x, bounds.min.y, bounds.Center().z);
    copy.SetLocalScale(copy.LocalScale() * scale);
    // The foot was measured before shrinking, so it is scaled as well. An item that hangs from 0
    // down to -1 and is shown at half size moves up by 0.5, which puts its lowest point at 0.
    copy.SetLocalPosition(-foot * scale);
    copy.SetLocalRotation(facing);
}

void GeneralStorageRackScript::DestroyCopy() {
    // The handle is emptied before the object goes, so ShowInteractions already sees an empty
    // rack. When there is no copy, only the interactions are refreshed.
    if (const auto copy = std::exchange(storedPickable, nullptr)) copy->GetObject().Destroy();
    ShowInteractions();
}

void GeneralStorageRackScript::ShowInteractions() {
    giveItemInteraction->SetActive(IsEmpty());
    takeItemInteraction->SetActive(!IsEmpty());
}

}  // namespace varuk
