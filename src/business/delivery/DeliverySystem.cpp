/*
 * Carries each order from purchase to pickup. An order waits until its progress reaches its
 * delivery time, is marked ready, then marked arrived, and after a short delay is dropped as an
 * ordinary crate, a special crate or the loose item. New orders and day starts both end in
 * CheckForReadyDeliveryOrder, which starts each drop once; loot and loaded orders set the flags
 * themselves and drop at once. An arrived order stays in the list until RemoveItemOnDelivery is
 * called with its crate ID, so unopened goods are saved too. The two static entry points write to
 * the save instead where the scene has no deliveries.
 */
#include "business/delivery/DeliverySystem.h"

#include "business/delivery/DeliveryCrate.h"
#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "progression/skills/SkillManager.h"
#include "restaurant/staff/PlatterStaff.h"
#include "restaurant/staff/StaffManager.h"
#include "world/clock/DayNightManager.h"
#include "world/items/DataManager.h"
#include "world/items/IItemProperties.h"
#include "world/pickables/PickablesScript.h"
#include "world/placement/PlacedObjectStorage.h"
#include "world/scene/GenericAreaBoundaryScript.h"

namespace varuk {
namespace {

/// Whole days that the player's delivery skill takes off every new order.
int DeliveryDaysSaved() {
    const auto skills = SkillManager::Existing();
    if (!skills) return 0;
    // Summed as a float and cut to whole days only at the end: buffs of 1.5 and 0.5 give 2 days,
    // where cutting each one first would give 1. Buffs of other value types are left out.
    float days = 0;
    for (const SkillStatBuff& buff : skills->GetStatBuff(SkillStatBuffTypeEnum::DecreaseItemDeliveryTime)) {
        if (buff.valueType == SkillStatBuffValueType::Point) days += buff.value;
    }
    return static_cast<int>(days);
}

}  // namespace

void SpecialCrate::Describe(Type<SpecialCrate>& type) {
    type.Field("id", &SpecialCrate::id);
    // Required because SpawnSpecialDeliveryCrate spawns from it without a null check.
    type.Field("crate", &SpecialCrate::crate).Required();
}

void DeliverySystem::Describe(Type<DeliverySystem>& type) {
    type.Field("progressPerDay", &DeliverySystem::progressPerDay);
    type.Field("crates", &DeliverySystem::crates);
    type.Field("specialCrates", &DeliverySystem::specialCrates);
    // The one area that must be set: DropPoint and SpawnLootCrateItem both fall back to it when
    // the tutorial or loot area is empty.
    type.Field("cratesSpawnPos", &DeliverySystem::cratesSpawnPos).Required();
    type.Field("tutorialCrateSpawnPos", &DeliverySystem::tutorialCrateSpawnPos);
    type.Field("lootCrateSpawnPos", &DeliverySystem::lootCrateSpawnPos);
    type.Field("fixSpawnPosition", &DeliverySystem::fixSpawnPosition);
    type.Field("dropRoom", &DeliverySystem::dropRoom);
    type.Field("dropLayers", &DeliverySystem::dropLayers);
    type.Field("arrivalDelay", &DeliverySystem::arrivalDelay);
    type.Operation("DecreaseDeliveryDuration", &DeliverySystem::DecreaseDeliveryDuration);
    type.Operation("UpdateDeliveryStatus", &DeliverySystem::UpdateDeliveryStatus);
}
VARUK_REGISTER(DeliverySystem);

// Guards what SpawnDeliveryCrate takes for granted: it picks a random template from the list and
// uses the DeliveryCrate on the result without testing either.
void DeliverySystem::Validate(Validation& validation) const {
    validation.Require(!crates.empty(), "it needs at least one ordinary crate");
    for (const Template* crate : crates) {
        validation.Require(crate->Has(TypeOf<DeliveryCrate>()), crate->Id() + " has no DeliveryCrate");
    }
}

void DeliverySystem::OnStart() {
    if (const auto storage = PlacedObjectStorage::Existing()) {
        // Items sent back from storage become orders of zero days, so they get an ID, raise the
        // order events and are saved until picked up, like bought goods.
        storage->OnSentBack.Add(this, [this](const BuildItem* item, const std::string& properties) {
            SpawnDeliveryCrate(*item, properties);
        });
    }
    // The day-start listener and the special crate check wait for the game to be initialized; the
    // check then covers the orders that are in the list by that time.
    GameManager::WaitUntilInitialize(this, [this] {
        if (const auto clock = DayNightManager::Existing())
            clock->OnDayStartEvent.Add(this, &DeliverySystem::UpdateDeliveryStatus);
        CheckForSpecialCrateSpawn();
    });
}

// Orders

std::string DeliverySystem::GenerateCrateID(const BuildItem& item) const {
    // The last part is the list's size before the new order is added, so it can repeat once orders
    // have been removed; the eight random characters are what keep such IDs apart. IDs are not
    // saved, and LoadItemOnDelivery makes new ones.
    return fmt::format("{}_{}_{}", item.ItemID(), Random::Guid().substr(0, 8), orders.size());
}

void DeliverySystem::Order(const BuildItem& item, int duration) {
    if (const auto deliveries = Existing()) return deliveries->AddItemOnDelivery(item, duration);
    // The skill is taken off here because LoadItemOnDelivery copies the saved time unchanged. An
    // order of 3 days with 1 day saved is stored as 2.
    OfflineDataManager& data = *OfflineDataManager::Instance();
    data.deliveryOrderDataList.push_back(
        {.itemID = item.ItemID(), .deliveryTime = duration - DeliveryDaysSaved()});
    data.MarkSaveIsRequired();
}

void DeliverySystem::AddItemOnDelivery(const BuildItem& item, int duration, const std::string& itemProperties,
                                       Handle<Object> fixSpawnpos) {
    auto order = std::make_shared<DeliveryOrder>();
    order->crateID = GenerateCrateID(item);
    order->item = &item;
    order->itemProperties = itemProperties;
    order->deliveryTime = duration - DeliveryDaysSaved();
    order->fixSpawnPos = fixSpawnpos;
    // Listed before the event is raised, so a listener that reads Orders() finds it. At that
    // moment isReady is still false, even for an order that is due at once.
    orders.push_back(order);
    onOrderDelivery.Raise(*order);
    // The skill can use up the whole wait: 2 days less 2 gives 0, and the order goes on to arrive
    // within this call instead of at the next day start.
    if (order->deliveryTime <= 0) order->isReady = true;
    CheckForReadyDeliveryOrder();
}

void DeliverySystem::AddItemOnDelivery(std::string_view itemID, int duration,
                                       const std::string& itemProperties, Handle<Object> fixSpawnpos) {
    if (const BuildItem* item = DataManager::GetBuildItemData(itemID))
        AddItemOnDelivery(*item, duration, itemProperties, fixSpawnpos);
}

void DeliverySystem::SpawnDeliveryCrate(const BuildItem& item, const std::string& itemProperties) {
    AddItemOnDelivery(item, 0, itemProperties);
}

// Only marks orders as ready. Callers follow it with CheckForReadyDeliveryOrder, which makes them
// arrive. With a time of 3 and a progress of 1 per call, an order turns ready on the third call,
// and its progress then stops growing.
void DeliverySystem::AddDeliveryProgress(int value) {
    for (const OrderPtr& order : orders) {
        if (order->isReady) continue;
        order->currentDuration += value;
        if (order->currentDuration >= order->deliveryTime) order->isReady = true;
    }
}

void DeliverySystem::UpdateDeliveryStatus() {
    AddDeliveryProgress(progressPerDay);
    CheckForReadyDeliveryOrder();
}

void DeliverySystem::DecreaseDeliveryDuration(int value) {
    AddDeliveryProgress(value);
    CheckForReadyDeliveryOrder();
}

void DeliverySystem::CheckForReadyDeliveryOrder() {
    // A listener may add orders; those are handled by their own call.
    for (const OrderPtr& order : std::vector(orders)) {
        if (!order->isReady || order->isArrived) continue;
        // Set before the listeners run: if one of them adds an order, the nested call passes over
        // this one instead of scheduling a second drop.
        order->isArrived = true;
        // The callback holds its own shared pointer, so the order stays alive through the delay
        // whatever happens to the list.
        After(arrivalDelay, [this, order] { Spawn(order); });
        onOrderArrived.Raise(*order);
    }
}

// Orders that come in the exclusive crate do not wait out their days once the scene has started.
void DeliverySystem::CheckForSpecialCrateSpawn() {
    for (const OrderPtr& order : orders) {
        if (order->isReady || order->item->deliveryCrateSize != CrateSizeCategory::SpecialCrate) continue;
        // Adding the whole time puts the progress at or past it, for example 1 + 3 against 3.
        // SaveItemOnDelivery writes only these numbers and not the flags, so this is what keeps
        // the order due after a load.
        order->currentDuration += order->deliveryTime;
        order->isReady = true;
    }
    CheckForReadyDeliveryOrder();
}

void DeliverySystem::RemoveItemOnDelivery(std::string_view crateID) {
    const auto found =
        std::ranges::find(orders, crateID, [](const OrderPtr& order) { return order->crateID; });
    if (found == orders.end()) return;
    // Keeps the order alive past the erase, since the listeners get a reference to it. They
    // already see the list without it.
    const OrderPtr removed = *found;
    orders.erase(found);
    onOrderPickUp.Raise(*removed);
}

Handle<DeliveryCrate> DeliverySystem::GetCrateContainingItem(
    const std::vector<const BuildItem*>& itemToSearch) const {
    for (const OrderPtr& order : orders) {
        // Items are compared by address, so the caller must pass the same BuildItem objects that
        // the orders point to. Orders still waiting, loose items and special crates have no
        // spawnedCrate and are passed over.
        if (order->spawnedCrate && std::ranges::find(itemToSearch, order->item) != itemToSearch.end())
            return order->spawnedCrate;
    }
    return nullptr;
}

int DeliverySystem::ItemReadyToPickup() const {
    // Also counts orders that are still within arrivalDelay and have no body in the world yet.
    return static_cast<int>(
        std::ranges::count_if(orders, [](const OrderPtr& order) { return order->isArrived; }));
}

int DeliverySystem::ItemOnDelivery() const {
    return static_cast<int>(
        std::ranges::count_if(orders, [](const OrderPtr& order) { return !order->isReady; }));
}

// Dropping

Vec3 DeliverySystem::DropPoint(const DeliveryOrder& order) const {
    // A fixed point is used exactly as it stands, without the search for free room.
    if (order.fixSpawnPos) return order.fixSpawnPos->Position();
    const bool inTutorial = ProgressRole::IsTutorialRunning() && tutorialCrateSpawnPos;
    return FreeSpot((inTutorial ? tutorialCrateSpawnPos : cratesSpawnPos)->GetRandomPosWithinBoundary());
}

// The point is the bottom of the tested space, so the box is centred half a dropRoom higher. With
// a height of 0.45, a crate lying at the point moves the next try up by 0.45, and so on.
Vec3 DeliverySystem::FreeSpot(Vec3 point) const {
    // Two bodies made inside each other fly apart; one made above the crowd only falls onto it.
    for (int layer = 0; layer < dropLayers; ++layer) {
        const Vec3 center = point + Vec3(0, dropRoom.y / 2, 0);
        const auto bodies =
            Physics::OverlapBox(center, dropRoom, Quat(1, 0, 0, 0), {.triggers = Triggers::Ignore});
        // Only crates and pickable items count as a crowd. Floors, furniture and other colliders
        // do not raise the drop.
        const bool crowded = std::ranges::any_of(bodies, [](const Handle<Collider>& collider) {
            return collider->GetInParent<DeliveryCrate>() || collider->GetInParent<PickablesScript>();
        });
        if (!crowded) return point;
        point.y += dropRoom.y;
    }
    // Every layer was crowded, so the point just above the last one is used untested. With the
    // default values that is 20 × 0.45 = 9 units up.
    return point;
}

// The drop point is picked here, after the delay, so bodies that have landed in the meantime are
// taken into account. Sizes without a case of their own come in an ordinary crate.
void DeliverySystem::Spawn(const OrderPtr& order) {
    switch (order->item->deliveryCrateSize) {
        case CrateSizeCategory::NonCrateSmall:
        case CrateSizeCategory::NonCrateLarge:
            return SpawnItemWithoutCrate(order, DropPoint(*order));
        case CrateSizeCategory::Machine:
            return SpawnSpecialDeliveryCrate(order, SpecialCrateID::machineCrate);
        case CrateSizeCategory::SpecialCrate:
            return SpawnSpecialDeliveryCrate(order, SpecialCrateID::exclusiveCrate);
        default:
            return SpawnDeliveryCrate(order);
    }
}

void DeliverySystem::SpawnDeliveryCrate(const OrderPtr& order) {
    Object& object =
        Random::Pick(crates)->Spawn({.position = DropPoint(*order), .rotation = Quat(1, 0, 0, 0)});
    const auto crate = object.Get<DeliveryCrate>();
    crate->InitCrate(order->crateID, order->item, order->itemProperties);
    // Set before the staff are told, so that a search through GetCrateContainingItem from there
    // can already find this crate.
    order->spawnedCrate = crate;
    // Loading a save also spawns crates through here, so the staff are left alone until the game
    // reports that it has loaded.
    if (GameManager::Loaded())
        if (const auto platter = FirstHiredStaff<PlatterStaff>(StaffTypeEnum::Platter))
            platter->CheckLalapStock();
}

void DeliverySystem::SpawnSpecialDeliveryCrate(const OrderPtr& order, SpecialCrateID id) {
    const auto special = std::ranges::find(specialCrates, id, &SpecialCrate::id);
    if (special == specialCrates.end()) return;
    Object& object = special->crate->Spawn({.position = DropPoint(*order), .rotation = Quat(1, 0, 0, 0)});
    // spawnedCrate stays empty, which keeps special crates out of GetCrateContainingItem.
    object.Get<DeliveryCrate>()->InitCrate(order->crateID, order->item, order->itemProperties);
}

void DeliverySystem::SpawnItemWithoutCrate(const OrderPtr& order, Vec3 at) {
    Object& object =
        order->item->Spawn(order->itemProperties, {.position = at, .rotation = Quat(1, 0, 0, 0)});
    const auto pickable = object.Get<PickablesScript>();
    if (!pickable) return;
    // A loose item has no crate to open, so its first pickup closes the order. The ID is copied
    // because the listener can outlive the order.
    const std::string crateID = order->crateID;
    pickable->onItemPickedUp.Add(this, [this, crateID, pickable] {
        RemoveItemOnDelivery(crateID);
        pickable->onItemPickedUp.RemoveAll();
    });
}

void DeliverySystem::SpawnLootCrateItem(std::string_view itemID) {
    // Goes over a copy because spawning runs other code while the loop is under way.
    for (const OrderPtr& order : std::vector(orders)) {
        if (order->isReady || order->item->ItemID() != itemID) continue;
        order->currentDuration += order->deliveryTime;
        order->isReady = order->currentDuration >= order->deliveryTime;
        // Both flags are set here, so CheckForReadyDeliveryOrder will not drop the order again.
        // This path has no delay, does not raise onOrderArrived, and brings the item loose
        // whatever its crate size.
        order->isArrived = true;
        const auto area = lootCrateSpawnPos ? lootCrateSpawnPos : cratesSpawnPos;
        SpawnItemWithoutCrate(order, FreeSpot(area->GetRandomPosWithinBoundary()));
    }
}

// Saving

void DeliverySystem::HandOverLoot(std::string_view itemID) {
    if (const auto deliveries = Existing()) return deliveries->SpawnLootCrateItem(itemID);
    OfflineDataManager& data = *OfflineDataManager::Instance();
    for (DeliveryOrderData& record : data.deliveryOrderDataList) {
        if (record.itemID == itemID && record.currentDuration < record.deliveryTime)
            record.currentDuration = record.deliveryTime;
    }
    data.MarkSaveIsRequired();
}

// Orders that have arrived but were not picked up are written as well, and drop again after a
// load. The flags are left out, since loading works them out from the two numbers.
std::vector<DeliveryOrderData> DeliverySystem::SaveItemOnDelivery() const {
    std::vector<DeliveryOrderData> records;
    for (const OrderPtr& order : orders) {
        records.push_back(
            {order->item->ItemID(), order->itemProperties, order->deliveryTime, order->currentDuration});
    }
    return records;
}

void DeliverySystem::LoadItemOnDelivery(const std::vector<DeliveryOrderData>& saveData) {
    // The saved orders replace the current list instead of joining it. No order events are raised
    // for them.
    orders.clear();
    for (const DeliveryOrderData& record : saveData) {
        const BuildItem* item = DataManager::GetBuildItemData(record.itemID);
        // A record whose item no longer exists is dropped.
        if (!item) continue;
        auto order = std::make_shared<DeliveryOrder>();
        order->crateID = GenerateCrateID(*item);
        order->item = item;
        order->itemProperties = record.itemProperties;
        order->deliveryTime = record.deliveryTime;
        order->currentDuration = record.currentDuration;
        orders.push_back(order);
        // 1 of 3 days keeps waiting; 3 of 3, or 0 of 0, drops right away. Setting both flags first
        // stops a later check from dropping the order a second time.
        if (order->currentDuration < order->deliveryTime) continue;
        order->isReady = true;
        order->isArrived = true;
        Spawn(order);
    }
}

}  // namespace varuk
