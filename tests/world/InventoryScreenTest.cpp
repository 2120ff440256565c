/*
 * Tests how items move between the hand, the bags and the open chest, first by calling
 * MoveBetweenSlots and then by clicking slots on the screens. Both ends of a move are SlotAddress
 * values, and a move into a filled slot swaps the two items or changes neither. Put writes
 * straight into a list without going through MoveBetweenSlots, so a test can fill a slot directly.
 * A chest must be opened before its slots can be addressed.
 */
#include "engine/widgets/TextLabel.h"
#include "player/tools/ToolsManager.h"
#include "support/FakeRoles.h"
#include "support/LayoutAudit.h"
#include "ui/ScreensTest.h"
#include "world/inventory/InventoryManager.h"
#include "world/inventory/screen/SlotAddress.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"
#include "world/storage/Chest.h"
#include "world/storage/ChestSceneInstance.h"
#include "world/storage/StockCounters.h"

namespace varuk {
namespace {

using enum InventoryTypeEnum;
// In a SlotAddress, having no inventory type means the chest that is open at the moment.
constexpr std::nullopt_t kChest = std::nullopt;

class InventoryScreenTest : public ScreensTest {
protected:
    InventoryScreenTest() {
        Begin(R"(
- {QuestItem: letter, template: items/gas-bottle, itemNameID: item-gas-bottle}
- Template: chests
  from: Managers/ChestSceneInstance
  children:
    - {name: Named, Chest: {chestID: named, interactionNameStringID: chest-open}}
    - {name: Unnamed, Chest: {interactionNameStringID: chest-open}}
)");
        Spawn("chests");
    }

