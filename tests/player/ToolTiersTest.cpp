/*
 * Checks how tools are loaded, unlocked and upgraded tier by tier, and how the item of the current
 * tier gets into its fixed hand slot. Begin writes a save, starts the game from it and so gives
 * each case its own money, saved tiers and bag size. A tier of -1 means locked and 0 is the first
 * tier. The tests follow the money, the slots, the recorded analytics and the stored save
 * together, since a purchase touches all of them and a refusal must touch none.
 */
#include "app/SaveTables.h"
#include "business/delivery/DeliverySystem.h"
#include "core/save/LiveData.h"
#include "core/save/SaveOrder.h"
#include "engine/platform/Analytics.h"
#include "player/tools/ToolsManager.h"
#include "support/SavedGameTest.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/DataManager.h"

namespace varuk {
namespace {

/// A brush of three tiers in hand slot 1 and scissors of two in slot 2; the scissors' second tier asks for
/// level 3.
class ToolTiersTest : public SavedGameTest {
protected:
    void Begin(std::vector<ToolsSaveData> saved, float money = 0, int brushDefault = 0, int bagSlots = 4) {
        PlayerData_Storage data = GameWith(money);
        data.toolsDataList = std::move(saved);
        data.maxBagSlot = bagSlots;
        // Stored before the launch, because the tools take their tiers from the save when the
        // scene is entered.
        Store(data);
        // Doubled braces come out as single ones. The two plain pairs take the brush's default
        // tier and then the item entries, whose own braces are not read again.
        Launch("", fmt::format(R"(
    - {{from: Managers/InventoryManager}}
    - {{from: Managers/LevelXPManager}}
    - {{from: Managers/DeliverySystem}}
    - name: Tools
      ToolsManager:
        toolsList:
          - typeEnum: Brush
            slotIdx: 1
            defaultTier: {}
            tiers:
              - {{itemData: t-brush-0}}
              - {{itemData: t-brush-1, unlockPrice: {{buyPrice: 100}}}}
              - {{itemData: t-brush-2, unlockPrice: {{buyPrice: 200}}}}
          - typeEnum: Gunting
            slotIdx: 2
            tiers:
              - {{itemData: t-gunting-0, unlockPrice: {{buyPrice: 50}}}}
              - {{itemData: t-gunting-1, unlockPrice: {{buyPrice: 10, levelRequiredToBuy: 3}}}}
{})",
                               brushDefault, Items()));
        The<LoadOrder>() = MakeLoadOrder();
        The<SaveOrder>() = MakeSaveOrder();
        Enter("Game");
    }
    static std::string Items() {
        std::string entries;
        // Each id gets both an item and a template of the same name, so that a tool can be held in
        // the hand as an object.
        for (const std::string id :
             {"t-brush-0", "t-brush-1", "t-brush-2", "t-gunting-0", "t-gunting-1", "other"}) {
            entries += fmt::format(
                "- {{BuildItem: {0}, itemNameID: hint-place}}\n"
                "- {{Template: items/{0}, from: items/box, PickablesScript: {{itemToPlace: {0}}}}}\n",
                id);
        }
        return entries;
    }
    static ToolsManager& Tools() { return *ToolsManager::Existing(); }
    static ItemSlots& Hand() { return InventoryManager::Instance()->ListHandItem; }
    static ItemSlots& Bag() { return InventoryManager::Instance()->ListGlobalBagItem; }
    static std::string InSlot(ItemSlots& slots, int slot) {
        const BuildItem* item = slots.GetItemRuntime(slot)->ItemData;
        // An empty slot has no item and gives an empty string, which the cases below use for
        // "nothing there".
        return item ? std::string(item->ItemID()) : "";
    }
    static const BuildItem* Item(std::string_view id) { return DataManager::GetBuildItemData(id); }
};

TEST_F(ToolTiersTest, ALoadPutsEachToolOfItsSavedTierIntoItsSlotAndPassesOverWhatItCannotUse) {
    struct Case {
        std::vector<ToolsSaveData> saved;
        int brushDefault;
        std::string slot1, slot2;
    };
    // Each saved pair is a tool's number and its tier, with 0 for the brush and 4 for the
    // scissors. A saved -1 keeps the brush locked in spite of its default. In the last row tier 3
    // is past the brush's top of 2, so the default 1 applies, and tool 2 is not in the list.
    const std::vector<Case> cases = {
        {{}, 0, "t-brush-0", ""},
        {{}, -1, "", ""},
        {{{0, 2}, {4, 0}}, 0, "t-brush-2", "t-gunting-0"},
        {{{0, -1}}, 0, "", ""},
        {{{0, 3}, {2, 1}}, 1, "t-brush-1", ""},
    };
    for (const Case& c : cases) {
        Begin(c.saved, 0, c.brushDefault);
        EXPECT_EQ(InSlot(Hand(), 1), c.slot1) << "default " << c.brushDefault;
        EXPECT_EQ(InSlot(Hand(), 2), c.slot2);
    }
    // The last case left the brush at tier 1, so a load that still had an effect would show as 2.
    Tools().Load({{0, 2}});
    EXPECT_EQ(Tools().GetToolCurrTier(ToolTypeEnum::Brush), 1) << "a second load changes nothing";
}

TEST_F(ToolTiersTest, UpgradingPaysPutsTheNewTierInHandReportsAndSavesUntilTheTop) {
    Begin({}, 320);
    ASSERT_TRUE(Tools().UpgradeTool(ToolTypeEnum::Brush));
    // 320 - 100 = 220, and the second upgrade takes 200 more, which leaves 20.
    EXPECT_EQ(Kp(), 220);
    EXPECT_EQ(InSlot(Hand(), 1), "t-brush-1");
    EXPECT_EQ(The<Analytics>().Recorded().back(), "Tool:Brush:Upgrade:Tier-1");
    // The upgrade writes the save by itself; the test never asks for it.
    ASSERT_TRUE(Stored().has_value());
    EXPECT_EQ(Stored()->toolsDataList.front().currTier, 1);

    ASSERT_TRUE(Tools().UpgradeTool(ToolTypeEnum::Brush));
    const ToolsContainerClass& brush = *Tools().GetToolContainer(ToolTypeEnum::Brush);
    EXPECT_TRUE(brush.isToolMaxTier());
    // Stays true at the top tier, so it does not tell whether a further tier exists. isToolMaxTier
    // and the null from GetNextTierStats do.
    EXPECT_TRUE(brush.isToolUpgradeable());
    EXPECT_EQ(brush.GetNextTierStats(), nullptr);
    EXPECT_FALSE(Tools().UpgradeTool(ToolTypeEnum::Brush)) << "at the top";
    EXPECT_EQ(Kp(), 20);

    EXPECT_FALSE(Tools().UpgradeTool(ToolTypeEnum::Gunting)) << "locked";
    EXPECT_FALSE(Tools().UpgradeTool(ToolTypeEnum::Roller)) << "not in the list";
}

TEST_F(ToolTiersTest, UnlockingPaysTheFirstTierAndARefusalChangesNothing) {
    // 40 does not cover the first tier's price of 50, so the tool stays locked and the money
    // untouched.
    Begin({}, 40);
    Tools().UnlockTool(ToolTypeEnum::Gunting);
    EXPECT_EQ(Tools().GetToolCurrTier(ToolTypeEnum::Gunting), -1);
    EXPECT_EQ(Kp(), 40);

    // 60 - 50 leaves 10, exactly the price of the second tier. The refused upgrade below is
    // therefore due to the level and not to the money.
    Begin({}, 60);
    Tools().UnlockTool(ToolTypeEnum::Gunting);
    EXPECT_EQ(Tools().GetToolCurrTier(ToolTypeEnum::Gunting), 0);
    EXPECT_EQ(InSlot(Hand(), 2), "t-gunting-0");
    EXPECT_EQ(Kp(), 10);
    EXPECT_EQ(The<Analytics>().Recorded().back(), "Tool:Gunting:Unlock");
    Tools().UnlockTool(ToolTypeEnum::Gunting);
    EXPECT_EQ(Kp(), 10) << "an unlocked tool is not sold twice";

    const ToolsContainerClass& scissors = *Tools().GetToolContainer(ToolTypeEnum::Gunting);
    EXPECT_FALSE(scissors.isToolUpgradeable()) << "level 3 is asked for";
    // With the scissors at tier 0 this names the item of the second tier, so the argument is not a
    // plain index into the list of tiers.
    EXPECT_EQ(scissors.GetTier(0), Item("t-gunting-1"));
    EXPECT_FALSE(Tools().UpgradeTool(ToolTypeEnum::Gunting));
    EXPECT_EQ(Kp(), 10);
}

TEST_F(ToolTiersTest, AToolTakesItsSlotWithoutDestroyingWhatElseWasThere) {
    Begin({}, 500);
    // Slot 2 belongs to the scissors, which are still locked, so something else can lie there when
    // they are unlocked.
    Hand().AddItemToSlot({.ItemData = Item("other")}, 2, ItemSourceChangeEnum::System);
    Tools().UnlockTool(ToolTypeEnum::Gunting);
    EXPECT_EQ(InSlot(Hand(), 2), "t-gunting-0");
    EXPECT_EQ(Bag().GetItemStock(Item("other")), 1) << "moved to the bag";

    // Fills the whole bag by overwriting its slots, which also removes the item moved there just
    // before. That is why the stock of "other" is 0 further down.
    for (ItemDataRuntime& slot : Bag()) slot.ItemData = Item("t-brush-0");
    // Puts the item where the brush was, so that the upgrade finds a foreign item in its slot and
    // no room in the bag.
    Hand().AddItemToSlot({.ItemData = Item("other")}, 1, ItemSourceChangeEnum::System);
    ASSERT_TRUE(Tools().UpgradeTool(ToolTypeEnum::Brush));
    EXPECT_EQ(InSlot(Hand(), 1), "t-brush-1");
    EXPECT_EQ(Bag().GetItemStock(Item("other")), 0) << "the bag is full";
    const auto deliveries = DeliverySystem::Existing();
    ASSERT_TRUE(deliveries);
    ASSERT_EQ(deliveries->Orders().size(), 1u) << "it comes by crate instead";
    EXPECT_EQ(deliveries->Orders().front()->item, Item("other"));

    Tools().ResetToolsTier(0);
    // Only the recorded tier goes back to 0. Hand and tier differ from here on, so the slot is no
    // guide to the tier after a reset.
    EXPECT_EQ(Tools().GetToolCurrTier(ToolTypeEnum::Brush), 0);
    EXPECT_EQ(InSlot(Hand(), 1), "t-brush-1") << "a reset leaves the hand alone";
}

}  // namespace
}  // namespace varuk
