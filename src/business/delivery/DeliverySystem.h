#pragma once

#include <memory>

#include "core/foundation/Singleton.h"
#include "core/save/SaveRecords.h"
#include "engine/scene/Event.h"
#include "world/items/BuildItem.h"

namespace varuk {

class DeliveryCrate;
class GenericAreaBoundaryScript;
class PickablesScript;
class Template;

enum class SpecialCrateID { machineCrate, exclusiveCrate };

/// A crate that brings items of one kind, whatever their size.
struct SpecialCrate {
    static void Describe(Type<SpecialCrate>& type);

    SpecialCrateID id = SpecialCrateID::machineCrate;
    const Template* crate = nullptr;
};

/// One unit on its way, or lying in the world and not yet opened.
struct DeliveryOrder {
    std::string crateID;
    /// Only for an ordinary crate.
    Handle<DeliveryCrate> spawnedCrate;
    const BuildItem* item = nullptr;
    std::string itemProperties;
    /// In days, the delivery skill already taken off; it may be 0 or less.
    int deliveryTime = 0;
    int currentDuration = 0;
    bool isReady = false;
    /// Its arrival has been handled: it is on its way into the world, or there.
    bool isArrived = false;
    /// Where it drops instead of a random point. Not saved.
    Handle<Object> fixSpawnPos;
};

/// Brings what was bought or won: each unit waits its days and then drops, as a crate or as itself, beside
/// the stall. It owns the open orders and saves them. See docs/phone.md.
class DeliverySystem : public SceneInstance<DeliverySystem> {
public:
    static void Describe(Type<DeliverySystem>& type);

    /// One unit ordered for the stall: through this scene's deliveries, or where there are none, away from
    /// the stall, into the save, whose orders the stall's scene takes in.
    static void Order(const BuildItem& item, int duration);
    /// One order for one unit. `duration` is in days, before the skill; at 0 or less it drops shortly.
    void AddItemOnDelivery(const BuildItem& item, int duration, const std::string& itemProperties = {},
                           Handle<Object> fixSpawnpos = {});
    /// An ID that no item has is passed over.
    void AddItemOnDelivery(std::string_view itemID, int duration, const std::string& itemProperties = {},
                           Handle<Object> fixSpawnpos = {});
    /// Drops the unit shortly: for what has nowhere else to go.
    void SpawnDeliveryCrate(const BuildItem& item, const std::string& itemProperties);
    /// Brings every waiting order of that item at once, loose, in the loot area.
    void SpawnLootCrateItem(std::string_view itemID);
    /// A won item handed over: through this scene's deliveries, or away from the stall by making its saved
    /// orders due, so that they drop as the stall's scene takes them in.
    static void HandOverLoot(std::string_view itemID);
    /// Moves every waiting order on by that many days, and lets the ready ones arrive.
    void DecreaseDeliveryDuration(int value);
    /// At each day start.
    void UpdateDeliveryStatus();
    void AddDeliveryProgress(int value);
    void CheckForReadyDeliveryOrder();
    /// Once its content has been taken. An unknown ID is passed over.
    void RemoveItemOnDelivery(std::string_view crateID);
    /// The first spawned ordinary crate that holds one of these items.
    Handle<DeliveryCrate> GetCrateContainingItem(const std::vector<const BuildItem*>& itemToSearch) const;

    /// Orders whose arrival has been handled.
    int ItemReadyToPickup() const;
    /// Orders still waiting for their day.
    int ItemOnDelivery() const;
    const std::vector<std::shared_ptr<DeliveryOrder>>& Orders() const { return orders; }
    /// The tutorial's i-th fixed drop point; empty beyond the last.
    Handle<Object> FixSpawnPosition(std::size_t index) const {
        return index < fixSpawnPosition.size() ? fixSpawnPosition[index] : nullptr;
    }

    std::vector<DeliveryOrderData> SaveItemOnDelivery() const;
    void LoadItemOnDelivery(const std::vector<DeliveryOrderData>& saveData);

    Event<const DeliveryOrder&> onOrderPickUp;
    Event<const DeliveryOrder&> onOrderArrived;
    Event<const DeliveryOrder&> onOrderDelivery;

private:
    using OrderPtr = std::shared_ptr<DeliveryOrder>;

    void OnStart() override;
    void Validate(Validation& validation) const override;

    std::string GenerateCrateID(const BuildItem& item) const;
    void CheckForSpecialCrateSpawn();
    void Spawn(const OrderPtr& order);
    Vec3 DropPoint(const DeliveryOrder& order) const;
    void SpawnDeliveryCrate(const OrderPtr& order);
    void SpawnSpecialDeliveryCrate(const OrderPtr& order, SpecialCrateID id);
    void SpawnItemWithoutCrate(const OrderPtr& order, Vec3 at);
    /// Raises the point until a crate there would touch no other body.
    Vec3 FreeSpot(Vec3 point) const;

    int progressPerDay = 1;
    std::vector<const Template*> crates;
    std::vector<SpecialCrate> specialCrates;
    Handle<GenericAreaBoundaryScript> cratesSpawnPos;
    Handle<GenericAreaBoundaryScript> tutorialCrateSpawnPos;
    Handle<GenericAreaBoundaryScript> lootCrateSpawnPos;
    std::vector<Handle<Object>> fixSpawnPosition;
    /// How much room a dropped crate takes, to keep new ones from appearing inside others.
    Vec3 dropRoom{0.6f, 0.45f, 0.6f};
    /// The most that a drop is raised above the crowd.
    int dropLayers = 20;
    float arrivalDelay = 0.25f;

    std::vector<OrderPtr> orders;
};

}  // namespace varuk
