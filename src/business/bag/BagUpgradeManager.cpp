/*
 * Keeps the bag's tier, sells the next one and widens the global bag to match. Slot amounts are
 * summed from the tier table on demand; only the tier is saved.
 */
#include "business/bag/BagUpgradeManager.h"

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/platform/Analytics.h"
#include "ui/notices/Notices.h"
#include "world/inventory/InventoryManager.h"

namespace varuk {

void BagTierClass::Describe(Type<BagTierClass>& type) {
    type.Field("slotAddition", &BagTierClass::slotAddition);
    type.Field("unlockPrice", &BagTierClass::unlockPrice);
}

void BagUpgradeManager::Describe(Type<BagUpgradeManager>& type) {
    type.Field("tiers", &BagUpgradeManager::tiers).Required();
    type.State("currTier", &BagUpgradeManager::currTier);
    type.Operation("UpgradeTier", &BagUpgradeManager::UpgradeTier);
}
VARUK_REGISTER(BagUpgradeManager);

void BagUpgradeManager::Load(int tier) {
    currTier = tier >= 0 && tier < static_cast<int>(tiers.size()) ? tier : 0;
    RefreshBagSlotAmount();
}

// Adds up the tiers from the first to `tier`: additions of 4, 2 and 3 give 6 slots at tier 1. A
// tier past the table stops at its end.
int BagUpgradeManager::SlotsUpTo(int tier) const {
    int slots = 0;
    for (int index = 0; index <= tier && index < static_cast<int>(tiers.size()); ++index)
        slots += tiers[index].slotAddition;
    return slots;
}

void BagUpgradeManager::RefreshBagSlotAmount() {
    const auto inventory = InventoryManager::Existing();
    if (!inventory) return;
    const int target = GetCurrTierBagSlotAmount();
    const int have = inventory->ListGlobalBagItem.Count();
    // Only ever adds: with 4 slots and a target of 6 it adds 2, and a bag that is already larger
    // keeps its slots.
    if (have < target) inventory->AddSlotAmount(target - have, InventoryTypeEnum::GlobalBag);
}

bool BagUpgradeManager::IsMaxUpgraded() const {
    // The cast comes before the subtraction, so an empty table gives -1 and counts as maxed;
    // unsigned arithmetic would wrap round.
    return currTier >= static_cast<int>(tiers.size()) - 1;
}

int BagUpgradeManager::GetCurrTierBagSlotAmount() const {
    return currTier < 0 ? 0 : SlotsUpTo(currTier);
}

int BagUpgradeManager::GetNextTierBagSlotAmount() const {
    return IsMaxUpgraded() ? GetCurrTierBagSlotAmount() : SlotsUpTo(currTier + 1);
}

const ItemPrice* BagUpgradeManager::GetNextTierPrice() const {
    return IsMaxUpgraded() ? nullptr : &tiers[currTier + 1].unlockPrice;
}

bool BagUpgradeManager::UpgradeTier() {
    if (IsMaxUpgraded()) return false;
    // Taken before `currTier` rises, as the same call afterwards would give the price of the tier
    // beyond.
    const ItemPrice& price = *GetNextTierPrice();
    const auto game = GameManager::Instance();
    if (price.CheckPurchase(PlayerBuyer(price.moneyType)) != PurchaseCode::Allowed) {
        ShowRefusalInScreen("popup-no-money");
        return false;
    }
    game->ReduceCurrency(price.moneyType, price.BuyPrice(), {.usePopupIfNotEnoughMoney = false});
    ++currTier;
    RefreshBagSlotAmount();
    PlaySFX("Buy");
    The<Analytics>().Record(fmt::format("Tool:Bag:Upgrade:Tier-{}", currTier));
    // Saved once the tier and slots have changed, so the save holds the purchase; listeners hear
    // of it last.
    OfflineDataManager::Instance()->SaveAllData();
    onTierChanged.Raise();
    return true;
}

}  // namespace varuk
