/*
 * Gathers the lookups of the game's managers in one place, so that the campaign's methods can read
 * the current state in a word.
 */
#include "campaign/State.h"

#include "business/rank/BusinessTierSystem.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/game/GameManager.h"
#include "progression/stats/StatTrackingSystem.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/storage/StorageSystem.h"

namespace varuk::campaign {

float Kp() {
    return GameManager::Existing()->GetCurrency(MoneyType::Kp);
}
CookingSystem& Kitchen() {
    return *CookingSystem::Existing();
}
// The managers are dereferenced unchecked, here and in the other lookups that return references,
// so they must exist before the first call.
FoodAssemblingTable& Table() {
    return *Kitchen().GetAsemblingTable();
}
RestoVarukTombiManager& Stall() {
    return *RestoVarukTombiManager::Existing();
}
BusinessTierSystem& Rank() {
    return *BusinessTierSystem::Existing();
}
CoolerBox& Box() {
    return *StorageSystem::Existing()->GetCollerBox();
}
// Null also when the manager itself does not exist, so callers test the handle before reading the
// stock.
Handle<MejaUlekSambal> SambalTable() {
    const auto manager = MejaUlekSambalManager::Existing();
    return manager ? manager->CurrentMejaUlek() : nullptr;
}
bool Owns(BusinessFeatureIDEnum feature) {
    return BusinessUpgradeManager::Existing()->IsFeatureUnlocked(feature);
}
int Day() {
    return static_cast<int>(StatTrackingSystem::Existing()->GetTotalStatValue(StatTypeEnum::CurrentDay));
}

}  // namespace varuk::campaign
