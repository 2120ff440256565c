/*
 * Keeps each tool's tier as an index into its list of tiers, with -1 for locked, and brings the
 * hand slot, the save and the listeners into line with it. Load sets the tiers from the defaults
 * and then from the saved records before it fills the hand slots. UnlockTool and UpgradeTool take
 * the money first, then move the tier, refresh the slot, save, and raise onToolChanged last.
 * RefreshToolInInventory compares the slot with the current tier's item, so calling it again when
 * they already match changes nothing.
 */
#include "player/tools/ToolsManager.h"

#include <fmt/format.h>

#include "business/delivery/DeliverySystem.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "engine/platform/Analytics.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/level/LevelXPManager.h"
#include "ui/notices/Notices.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"

namespace varuk {

void ToolsTiers::Describe(Type<ToolsTiers>& type) {
    type.Field("itemData", &ToolsTiers::itemData).Required();
    type.Field("unlockPrice", &ToolsTiers::unlockPrice);
}

void ToolsContainerClass::Describe(Type<ToolsContainerClass>& type) {
    using Self = ToolsContainerClass;
    type.Field("typeEnum", &Self::typeEnum);
    type.Field("slotIdx", &Self::slotIdx);
    type.Field("tiers", &Self::tiers).Required();
    type.Field("defaultTier", &Self::defaultTier);
    type.Field("upgradeAttributeStringID", &Self::upgradeAttributeStringID);
    type.Field("upgradeDescStringID", &Self::upgradeDescStringID);
    type.State("currTier", &Self::currTier);
}

bool ToolsContainerClass::isToolUpgradeable() const {
    const ToolsTiers* next = GetNextTierStats();
    if (!next) return true;
    const auto levels = LevelXPManager::Existing();
    // Without a level manager no level is asked for.
    return !levels || levels->IsRequiredLevelMet(next->unlockPrice.levelRequiredToBuy);
}

const ToolsTiers* ToolsContainerClass::GetNextTierStats() const {
    // A locked tool stands at -1, so its next tier is 0, the one that UnlockTool sells. At the
    // last tier the index equals the size and the result is null.
    const int next = currTier + 1;
    return next >= 0 && next < static_cast<int>(tiers.size()) ? &tiers[next] : nullptr;
}

const BuildItem* ToolsContainerClass::GetCurrTool() const {
    if (currTier < 0 || currTier >= static_cast<int>(tiers.size())) return nullptr;
    return DataManager::GetBuildItemData(tiers[currTier].itemData);
}

const BuildItem* ToolsContainerClass::GetTier(int tier) const {
    // Shifted by one from the argument: with three tiers, -1 gives the first item, 1 gives the
    // third and 2 gives null.
    const int next = tier + 1;
    if (next < 0 || next >= static_cast<int>(tiers.size())) return nullptr;
    return DataManager::GetBuildItemData(tiers[next].itemData);
}

bool ToolsContainerClass::IsOwnItem(const BuildItem* item) const {
    if (!item) return false;
    return std::ranges::any_of(tiers, [item](const ToolsTiers& tier) {
        // Compares item pointers, not names, so the item passed in must be the very object that
        // DataManager hands out.
        return DataManager::GetBuildItemData(tier.itemData) == item;
    });
}

void ToolsContainerClass::RefreshToolInInventory() const {
    const auto inventory = InventoryManager::Existing();
    if (!inventory) return;
    ItemSlots& hand = inventory->ListHandItem;
    ItemDataRuntime* slot = hand.GetItemRuntime(slotIdx);
    if (!slot) return;
    const BuildItem* wanted = GetCurrTool();
    const BuildItem* occupant = slot->ItemData;
    // Also ends here for a locked tool whose slot is empty, as both are null then.
    if (occupant == wanted) return;
    if (!wanted) {
        // A locked tool takes only itself out of the hand.
        if (IsOwnItem(occupant)) hand.DestroyItem(slotIdx, ItemSourceChangeEnum::System);
        return;
    }
    // An item of another tier of this tool is simply replaced below; only a foreign item is moved
    // elsewhere.
    if (occupant && !IsOwnItem(occupant)) {
        // Read before the slot is overwritten, so the item that moves out keeps its own
        // properties.
        const std::string properties = slot->CurrentProperties();
        ItemSlots& bag = inventory->ListGlobalBagItem;
        if (!bag.CheckInventoryIsFull()) {
            bag.AddItem(occupant, ItemSourceChangeEnum::System, {.itemProperties = properties});
        } else if (const auto deliveries = DeliverySystem::Existing()) {
            deliveries->SpawnDeliveryCrate(*occupant, properties);
        }
    }
    hand.AddItemToSlot({.ItemData = wanted}, slotIdx, ItemSourceChangeEnum::System);
}

void ToolsManager::Describe(Type<ToolsManager>& type) {
    type.Field("toolsList", &ToolsManager::toolsList);
    type.State("hasInit", &ToolsManager::hasInit);
    type.Operation("UnlockTool", &ToolsManager::UnlockTool);
    type.Operation("UpgradeTool", &ToolsManager::UpgradeTool);
    type.Operation("ResetToolsTier", &ToolsManager::ResetToolsTier);
}
VARUK_REGISTER(ToolsManager);

void ToolsManager::Load(const std::vector<ToolsSaveData>& records) {
    if (std::exchange(hasInit, true)) return;
    // Defaults go in first, so a tool without a usable record keeps its default tier.
    for (ToolsContainerClass& tool : toolsList) tool.currTier = tool.defaultTier;
    for (const ToolsSaveData& record : records) {
        for (ToolsContainerClass& tool : toolsList) {
            if (static_cast<int>(tool.typeEnum) != record.typeEnum) continue;
            // Takes -1 as locked and ignores a tier that the list doesn't have. With three tiers,
            // -1 to 2 are taken and 3 leaves the tier as it was.
            if (record.currTier >= -1 && record.currTier < static_cast<int>(tool.tiers.size()))
                tool.currTier = record.currTier;
        }
    }
    // Waits until all records are applied, so each slot is filled once, from the final tier.
    for (const ToolsContainerClass& tool : toolsList) tool.RefreshToolInInventory();
    // Tested here as well, since a default or a record can put the tools at the top without an
    // upgrade.
    CheckAchievementUpgradeAllTools();
}

std::vector<ToolsSaveData> ToolsManager::Save() const {
    std::vector<ToolsSaveData> records;
    for (const ToolsContainerClass& tool : toolsList)
        records.push_back({.typeEnum = static_cast<int>(tool.typeEnum), .currTier = tool.currTier});
    return records;
}

bool ToolsManager::IsToolItem(const BuildItem* item) {
    const auto tools = Existing();
    return item && tools &&
           std::ranges::any_of(tools->toolsList, [item](const auto& tool) { return tool.IsOwnItem(item); });
}

ToolsContainerClass* ToolsManager::GetToolContainer(ToolTypeEnum type) {
    // If two tools share a type, the first in the list is found. The pointer leads into toolsList
    // itself, so changes made through it are kept.
    const auto found = std::ranges::find(toolsList, type, &ToolsContainerClass::typeEnum);
    return found == toolsList.end() ? nullptr : &*found;
}

const ToolsContainerClass* ToolsManager::GetToolContainer(ToolTypeEnum type) const {
    return const_cast<ToolsManager&>(*this).GetToolContainer(type);
}

int ToolsManager::GetToolCurrTier(ToolTypeEnum type) const {
    const ToolsContainerClass* tool = GetToolContainer(type);
    return tool && tool->currTier >= 0 ? tool->currTier : -1;
}

bool ToolsManager::Pay(const ItemPrice& price) {
    const auto game = GameManager::Instance();
    if (price.CheckPurchase(PlayerBuyer(price.moneyType)) != PurchaseCode::Allowed) {
        // With the refusal's own sound.
        ShowRefusalInScreen("popup-no-money");
        return false;
    }
    // The check above has already turned down a purchase that isn't allowed, with a notice of its
    // own, so the popup here is off.
    game->ReduceCurrency(price.moneyType, price.BuyPrice(), {.usePopupIfNotEnoughMoney = false});
    PlaySFX("Buy");
    return true;
}

void ToolsManager::UnlockTool(ToolTypeEnum type) {
    ToolsContainerClass* tool = GetToolContainer(type);
    // Only a tool at exactly -1 can be unlocked, and an empty list has no first tier to take a
    // price from.
    if (!tool || tool->currTier != -1 || tool->tiers.empty()) return;
    // Nothing has changed up to here, so a refused payment leaves the tool as it was.
    if (!Pay(tool->tiers.front().unlockPrice)) return;
    tool->currTier = 0;
    tool->RefreshToolInInventory();
    The<Analytics>().Record(fmt::format("Tool:{}:Unlock", EnumName(type)));
    // Comes after the payment, the tier and the hand slot, so that the save holds all three
    // changes together.
    OfflineDataManager::Instance()->SaveAllData();
    onToolChanged.Raise(type);
}

bool ToolsManager::UpgradeTool(ToolTypeEnum type) {
    ToolsContainerClass* tool = GetToolContainer(type);
    if (!tool || tool->currTier < 0) return false;
    const ToolsTiers* next = tool->GetNextTierStats();
    if (!next) return false;
    if (!Pay(next->unlockPrice)) return false;
    ++tool->currTier;
    tool->RefreshToolInInventory();
    // The tier has already moved, so an upgrade from index 0 to 1 is recorded as Tier-1.
    The<Analytics>().Record(fmt::format("Tool:{}:Upgrade:Tier-{}", EnumName(type), tool->currTier));
    CheckAchievementUpgradeAllTools();
    OfflineDataManager::Instance()->SaveAllData();
    onToolChanged.Raise(type);
    return true;
}

void ToolsManager::ResetToolsTier(int tierToReset) {
    // Lowers tiers and never raises them: reset to 1, tools at -1, 0 and 3 end at -1, 0 and 1.
    // Reset to -1 locks them all.
    for (ToolsContainerClass& tool : toolsList)
        if (tool.currTier >= tierToReset) tool.currTier = tierToReset;
}

void ToolsManager::CheckAchievementUpgradeAllTools() const {
    // The empty list is ruled out first because all_of is true when there is nothing to test.
    if (toolsList.empty() || !std::ranges::all_of(toolsList, &ToolsContainerClass::isToolMaxTier)) return;
    if (const auto achievements = AchievementManager::Existing())
        achievements->AddAchievementProgress(AchievementGroup::UpgradeAllTools, 1);
}

}  // namespace varuk