    static void Put(const SlotAddress& slot, std::string_view id, Handle<Object> live = {}) {
        slot.List()->AddItemToSlot({DataManager::GetBuildItemData(id), "", live}, slot.index,
                                   ItemSourceChangeEnum::Pickables);
    }
    static std::string In(const SlotAddress& slot) { return slot.Item() ? slot.Item()->ItemID() : ""; }
    void OpenChest(std::string_view name) {
        Find<Chest>(name).OpenChest();
        Settle();
    }
};

TEST_F(InventoryScreenTest, QuestItemsStayOutOfBagAndChest) {
    OpenChest("Named");
    // The item in held starts in source and the one in there starts in target. A move that
    // succeeds swaps them; a refused one leaves both where they were.
    struct Case {
        SlotAddress source;
        std::string held;
        SlotAddress target;
        std::string there;
        bool moves;
    };
    // Both directions of a swap count: the gas bottle cannot go from the chest to the hand while
    // the hand holds the letter, because the letter would land in the chest. The chest has ten
    // slots, so index 9 works and index 10 is refused.
    const Case cases[] = {
        {{Hand}, "letter", {Hand, 1}, "gas-bottle", true},
        {{Hand}, "letter", {QuestBag}, "", true},
        {{Hand}, "letter", {GlobalBag}, "", false},
        {{Hand}, "letter", {kChest}, "", false},
        {{kChest}, "gas-bottle", {Hand}, "letter", false},
        {{Hand}, "gas-bottle", {QuestBag}, "", false},
        {{QuestBag}, "letter", {Hand}, "gas-bottle", false},
        {{QuestBag}, "letter", {kChest}, "", false},
        {{GlobalBag}, "gas-bottle", {kChest, 9}, "wall-clock", true},
        {{kChest}, "gas-bottle", {kChest, 1}, "wall-clock", true},
        {{GlobalBag}, "gas-bottle", {kChest, 10}, "", false},
    };
    for (const Case& move : cases) {
        SCOPED_TRACE(&move - cases);
        // Both slots are written anew for each case, since earlier cases leave items behind.
        Put(move.source, move.held);
        Put(move.target, move.there);
        EXPECT_EQ(MoveBetweenSlots(move.source, move.target), move.moves);
        EXPECT_EQ(In(move.source), move.moves ? move.there : move.held);
        EXPECT_EQ(In(move.target), move.moves ? move.held : move.there);
    }
}

TEST_F(InventoryScreenTest, AToolStaysInItsOwnHandSlot) {
    OpenChest("Named");
    ToolsManager::Instance();
    const SlotAddress batSlot{Hand, 8};
    Put(batSlot, "bat-0");
    const SlotAddress targets[] = {{Hand, 1}, {GlobalBag}, {kChest}};
    for (const SlotAddress& target : targets) {
        SCOPED_TRACE(&target - targets);
        Put(target, "gas-bottle");
        EXPECT_FALSE(MoveBetweenSlots(batSlot, target));
        // Starting from the other slot must not help, as the swap would carry the bat out all the
        // same.
        EXPECT_FALSE(MoveBetweenSlots(target, batSlot));
        EXPECT_EQ(In(batSlot), "bat-0");
        EXPECT_EQ(In(target), "gas-bottle");
    }
}

TEST_F(InventoryScreenTest, TheChestGetsTheHeldObjectsPresentState) {
    OpenChest("Named");
    Object& live = DataManager::GetBuildItemData("table-number")->Spawn("4");
    for (const bool isFromHand : {true, false}) {
        Put({Hand}, "table-number", live);
        Put({kChest}, "gas-bottle");
        // Each Flip adds one to the object's number: 4 becomes 5 in the first round and 6 in the
        // second. Put stored no number with the slot, so the move has to ask the object.
        live.Send("Flip");
        // Whichever end starts the swap, the table number goes from hand to chest.
        isFromHand ? MoveBetweenSlots({Hand}, {kChest}) : MoveBetweenSlots({kChest}, {Hand});
        EXPECT_EQ(SlotAddress{kChest}.Slot()->ItemProperties, isFromHand ? "5" : "6");
        EXPECT_FALSE(SlotAddress{kChest}.Slot()->ItemGO);
    }
}

TEST_F(InventoryScreenTest, ASelectionOutlastsARefusalAndAChangeOfPage) {
    Put({Hand}, "letter");
    Put({GlobalBag}, "gas-bottle");
    Screens().Open("inventory");
    Click("Held Slots/Slot 1");
    // The bag refuses the quest item but it stays selected, so the next click can still put it in
    // slot 3, which is index 2.
    Click("Bag Slots/Slot 2");
    Click("Held Slots/Slot 3");
    EXPECT_EQ(In({Hand, 2}), "letter");

    // The last of the three pages has 14 of the 50 slots.
    Click("Bag Slots/Slot 1");
    Click("Page 3");
    // The pages hold 18, 18 and 14 slots. Slot 15 has nothing behind it here and leaves the
    // selection alone, while slot 14 is index 18 + 18 + 13 = 49.
    Click("Bag Slots/Slot 15");
    EXPECT_EQ(In({GlobalBag}), "gas-bottle");
    Click("Bag Slots/Slot 14");
    EXPECT_EQ(In({GlobalBag}), "");
    EXPECT_EQ(In({GlobalBag, 49}), "gas-bottle");
}

TEST_F(InventoryScreenTest, TheQuestBagHasATabWhileItHoldsSomething) {
    Put({QuestBag, 1}, "letter");
    Screens().Open("inventory");
    Click("Page 4");
    Click("Bag Slots/Slot 2");
    Click("Held Slots/Slot 1");
    EXPECT_EQ(In({Hand}), "letter");
}

TEST_F(InventoryScreenTest, ClosingEndsTheSelectionAndTheNextChestShowsItsOwn) {
    OpenChest("Named");
    Put({kChest}, "gas-bottle");
    Click("Chest Slots/Slot 1");
    Screens().CloseCurrOpenedScreen();
    EXPECT_FALSE(ChestSceneInstance::Instance()->CurrChessSelected());

    OpenChest("Unnamed");
    EXPECT_EQ(In({kChest}), "");
    // Fills the slot that was chosen in the first chest, so that a selection left over from there
    // would move this item into the bag.
    Put({kChest}, "wall-clock");
    Click("Bag Slots/Slot 1");
    EXPECT_EQ(In({GlobalBag}), "");

    const auto saved = ChestSceneInstance::Instance()->SaveListChest();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].ListChestItem.at(0).ItemID, "gas-bottle");
    // The chest without a chestID is saved too, under an id made for it that ends in _1.
    EXPECT_THAT(saved[1].ChestID, testing::EndsWith("_1"));
    EXPECT_EQ(saved[1].ListChestItem.at(0).ItemID, "wall-clock");
}

TEST_F(InventoryScreenTest, AChestThatTheTutorialRefusedIsNotLeftOpen) {
    FakeRoles roles;
    roles.inTutorial = true;
    roles.TakeRoles();
    OpenChest("Named");
    EXPECT_FALSE(Screens().IsAnyOpen());
    EXPECT_FALSE(ChestSceneInstance::Instance()->CurrChessSelected());
}

TEST_F(InventoryScreenTest, BothScreensFitEverywhere) {
    Put({GlobalBag}, "side-table");
    Screens().Open("inventory");
    Settle();
    ExpectFitsEverywhere("the bag");
    Screens().CloseCurrOpenedScreen();
    OpenChest("Named");
    Click("Bag Slots/Slot 1");
    ExpectFitsEverywhere("a chest");
}

TEST_F(InventoryScreenTest, AStockCounterTurnsRedOnlyAboveItsLimit) {
    auto& counter = *Spawn("storage/stock-counter").Get<IngredientCounterCanvas>();
    const auto label = counter.GetInChildren<TextLabel>(Search::IncludeInactive);
    counter.UpdateCounter(10, 10);
    const Color normal = label->GetColor();
    // At 10 of 10 the colour is still normal; 12 of 10 is over the limit and must differ.
    counter.UpdateCounter(12, 10);
    EXPECT_EQ(label->Text(), "12/10");
    EXPECT_NE(label->GetColor(), normal);
}

}  // namespace
}  // namespace varuk
