#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/foundation/Singleton.h"
#include "core/save/SaveRecords.h"
#include "restaurant/kitchen/Ingredient.h"

namespace varuk {

class Animator;
class BuildItem;
class IngredientCounterCanvas;
enum class BusinessFeatureIDEnum;

/// A store that counts units: what goes in is added up, and one unit comes out at a time as `content`.
class StorageBoxBaseClass : public Component {
public:
    static void Describe(Type<StorageBoxBaseClass>& type);

    int CurrentCapacity() const { return _currentCapacity; }
    /// Refuses, with a notice, when it is full; takes the player's held item when it adds.
    virtual bool AddItem(int amount);
    /// Refuses, with a notice, when it is empty.
    virtual bool TakeItem(int amount);

    std::string storageBoxID;
    int tier = 1;
    int maxCapacity = 10;
    /// What one unit becomes when it is taken out.
    const BuildItem* content = nullptr;

protected:
    int _currentCapacity = 0;
};

/// Where raw fish waits on ice: a pack in, one fish out.
class CoolerBox : public StorageBoxBaseClass {
public:
    static void Describe(Type<CoolerBox>& type);

    bool AddItem(int amount) override;
    bool TakeItem(int amount) override;

    // The player's two interactions.

    void StoreItem(Handle<Object> pack);
    void TakeItemByPlayer();

    // For cook staff and the rats.

    bool StaffStoreItem(Object& pack);
    /// One fish, or nothing.
    std::pair<const BuildItem*, std::string> StaffTakeItem();
    void ReduceStock(int amount) { TakeItem(amount); }

    void OpenBox(bool open);
    void EnableInteraction(bool enable);
    void SetBoxCurrentCapacity(int amount);
    void UpdateVisual();

private:
    void OnCreate() override;
    void Validate(Validation& validation) const override;
    bool Store(Object& pack, bool byPlayer);

    Handle<Object> storeInteraction;
    Handle<Object> takeInteraction;
    Handle<Object> fullVisual;
    Handle<Object> halfFullVisual;
    Handle<Object> quarterFullVisual;
    Handle<IngredientCounterCanvas> counterCanvas;
    Handle<Animator> animator;
};

/// The rack on which rice sacks lie, in the version of one tier.
class RiceStorageRack : public Component {
public:
    static void Describe(Type<RiceStorageRack>&) {}
};

struct StorageRackContainer {
    static void Describe(Type<StorageRackContainer>& type);

    int tier = 1;
    Handle<Object> objectVisual;
    /// Shown from this tier on: the racks' places on which sacks may lie.
    std::vector<Handle<Object>> unlockSlot;
};

struct StorageBoxContainer {
    static void Describe(Type<StorageBoxContainer>& type);

    int tier = 1;
    Handle<Object> boxVisual;
};

/// Shows the cooler box and the rice rack of the tiers that the stall's features have reached, swaps them at
/// an upgrade, and keeps the box's fish across upgrades and saves.
class StorageSystem : public SceneInstance<StorageSystem> {
public:
    static void Describe(Type<StorageSystem>& type);

    /// The box's fish once the kitchen stands; until then, what was loaded.
    StorageUpgradeData Save() const;
    void Load(const StorageUpgradeData& data) {
        savedBoxContent = SavedStock(data.currentStorageBoxCapacity);
    }

    Handle<CoolerBox> GetCollerBox() const;
    Handle<RiceStorageRack> GetStorageRack() const;
    int GetStorageBoxTier() const;
    int GetStorageRackTier() const;

    bool IsInitialize = false;

private:
    void InitializeAwake() override;
    void InitializeStorage();
    void CheckForFeatureUpgrade(BusinessFeatureIDEnum feature);
    void ShowRack(int tier);
    void ShowBox(int tier, int content);

    std::vector<StorageRackContainer> storageRack;
    std::vector<StorageBoxContainer> storageBox;
    const StorageRackContainer* currentRack = nullptr;
    const StorageBoxContainer* currentBox = nullptr;
    int rackTier = 0;
    int boxTier = 0;
    int savedBoxContent = 0;
};

}  // namespace varuk
