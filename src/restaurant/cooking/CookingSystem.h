#pragma once

#include <vector>

#include "core/foundation/Singleton.h"
#include "core/save/SaveRecords.h"
#include "restaurant/kitchen/Ingredient.h"
#include "world/items/ItemPrice.h"

namespace varuk {

class BuildItem;
class FoodAssemblingTable;
class FryingPan;
class RiceCooker;
class Template;
enum class BusinessFeatureIDEnum;

/// How many utensils of one kind stand in the kitchen at a tier of its feature, and what they are.
struct UtensilTierContainer {
    static void Describe(Type<UtensilTierContainer>& type);

    int tier = 0;
    int utensilCount = 1;
    std::string upgradeDescStringID;
    ItemPrice upgradePrice;
    const Template* utensilTemplate = nullptr;
};

/// The kitchen: makes the rice cookers, frying pans and assembling table of the tiers that the stall's
/// features have reached, swaps them at an upgrade, keeps the table's stock across saves and swaps, and tells
/// staff and customers what is free, what is done and what is on the menu.
class CookingSystem : public SceneInstance<CookingSystem> {
public:
    static void Describe(Type<CookingSystem>& type);

    static constexpr int MAX_RICE_COOKER_TIER = 4;
    static constexpr int MAX_FRYING_PAN_TIER = 4;
    static constexpr int MAX_ASSEMBLING_TABLE_TIER = 4;

    /// The live table's stock once the kitchen stands, with the portions of its ready dishes, of the rice in
    /// the cookers and of what staff carry; until then, what was loaded.
    CookingSystemData Save() const;
    void Load(const CookingSystemData& data);

    bool IsInitialize = false;

    /// The first that is idle, or none.
    Handle<RiceCooker> GetRiceCooker() const;
    Handle<FryingPan> GetFryingPan() const;
    Handle<RiceCooker> FindRiceCookerThatFinishCooking() const;
    /// Burnt counts as finished.
    Handle<FryingPan> FindFryingPanThatFinishCooking() const;
    int CurrentFryinpanCooking() const;
    /// The portions of the rice in the cookers, cooking or waiting to be taken out.
    int RicePortionsInCookers() const;
    bool IsAnyUtensilInUse() const;
    Handle<FoodAssemblingTable> GetAsemblingTable() const { return assemblingTableLive; }
    /// One of the menu's dishes, at random.
    const BuildItem* GetMenu() const;
    void TakeStockFromTable(Ingredient ingredient, int count);
    /// Takes the live table's stock as the one to carry over.
    void UpdateTableStockCount();
    /// The tier of the feature: -1 with none.
    int GetCurrentUtensilTier(BusinessFeatureIDEnum feature) const;

    const std::vector<Handle<RiceCooker>>& RiceCookers() const { return riceCookers; }
    const std::vector<Handle<FryingPan>>& FryingPans() const { return fryingPans; }

private:
    void InitializeAwake() override;
    void Validate(Validation& validation) const override;

    void InitializeCookingSystem();
    void CheckForFeatureUpgrade(BusinessFeatureIDEnum feature);
    /// The record for the feature's tier plus 1; null for none.
    const UtensilTierContainer* TierFor(BusinessFeatureIDEnum feature) const;
    void SpawnUtensils(BusinessFeatureIDEnum feature);
    void DespawnUtensils(BusinessFeatureIDEnum feature);
    void UpgradeUtensil(BusinessFeatureIDEnum feature);
    Object& SpawnAt(const Template& utensil, const Handle<Object>& place, std::string name);

    std::vector<UtensilTierContainer> riceCooker;
    std::vector<UtensilTierContainer> fryingPan;
    std::vector<UtensilTierContainer> assemblingTable;
    Handle<Object> utensilRoot;
    Handle<Object> assemblingTablePos;
    std::vector<Handle<Object>> riceCookerPos;
    std::vector<Handle<Object>> fryingPanPos;
    /// Exactly the one plate item.
    std::vector<const BuildItem*> menu;

    std::vector<Handle<RiceCooker>> riceCookers;
    std::vector<Handle<FryingPan>> fryingPans;
    Handle<FoodAssemblingTable> assemblingTableLive;
    int currentNasi = 0;
    int currentTombi = 0;
    int currentLalap = 0;
};

}  // namespace varuk
