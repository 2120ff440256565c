/*
 * Moves numbered table signs between hand, bag, chest and racks, and checks that each copy keeps
 * its place and its number. The number is the item's properties text, so it tells otherwise equal
 * copies apart. Whereabouts gathers the copies from the slot lists and the world into one list of
 * strings, which the tests compare as a whole. One fixture plays through the screens and restarts
 * twice; the other loads prepared racks and mostly calls them directly, to reach refusals and the
 * staff's side.
 */
#include "core/save/OfflineDataManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Widget.h"
#include "player/hands/PickupPlaceScript.h"
#include "support/FakeRoles.h"
#include "support/Playthrough.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/IItemProperties.h"
#include "world/pickables/PickablesScript.h"
#include "world/storage/Chest.h"
#include "world/storage/GeneralStorageRackManager.h"
#include "world/storage/GeneralStorageRackScript.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

Object& Named(std::string_view path) {
    // The path must name an existing object, because the result is dereferenced at once.
    return *World::Current().FindObject(path);
}

/// Every copy of the item that there is, as "place=properties".
std::vector<std::string> Whereabouts(std::string_view itemID) {
    std::vector<std::string> found;
    // The order of these lists does not matter to the callers, who compare without order. A chest
    // must exist in the world, so the town has to be loaded.
    const std::pair<const char*, ItemSlots*> lists[] = {
        {"hand", &InventoryManager::Instance()->ListHandItem},
        {"bag", &InventoryManager::Instance()->ListGlobalBagItem},
        {"chest", &World::Current().FindFirst<Chest>()->ListChestItem()}};
    std::vector<Handle<Object>> inHands;
    for (const auto& [name, list] : lists) {
        for (const ItemDataRuntime& slot : *list) {
            if (!slot.ItemData || slot.ItemData->ItemID() != itemID) continue;
            // Slots are stored from 0 but named from 1, as on the screen: the 7 in chest slot 5
            // reads "chest 6=7".
            found.push_back(fmt::format("{} {}={}", name, slot.ItemSlot + 1, slot.CurrentProperties()));
            // Remembers the slot's object, whichever list it came from, so that the search of the
            // world below does not count the same copy twice.
            inHands.push_back(slot.ItemGO);
        }
    }
    for (const auto& pickable : World::Current().FindAll<PickablesScript>(Search::IncludeInactive)) {
        const Handle<Object> object = pickable->GetObject();
        if (pickable->itemToPlace->ItemID() != itemID || std::ranges::count(inHands, object) > 0) continue;
        // A copy under a rack takes the rack's name, as in "Rack 1=2"; one that stands free is
        // listed under "world".
        const auto rack = pickable->GetInParent<GeneralStorageRackScript>();
        found.push_back((rack ? rack->GetObject().Name() : "world") + "=" + ItemPropertiesOf(object));
    }
    return found;
}

/// By touch, or by keyboard and mouse.
class StoragePlaythrough : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    StoragePlaythrough() { options.touch = GetParam(); }

    void Use(std::string_view object, std::string_view label) {
        Do(fmt::format("walk {}", object));
        Do("wait 0.5");
        // A failed assertion leaves only this helper: the label is not pressed, but the calling
        // test goes on.
        ASSERT_TRUE(Sees(label));
        Press("e", label);
    }
    void Drag(std::string_view from, std::string_view to) {
        const Vec2 start = Widget::Of(Named(from)).ScreenRect().Center();
        const Vec2 end = Widget::Of(Named(to)).ScreenRect().Center();
        if (GetParam()) {
            Do(fmt::format("finger 1 down {} {}", start.x, start.y));
            Do(fmt::format("finger 1 move {} {}", end.x, end.y));
            Do(fmt::format("finger 1 up {} {}", end.x, end.y));
        } else {
            Do(fmt::format("drag {} {} {} {}", start.x, start.y, end.x, end.y));
        }
        Do("wait 0.4");
    }
    void CloseScreen() { Press("escape", "Inventory Screen/Close"); }
    void SaveAndRestart() {
        Pause();
        Tap("Pause/Save");
        Restart();
        ReachTown();
    }
    static void ExpectNumbers(const std::vector<std::string>& places) {
        // The whole list must match in any order, so a lost, doubled or altered copy fails as well
        // as a misplaced one.
        EXPECT_THAT(Whereabouts("table-number"), UnorderedElementsAreArray(places));
    }
};

