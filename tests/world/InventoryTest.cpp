/*
 * Covers the items and the slot lists under the inventory: making objects and pictures, checking
 * and paying prices, adding, removing, moving, sorting and saving. In the list tests, Record
 * writes the changes a list reports into heard, and Spell turns the list into a line of text, so
 * events and contents are compared as plain words. A slot may hold a live object beside its stored
 * text, and saving or moving reads that object's state afresh.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/Studio.h"
#include "support/SavedGameTest.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"
#include "world/items/IItemProperties.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

using enum InventoryTypeEnum;
using enum ItemSourceChangeEnum;
using testing::ElementsAre;

constexpr const char* kItems = R"(
- {BuildItem: plain, template: items/gas-bottle, itemNameID: item-gas-bottle}
- {BuildItem: rare, from: plain, itemRarity: Rare, itemBagType: Stone, itemNameID: item-wall-clock}
- {BuildItem: jar, from: plain, itemBagType: Jar, itemNameID: item-water-jar}
- {BuildItem: fleeting, from: plain, dontSaveObject: true}
)";

class InventoryTest : public WorldTest {
protected:
    InventoryTest() { StartWithRealContent(kItems); }

    static const BuildItem* Item(std::string_view id) { return DataManager::GetBuildItemData(id); }
    static InventoryManager& Inventory() { return *InventoryManager::Instance(); }

    /// "id:properties" for each slot, and "-" for an empty one.
    static std::string Spell(ItemSlots& list) {
        std::string text;
        for (const ItemDataRuntime& slot : list) {
            text += (text.empty() ? "" : " ") + (slot.ItemData ? slot.ItemData->ItemID() : "-");
            if (!slot.ItemProperties.empty()) text += ":" + slot.ItemProperties;
        }
        return text;
    }
    // Lists recorded in one test share heard, so the order of events across them can be checked.
    // The name is copied because the callback outlives this call.
    void Record(ItemSlots::Changed& event, std::string name) {
        event.Add(&listener, [this, name](int slot, ItemSourceChangeEnum source) {
            heard.push_back(fmt::format("{} {} {}", name, slot, EnumName(source)));
        });
    }

    Lifetime listener;
    std::vector<std::string> heard;
};

TEST_F(InventoryTest, EveryItemOfTheGameMakesAnObjectThatIsThatItem) {
    // Starts again without kItems, so the loop covers only the game's own items.
    StartWithRealContent();
    for (const BuildItem* item : world->GetContent().All<BuildItem>()) {
        const auto pickable = item->Spawn({}, {.active = false}).Get<PickablesScript>();
        EXPECT_TRUE(pickable && pickable->itemToPlace == item) << item->ItemID();
    }
}

/// The paths below `root` of the meshes that are drawn.
std::set<std::string> DrawnMeshes(Object& root) {
    std::set<std::string> paths;
    // The root's own path is cut off, so that the played object and its picture can be compared
    // under different roots.
    const std::size_t skipped = root.Path().size();
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled() && renderer->GetObject().IsActive())
            paths.insert(renderer->GetObject().Path().substr(skipped));
    }
    return paths;
}

TEST_F(InventoryTest, AnItemsPictureShowsNothingThatItsObjectHides) {
    StartWithRealContent();
    for (const BuildItem* item : world->GetContent().All<BuildItem>()) {
        Object& played = item->Spawn({});
        // One frame lets the played object hide what it hides before its meshes are listed.
        RunFrames(1);
        const std::set<std::string> drawn = DrawnMeshes(played);
        Object& pictured = SpawnForDisplay(*item->GetTemplate());
        // Checked one way only: the object may draw more than its picture, but not less.
        for (const std::string& path : DrawnMeshes(pictured))
            EXPECT_TRUE(drawn.contains(path)) << item->ItemID() << " shows" << path;
        played.Destroy();
        pictured.Destroy();
        RunFrames(1);
    }
}

TEST_F(InventoryTest, APurchaseIsCheckedForLevelThenRankThenMoney) {
    using enum PurchaseCode;
    const ItemPrice ranked{.buyPriceProtected = 100, .businessRankReqToBuy = 3};
    // No rank has been set up yet, so money of 100 is not enough; with rank 3 the same purchase is
    // allowed below.
    EXPECT_EQ(ranked.CheckPurchase({100, 1}), LevelOrRankTooLow);

    FakeRoles roles;
    roles.rank = 3;
    roles.TakeRoles();
    const ItemPrice kp{.buyPriceProtected = 100};
    const ItemPrice levelled{.buyPriceProtected = 100, .levelRequiredToBuy = 5};
    const ItemPrice crystals{.moneyType = MoneyType::Crystal, .buyPriceProtected = 100};
    const ItemPrice mobile{
        .isDifferentByPlatform = true, .buyPriceProtected = 100, .buyPriceMobileProtected = 60};
    // The buyer's values are money, level and a reduction. A reduction of 20 brings the price of
    // 100 down to 80, so 80 passes and 79.9 does not, while the crystal price stays 100. A
    // levelled item without a buyer's level gives ParametersMissing, and level 4 with no money
    // gives LevelOrRankTooLow, since level is checked before money.
    const std::tuple<ItemPrice, Buyer, PurchaseCode> cases[] = {
        {kp, {}, Allowed},
        {kp, {100}, Allowed},
        {kp, {80, 1, 20}, Allowed},
        {kp, {79.9f, 1, 20}, NotEnoughMoney},
        {crystals, {80, 1, 20}, NotEnoughMoney},
        {mobile, {60}, Allowed},
        {levelled, {100}, ParametersMissing},
        {levelled, {0, 4}, LevelOrRankTooLow},
        {levelled, {100, 5}, Allowed},
        {ranked, {100, 1}, Allowed},
        {ranked, {99, 1}, NotEnoughMoney},  // a rank is no discount
        {{.businessRankReqToBuy = 4}, {100, 1}, LevelOrRankTooLow},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(std::get<0>(entry).CheckPurchase(std::get<1>(entry)), std::get<2>(entry)) << &entry - cases;
    }
}

using ItemPaymentTest = SavedGameTest;

TEST_F(ItemPaymentTest, AnItemsPriceIsPaidFromTheWallet) {
    Store(GameWith(100));
    Launch("Game");
    ItemPrice price{.buyPriceProtected = 40, .businessRankReqToBuy = 2};
    // Refused for rank, and nothing may be taken: the wallet ends at 100 - 40 = 60, paid once.
    EXPECT_FALSE(Game().ReduceCurrency(price));
    roles.rank = 2;
    EXPECT_TRUE(Game().ReduceCurrency(price));
    EXPECT_EQ(Kp(), 60);
}

TEST_F(InventoryTest, AddingFillsTheUsableGapsAndKeepsWhatFitted) {
    ItemSlots list;
    list.Reset(5);
    list.SetUsableCount(3);
    list.AddItemToSlot({Item("rare")}, 1, System);
    Record(list.onAdded, "added");

    // Slots 0 and 2 are the only usable gaps, so two of the three copies go in and one is
    // rejected. The result counts as false, but the two stay.
    const AddItemResult result = list.AddItem(Item("plain"), Chest, {.amount = 3, .itemProperties = "x"});
    EXPECT_FALSE(result);
    EXPECT_EQ(result.amountItemRejected, 1);
    EXPECT_FALSE(list.CheckInventoryIsFull(2));
    EXPECT_TRUE(list.CheckInventoryIsFull(3));

    // These lie just below and just above the valid indexes 0 to 4. The refused calls must not
    // report an added item either, as heard shows below.
    for (const int outside : {-1, 5}) {
        EXPECT_FALSE(list.AddItemToSlot({Item("jar")}, outside, System));
        EXPECT_FALSE(list.DestroyItem(outside, System));
        EXPECT_FALSE(list.MoveItem(0, list, outside, System));
    }
    EXPECT_EQ(Spell(list), "plain:x rare plain:x - -");
    EXPECT_THAT(heard, ElementsAre("added 0 Chest", "added 2 Chest"));
}

TEST_F(InventoryTest, RemovingTakesTheFirstCopiesEvenWhenThereAreTooFew) {
    ItemSlots list;
    list.Reset(5);
    list.Load({{"plain", 0, "a"}, {"rare", 1}, {"plain", 2}, {"rare", 3}, {"plain", 4}});
    Record(list.onDestroyed, "gone");

    EXPECT_FALSE(list.DestroyItem(Item("plain"), System, 0));
    EXPECT_TRUE(list.DestroyItem(Item("plain"), System));
    // Two copies are left when three are asked for. Both go, from slots 2 and 4, and false reports
    // the shortfall.
    EXPECT_FALSE(list.DestroyItem(Item("plain"), System, 3));
    EXPECT_EQ(Spell(list), "- rare - rare -");
    EXPECT_EQ(list.DestroyItemTypeAll(Item("rare"), System), 2);
    EXPECT_THAT(heard, ElementsAre("gone 0 System", "gone 2 System", "gone 4 System", "gone 1 System",
                                   "gone 3 System"));
}

TEST_F(InventoryTest, MovesAndSavesReadALiveObjectsStateAnew) {
    ItemSlots& hand = Inventory().ListHandItem;
    ItemSlots& bag = Inventory().ListGlobalBagItem;
    Object& live = Item("table-number")->Spawn("4");
    hand.AddItemToSlot({Item("table-number"), "", live}, 2, Pickables);
    bag.AddItemToSlot({Item("rare"), "r"}, 5, System);

    live.Send("Flip");
    // Empty slots are left out of a save, so the item in slot 2 is the first entry. Its text is 5
    // because the object started at 4 and was flipped once.
    EXPECT_EQ(hand.Save().at(0).ItemProperties, "5");

    live.Send("Flip");
    Record(hand.onMoved, "hand");
    Record(bag.onMoved, "bag");
    Inventory().onRuntimeItemMoved.Add(&listener, [this] { heard.push_back("move"); });
    EXPECT_TRUE(Inventory().MoveItem(2, Hand, 5, GlobalBag));
    // Both lists report their own slot first; the inventory's general event comes last.
    EXPECT_THAT(heard, ElementsAre("hand 2 Inventory", "bag 5 Inventory", "move"));
    EXPECT_EQ(Spell(hand), "- - rare:r - - - - - -");
    EXPECT_EQ(bag.GetItemRuntime(5)->ItemProperties, "6");
    EXPECT_EQ(bag.GetItemRuntime(5)->ItemSlot, 5);
}

TEST_F(InventoryTest, SortingKeepsToItsRangeWithEmptySlotsLast) {
    using enum ItemSortTypeEnum;
    // Only slots 1 to 6 are sorted: slot 0 stays empty and the rare item in slot 7 stays put.
    // Under ItemType, jars go by the number after the bar, so b|1 comes before a|2 and the jar
    // without one is last. Passing false turns the items round, but the empty slot still ends the
    // range.
    const std::pair<ItemRuntimeComparer, std::string> cases[] = {
        {{ItemRarity}, "- rare plain jar:a|2 jar jar:b|1 - rare"},
        {{ItemType}, "- plain rare jar:b|1 jar:a|2 jar - rare"},
        {{ItemType, false}, "- jar jar:a|2 jar:b|1 rare plain - rare"},
        {{ItemName}, "- rare plain jar:a|2 jar:b|1 jar - rare"},
    };
    for (const auto& [comparer, expected] : cases) {
        ItemSlots list;
        list.Reset(8);
        list.Load({{"jar", 2, "a|2"}, {"plain", 3}, {"jar", 4}, {"rare", 5}, {"jar", 6, "b|1"}, {"rare", 7}});
        list.SortItem(comparer, {1, 7});
        EXPECT_EQ(Spell(list), expected);
        // The saved slot number must be the new place, not the one the item was loaded from.
        EXPECT_EQ(list.Save().front().ItemSlot, 1);
    }
}

TEST_F(InventoryTest, LoadingSkipsWhatItCannotPlaceAndHappensOnce) {
    LiveData data;
    data.maxBagSlot = 5;
    // The unknown id and the slots 9 and -1 are skipped, as the hand has slots 0 to 8. Two items
    // claim slot 3, and the later one, rare, gets it.
    data.handItemsList = {{"gone", 0},  {"", 1},          {"plain", 9},   {"plain", -1},
                          {"plain", 3}, {"rare", 3, "r"}, {"fleeting", 4}};
    data.globalBagItemsList = {{"plain", 11}};
    Inventory().Load(data);
    EXPECT_EQ(Spell(Inventory().ListHandItem), "- - - rare:r fleeting - - - -");
    // The bag has room for the item in slot 11, although maxBagSlot says 5.
    EXPECT_EQ(Inventory().ListGlobalBagItem.Count(), 12);
    EXPECT_EQ(Inventory().ListQuestBagItem.Count(), 12);

    Inventory().AddSlotAmount(6, GlobalBag);
    // A second load must be ignored, or the empty data would wipe what is held.
    Inventory().Load({});
    Inventory().Save(data);
    EXPECT_EQ(data.maxBagSlot, 18);
    EXPECT_EQ(data.globalBagItemsList.size(), 1u);
    // Only rare is saved; fleeting was loaded and held but is marked dontSaveObject.
    ASSERT_EQ(data.handItemsList.size(), 1u);
    EXPECT_EQ(data.handItemsList[0].ItemID, "rare");
}

}  // namespace
}  // namespace varuk
