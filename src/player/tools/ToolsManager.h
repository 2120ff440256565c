#pragma once

#include <vector>

#include "core/foundation/Singleton.h"
#include "core/save/SaveRecords.h"
#include "engine/scene/Event.h"
#include "world/items/ItemPrice.h"

namespace varuk {

class BuildItem;

/// One step of a tool: the item that stands for it in the hand, and what it costs to reach.
struct ToolsTiers {
    static void Describe(Type<ToolsTiers>& type);

    std::string itemData;
    ItemPrice unlockPrice;
};

/// The tools in their hand slots, one less than the same names among the tools' target types.
enum class ToolTypeEnum { Brush, Wrench, BaseballBat, WateringCan, Gunting, Roller };

/// One tool and its tiers. -1 is locked.
struct ToolsContainerClass {
    static void Describe(Type<ToolsContainerClass>& type);

    bool isToolMaxTier() const { return static_cast<int>(tiers.size()) == currTier + 1; }
    /// At the top tier too; else whether the player's level allows the next one.
    bool isToolUpgradeable() const;
    /// Null past the last tier.
    const ToolsTiers* GetNextTierStats() const;
    /// Null while locked.
    const BuildItem* GetCurrTool() const;
    /// The item of the tier after the given one, or null.
    const BuildItem* GetTier(int tier) const;
    /// Whether the item is one of this tool's tiers.
    bool IsOwnItem(const BuildItem* item) const;
    /// Puts the current tier's item into the tool's hand slot, or takes the tool out of it while locked. What
    /// else sat there goes to the bag, or, when the bag is full, comes by delivery.
    void RefreshToolInInventory() const;

    ToolTypeEnum typeEnum = ToolTypeEnum::Brush;
    int slotIdx = 1;
    std::vector<ToolsTiers> tiers;
    int defaultTier = -1;
    int currTier = -1;
    std::string upgradeAttributeStringID;
    std::string upgradeDescStringID;
};

/// Keeps the tiers of all tools, unlocks and upgrades them for money, saves them and puts the right item into
/// each tool's hand slot. See docs/player.md.
class ToolsManager : public SingletonSceneSpecific<ToolsManager> {
public:
    static void Describe(Type<ToolsManager>& type);

    /// Only the first call on this manager does anything.
    void Load(const std::vector<ToolsSaveData>& records);
    std::vector<ToolsSaveData> Save() const;
    void UnlockTool(ToolTypeEnum type);
    /// True when it was upgraded; false, with a notice when the money or the level fall short.
    bool UpgradeTool(ToolTypeEnum type);
    /// -1 when there is none or it is locked.
    int GetToolCurrTier(ToolTypeEnum type) const;
    /// Whether the item is a tier of one of the scene's tools. Such an item belongs in its tool's hand slot,
    /// and every load puts one there.
    static bool IsToolItem(const BuildItem* item);
    ToolsContainerClass* GetToolContainer(ToolTypeEnum type);
    const ToolsContainerClass* GetToolContainer(ToolTypeEnum type) const;
    /// Every tool at that tier or above goes back to it.
    void ResetToolsTier(int tierToReset);
    const std::vector<ToolsContainerClass>& Tools() const { return toolsList; }

    /// After each unlock and upgrade.
    Event<ToolTypeEnum> onToolChanged;

private:
    bool Pay(const ItemPrice& price);
    void CheckAchievementUpgradeAllTools() const;

    std::vector<ToolsContainerClass> toolsList;
    bool hasInit = false;
};

}  // namespace varuk