TEST_P(StoragePlaythrough, StoredItemsKeepPlaceAndStateOverTwoRestarts) {
    StartInTown([](LiveData& save) {
        save.globalBagItemsList = {{"table-number", 0, "7"}, {"table-number", 1, "9"}};
    });

    // The stall's own is flipped to 2, picked up and put on the rack.
    Use("Table Number", "Next number");
    Press("f", "Pick Up");
    Do("walk Rack 1/Staff Place");
    Use("Rack 1/Put", "Put on rack");
    Press("i", "Bag Button");
    // Two ways to move an item are covered: the 7 is dragged from bag to hand, while the 9 goes to
    // bag slot 12 by a tap on each slot.
    Drag("Bag Slots/Slot 1", "Held Slots/Slot 3");
    Tap("Bag Slots/Slot 2");
    Tap("Bag Slots/Slot 12");
    CloseScreen();
    Use("Home Chest", "Open chest");
    Drag("Held Slots/Slot 3", "Chest Slots/Slot 6");
    CloseScreen();
    ExpectNumbers({"Rack 1=2", "chest 6=7", "bag 12=9"});
    SaveAndRestart();
    ExpectNumbers({"Rack 1=2", "chest 6=7", "bag 12=9"});

    // Each moves on by one place.
    Press("2", "Hand Slots/Slot 2");
    Do("walk Rack 1/Staff Place");
    Use("Rack 1/Take", "Take from rack");
    EXPECT_EQ(PickupPlaceScript::Current()->GetCurrHeldItem()->Get<MeshRenderer>()->Variant().texts["number"],
              "2");
    Use("Home Chest", "Open chest");
    Tap("Held Slots/Slot 2");
    // Moving onto a filled slot swaps the two. Here the 2 goes into the chest and the 7 comes to
    // the hand; the drag to the bag then leaves the 7 there and brings back the 9, which ends on
    // Rack 2.
    Tap("Chest Slots/Slot 6");
    Drag("Held Slots/Slot 2", "Bag Slots/Slot 12");
    CloseScreen();
    Do("walk Rack 2/Staff Place");
    Use("Rack 2/Put", "Put on rack");
    SaveAndRestart();
    ExpectNumbers({"chest 6=2", "bag 12=7", "Rack 2=9"});
}

INSTANTIATE_TEST_SUITE_P(, StoragePlaythrough, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

class RackTest : public Playthrough {
protected:
    RackTest() {
        StartInTown([](LiveData& save) {
            save.handItemsList = {{"table-number", 0, "3"}};
            // Entries go to the racks in order. The second names an item that does not exist, so
            // Rack 2 starts empty, between Rack 1 with the 5 and Rack 3 with the 8.
            save.generalStorageRackDataList = {
                {"table-number", "5"}, {"no-longer-made", ""}, {"table-number", "8"}};
        });
        Do("wait 1");
    }

    static GeneralStorageRackScript& Rack(std::string_view name) {
        return *Named(name).Get<GeneralStorageRackScript>();
    }
    static Handle<Object> Held() { return PickupPlaceScript::Current()->GetCurrHeldItem(); }
};

TEST_F(RackTest, ARefusalLeavesEveryItemWhereItWas) {
    Rack("Rack 1").PutItem(Held());
    EXPECT_FALSE(Rack("Rack 1").StaffDonePutItem(*Held()));
    // Loading onto a filled rack must not replace what is there: the final list still has the 5
    // and no 6.
    Rack("Rack 1").Load({"table-number", "6"});
    Rack("Rack 1").TakeItem();

    Held()->Get<PickablesScript>()->isNotDestroyable = true;
    Rack("Rack 2").PutItem(Held());
    // The mark is taken off again so that the later refusals on Rack 2 cannot be put down to it.
    Held()->Get<PickablesScript>()->isNotDestroyable = false;

    FakeRoles roles;
    roles.inTutorial = true;
    roles.TakeRoles();
    Do("walk Rack 2/Put");
    Do("key e");
    // Leaves the slot with the 3, so that the held number is not what stops the next take.
    Do("key 2");
    Do("wait 1");
    Rack("Rack 1").TakeItem();
    Do("wait 0.1");
    // The bare "world=" is the stall's own sign, whose properties are still empty.
    EXPECT_THAT(Whereabouts("table-number"),
                UnorderedElementsAreArray({"hand 1=3", "Rack 1=5", "Rack 3=8", "world="}));
}

TEST_F(RackTest, ARackTakesNoTool) {
    Do("key 9");
    Do("walk Rack 2/Put");
    Do("key e");
    Do("wait 0.5");
    EXPECT_TRUE(Rack("Rack 2").IsEmpty());
    ASSERT_TRUE(Held());
    EXPECT_EQ(Held()->Get<PickablesScript>()->itemToPlace->ItemID(), "bat-0");
}

TEST_F(RackTest, StaffFindOnlyActiveRacksAndKeepThePlayerOffMeanwhile) {
    const auto racks = GeneralStorageRackManager::Instance();
    GeneralStorageRackScript& full = Rack("Rack 1");
    EXPECT_EQ(racks->GetEmptyRack(), &Rack("Rack 2"));
    EXPECT_EQ(racks->GetRackWithItem(full.StoredItem()), &full);

    EXPECT_TRUE(Rack("Rack 2").StaffDonePutItem(*Held()));
    Named("Rack 2").SetActive(false);
    // Rack 2 now holds the 3 and Rack 3 the 8, yet neither is listed.
    EXPECT_THAT(racks->GetAllRackWithItem(full.StoredItem()), ElementsAre(&full));
    EXPECT_FALSE(racks->GetEmptyRack());
    // With true, a filled rack is accepted when no empty one is to be had.
    EXPECT_EQ(racks->GetEmptyRack(true), &full);
    // Index 1 is Rack 2: being inactive hides it from the staff but does not drop its item from
    // the save.
    EXPECT_EQ(racks->Save().at(1).properties, "3");

    full.StaffStartTakingItem();
    // While staff are taking the item the player's own trigger is hidden; cancelling brings it
    // back, and finishing empties the rack and offers Put instead.
    EXPECT_FALSE(Named("Rack 1/Take").IsActive());
    full.StaffCancelTakeItem();
    EXPECT_TRUE(Named("Rack 1/Take").IsActive());
    full.StaffDoneTakingItem();
    EXPECT_TRUE(full.IsEmpty());
    EXPECT_TRUE(Named("Rack 1/Put").IsActive());
}

}  // namespace
}  // namespace varuk
