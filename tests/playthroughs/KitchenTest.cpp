/*
 * Plays the kitchen from raw stock to a finished plate, along with the side paths: burnt fish,
 * hens, the cooler and full hands. Goods move from the hand slots to cookers and pans, back to the
 * hand, on to the assembling table and from there into dishes, and the tests count portions at
 * each stop. Much of it is about saving: what is cooking or standing ready at a save has to turn
 * up as stock after the reload, counted exactly once. The first group runs by touch and by keys,
 * the second by keys alone.
 */
#include "business/rank/BusinessTierSystem.h"
#include "core/save/LiveData.h"
#include "engine/render/MeshRenderer.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/cooking/Utensils.h"
#include "restaurant/kitchen/PiringVaruk.h"
#include "restaurant/storage/StorageSystem.h"
#include "support/Playthrough.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

/// Cooking and making a plate, by touch and by keyboard and mouse.
class KitchenPlaythrough : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    KitchenPlaythrough() { options.touch = GetParam(); }

    // Looked up at every call, so it stays right after a restart, when a kept reference would
    // belong to the old world.
    static CookingSystem& Kitchen() { return *CookingSystem::Existing(); }
    static FoodAssemblingTable& Table() { return *Kitchen().GetAsemblingTable(); }
    /// "item:properties" in that hand slot, or "-".
    static std::string Hand(int slot) {
        // Counts slots from 0, while Select counts from 1 as the keys do: Select(2) takes in hand
        // what Hand(1) describes. An item without properties reads as its name and a bare colon,
        // such as "raw-fish:".
        const ItemDataRuntime& held = *InventoryManager::Instance()->ListHandItem.GetItemRuntime(slot);
        return held.ItemData ? held.ItemData->ItemID() + ":" + held.CurrentProperties() : "-";
    }
    static std::string Stock() {
        return fmt::format("fish {} rice {} vegetables {}", Table().CurrentTombiStock(),
                           Table().CurrentNasiStock(), Table().CurrentLalapStock());
    }

    void Select(int slot) {
        Do(GetParam() ? fmt::format("tap Hand Slots/Slot {}", slot) : fmt::format("key {}", slot));
        Do("wait 0.3");
    }
    /// Walks up to it and uses the interaction of that label.
    void Use(std::string_view place, std::string_view label, std::string_view lookAt = {}) {
        // Without a lookAt the player faces the very place walked to. The table and the cooler
        // need one, as the spot to stand on is not the thing to look at.
        Do(fmt::format("walk {}", place));
        Do(fmt::format("face {}", lookAt.empty() ? place : lookAt));
        Do("wait 0.4");
        ASSERT_TRUE(Sees(label)) << label;
        // The key is taken from the prompt, because one spot can offer several interactions at
        // once, as the table does.
        Do(GetParam() ? fmt::format("tap {}", label) : "key " + KeyOf(label));
        Do("wait 0.5");
    }
    // The close-up's buttons are tapped in both runs, by keyboard and mouse too. It hides the
    // Press with a key and a label that other playthroughs use.
    void Press(std::string_view button) {
        Do(fmt::format("tap {}", button));
        Do("wait 0.4");
    }
};

TEST_P(KitchenPlaythrough, RawStockIsCookedPutOnTheTableAndMadeIntoAPlateThatIsKept) {
    StartInTown([](LiveData& save) {
        save.handItemsList = {{"raw-fish", 0, ""}, {"rice-sack", 1, ""}};
        // Vegetables are stocked from the start because this test never brings any; fish and rice
        // begin at 0 so that the later counts come from the cooking alone.
        save.cookingSystemData = {.currentNasi = 0, .currentTombi = 0, .currentLalap = 5};
    });
    Select(2);
    Use("Cooker Place 1", "Cook the rice");
    EXPECT_EQ(Hand(1), "-");
    Select(1);
    Use("Pan Place 1", "Fry the fish");
    EXPECT_EQ(Kitchen().FryingPans().front()->CurrState(), FryingPanState::Cooking);
    const auto fishColour = [&] {
        return Kitchen()
            .FryingPans()
            .front()
            ->GetObject()
            .Find("Frying Fish")
            ->Get<MeshRenderer>()
            ->GetColor();
    };
    // The colour is copied before the wait, to be compared with the one six seconds later.
    // Browning shows as a fall in blue.
    const Color raw = fishColour();
    Do("wait 6");
    const Color frying = fishColour();
    EXPECT_LT(frying.b, raw.b) << "the fish browns as it fries";

    // Together with the six seconds above, the fish fries for a little over 21. Left for 40 it
    // burns, as a later test shows.
    Do("wait 15");
    Use("Pan Place 1", "Take the fish");
    EXPECT_EQ(Hand(0), "fried-fish:3|FALSE") << "taken in time, it is not burnt";
    Select(2);
    Use("Cooker Place 1", "Take the rice");
    EXPECT_EQ(Hand(1), "cooked-rice:20|FALSE") << "a sack of 20 fills a batch of 20";

    Do("walk Assembling Table/Staff Place");
    Do("face Assembling Table/Plate");
    Do("wait 0.4");
    // Asked before anything is put down, while the cooked rice is in hand and the prompt is still
    // offered.
    EXPECT_EQ(KeyOf("Fill the table"), "e") << "the first key puts down what the table takes";
    Use("Assembling Table/Staff Place", "Fill the table", "Assembling Table/Plate");
    Select(1);
    Use("Assembling Table/Staff Place", "Fill the table", "Assembling Table/Plate");
    // One raw fish gave 3 portions and the sack gave 20, on top of the 5 vegetables from the save.
    EXPECT_EQ(Stock(), "fish 3 rice 20 vegetables 5");

    Use("Assembling Table/Staff Place", "Make a plate", "Assembling Table/Plate");
    ASSERT_TRUE(Sees("Serve here") == false) << "the buttons wait for the fish";
    // Each station adds one portion, so the dish takes one of every kind: 3, 20, 5 becomes 2, 19,
    // 4.
    for (const char* station : {"Fish Station", "Rice Station", "Vegetable Station"}) Press(station);
    Press("Serve here");
    EXPECT_EQ(Stock(), "fish 2 rice 19 vegetables 4");
    Press("Fish Station");
    Press("Start over");
    EXPECT_EQ(Stock(), "fish 2 rice 19 vegetables 4") << "starting over puts the fish back";
    // Leaves the close-up, which takes a moment; only then is the player free again and the prompt
    // back.
    Press("Done");
    Do("wait 1");
    EXPECT_FALSE(Table().IsPlayerInteracting);
    // The portion badges leave with the close-up and come back with the next one.
    ASSERT_TRUE(Sees("Make a plate"));
    // The player still stands at the table, so the prompt is used directly, without walking up
    // again.
    Do(GetParam() ? "tap Make a plate" : "key " + KeyOf("Make a plate"));
    Do("wait 0.5");
    EXPECT_TRUE(Sees("Lalapan"));
    Press("Done");
    Do("wait 1");

    Use("Ready Place 2/Slot/Plate", "Take the plate");
    EXPECT_EQ(Hand(0), "piring-varuk:True|True|True|False|False|0|0");

    // The plate is in hand by now, and hands are saved as they are. Left in a ready slot, it would
    // come back as portions on the table, and the stock would not read the same.
    Pause();
    Tap("Pause/Save");
    Restart();
    ReachTown();
    EXPECT_EQ(Stock(), "fish 2 rice 19 vegetables 4");
    EXPECT_EQ(Hand(0), "piring-varuk:True|True|True|False|False|0|0");
}

TEST_P(KitchenPlaythrough, HensEatABurntTrayThrownToThemAndLeaveATin) {
    StartInTown([](LiveData& save) { save.handItemsList = {{"cracker-tin", 0, ""}, {"burnt-fish", 1, ""}}; });
    // Counts the things of that kind in the whole world, not just near the hens, and skips those
    // without item data.
    const auto lying = [](std::string_view id) {
        return std::ranges::count_if(World::Current().FindAll<PickablesScript>(), [id](const auto& item) {
            return item->itemToPlace && item->itemToPlace->ItemID() == id;
        });
    };
    const auto throwToHens = [&](int slot) {
        Select(slot);
        Do("face 27.5 0 18.6");
        Do("wait 0.3");
        Do(GetParam() ? "tap Buttons/Throw" : "key g");
        Do("wait 0.5");
    };
    Do("walk 27.5 0 16");
    // Compared with itself after the throw, so the test does not depend on how many tins the town
    // holds.
    const auto tins = lying("cracker-tin");
    throwToHens(1);
    // With the half second in throwToHens this is two seconds, longer than the hens take over a
    // tray, so a tin still there was really left alone.
    Do("wait 1.5");
    EXPECT_EQ(lying("cracker-tin"), tins) << "only what may go goes";
    throwToHens(2);
    // Seen half a second after the throw, when it must still be there, and again a second later,
    // when it must be gone.
    EXPECT_EQ(lying("burnt-fish"), 1) << "it goes a second after it lands";
    Do("wait 1");
    EXPECT_EQ(lying("burnt-fish"), 0);
}

TEST_P(KitchenPlaythrough, APackOfFishGoesOnIceAndComesOutOneFishAtATime) {
    StartInTown([](LiveData& save) {
        save.handItemsList = {{"fish-pack", 0, ""}, {"fish-pack", 1, ""}};
        // The box starts full at its size of 3. The first pack of 10 still goes in and makes 13,
        // and from then on a further pack is refused and stays in hand.
        save.storageUpgradeData = {.currentStorageBoxCapacity = 3};
    });
    CoolerBox& cooler = *StorageSystem::Existing()->GetCollerBox();
    EXPECT_EQ(cooler.CurrentCapacity(), 3);
    Use("Storage/Cooler 1", "Put the fish on ice", "Storage/Cooler 1/Full");
    EXPECT_EQ(cooler.CurrentCapacity(), 13) << "a pack may fill it past its size";
    Select(2);
    Use("Storage/Cooler 1", "Put the fish on ice", "Storage/Cooler 1/Full");
    EXPECT_EQ(cooler.CurrentCapacity(), 13) << "a full box takes no more";
    EXPECT_EQ(Hand(1), "fish-pack:");
    // The third slot is empty, and a fish can only be taken with a free hand; the first pack left
    // slot 1, the second is still in slot 2.
    Select(3);
    Use("Storage/Cooler 1", "Take a fish", "Storage/Cooler 1/Full");
    EXPECT_EQ(Hand(2), "raw-fish:");
    EXPECT_EQ(cooler.CurrentCapacity(), 12);

    Pause();
    Tap("Pause/Save");
    Restart();
    ReachTown();
    // Asked for anew, since the reference above belongs to the box from before the restart.
    EXPECT_EQ(StorageSystem::Existing()->GetCollerBox()->CurrentCapacity(), 12);
}

INSTANTIATE_TEST_SUITE_P(, KitchenPlaythrough, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

// Keys only: these tests are about what the kitchen keeps and refuses, not about how it is
// operated.
class KitchenRefusals : public Playthrough {
protected:
    static CookingSystem& Kitchen() { return *CookingSystem::Existing(); }
};

/// Cookers, pans and ready slots are not saved: what they hold must not be lost to a reload.
TEST_F(KitchenRefusals, RiceAndFishCookingAndDishesMadeAtASaveAreThereAfterTheReload) {
    // The sums to expect: the dish takes one rice and one fish off the table, leaving 1 and 0. The
    // reload gives both back and adds the sack's 20, so rice is 1 + 1 + 20 = 22 and fish 0 + 1 =
    // 1. The raw fish from the pan goes on ice, 4 + 1 = 5.
    StartInTown([](LiveData& save) {
        save.handItemsList = {{"rice-sack", 0, ""}, {"raw-fish", 1, ""}};
        save.cookingSystemData = {.currentNasi = 2, .currentTombi = 1, .currentLalap = 0};
        save.storageUpgradeData = {.currentStorageBoxCapacity = 4};
    });
    for (const char* place : {"Cooker Place 1", "Pan Place 1"}) {
        // The sack in slot 1 goes into the cooker first; the fish needs slot 2. The string_view
        // makes this compare the text, where two plain pointers would compare addresses.
        if (std::string_view(place) == "Pan Place 1") Do("key 2");
        Do(fmt::format("walk {}", place));
        Do(fmt::format("face {}", place));
        Do("wait 0.3");
        Do("key e");
        Do("wait 0.3");
    }
    // Cooker, pan and ready slot must all be in use at the save, or the counts after the reload
    // would prove nothing.
    ASSERT_TRUE(Kitchen().RiceCookers().front()->IsUsed());
    ASSERT_TRUE(Kitchen().FryingPans().front()->IsUsed());
    const Dish fishAndRice{.tombi = true, .nasi = true};
    // Made by the staff's call and not through the close-up, which is quick enough for the rice
    // and fish to be still cooking at the save.
    ASSERT_TRUE(Kitchen().GetAsemblingTable()->StaffAssembleVaruk(fishAndRice, 0, 0));
    Pause();
    Tap("Pause/Save");
    Restart();
    ReachTown();
    const FoodAssemblingTable& table = *Kitchen().GetAsemblingTable();
    EXPECT_EQ(table.CurrentNasiStock(), 22) << "the sack's 20 portions, or the dish's, were lost";
    EXPECT_EQ(table.CurrentTombiStock(), 1) << "the dish's fish was lost";
    EXPECT_EQ(StorageSystem::Existing()->GetCollerBox()->CurrentCapacity(), 5);
}

/// The rank's rice challenge counts a batch once, whether it is taken out or kept on the table by a reload.
TEST_F(KitchenRefusals, EveryBatchOfRiceCountsOnceTowardsTheRankAcrossAReload) {
    StartInTown([](LiveData& save) {
        save.handItemsList = {{"rice-sack", 0, ""}, {"rice-sack", 1, ""}};
        save.cookingSystemData = {.currentNasi = 0, .currentTombi = 0, .currentLalap = 0};
        // The top rank's bar is full, and its challenges ask for 40 portions.
        save.laundryCurrTierIdx = 5;
        save.laundryTierCurrXp = 2100;
    });
    // Gives -1 when the rank has no rice challenge, so a missing challenge cannot pass for one
    // with no progress.
    const auto riceCounted = [] {
        const auto& challenges = BusinessTierSystem::Existing()->GetNextTierProgression()->challenges;
        const auto rice = std::ranges::find(challenges, LaundryTierObjTypeEnum::CookRice,
                                            &BusinessTierChallengeContainer::type);
        return rice == challenges.end() ? -1.0f : rice->currProgress;
    };
    const auto& cooker = *Kitchen().RiceCookers().front();
    // Presses E whatever the prompt, so each step relies on the right thing being in hand: the
    // sack to cook, an empty hand to take, the cooked rice to fill the table.
    const auto use = [&](std::string_view place, std::string_view lookAt) {
        Do(fmt::format("walk {}", place));
        Do(fmt::format("face {}", lookAt));
        Do("wait 0.3");
        Do("key e");
        Do("wait 0.5");
    };
    use("Cooker Place 1", "Cooker Place 1");
    WaitUntil([&] { return cooker.CurrState() == RiceCookerState::DoneCooking; }, 60);
    use("Cooker Place 1", "Cooker Place 1");
    use("Assembling Table/Staff Place", "Assembling Table/Plate");
    EXPECT_EQ(Kitchen().GetAsemblingTable()->CurrentNasiStock(), 20);
    EXPECT_EQ(riceCounted(), 20) << "a batch taken out counts once";

    // The second sack is still cooking when the game is saved, so its 20 portions reach the table
    // through the reload and never through the player's hands.
    Do("key 2");
    use("Cooker Place 1", "Cooker Place 1");
    ASSERT_TRUE(cooker.IsUsed());
    Pause();
    Tap("Pause/Save");
    Restart();
    ReachTown();
    // 20 put down by hand and 20 from the reload. The challenge must show the same 40: 20 would
    // mean the second batch was missed, 60 that one was counted twice.
    EXPECT_EQ(Kitchen().GetAsemblingTable()->CurrentNasiStock(), 40);
    EXPECT_EQ(riceCounted(), 40) << "the batch that the reload put on the table was not counted";
}

TEST_F(KitchenRefusals, BurntFishStaysOffTheTableAndAFullHandTakesNothing) {
    StartInTown([](LiveData& save) { save.handItemsList = {{"raw-fish", 0, ""}, {"table-number", 1, "3"}}; });
    Do("walk Pan Place 1");
    Do("face Pan Place 1");
    Do("key e");
    // Long enough to fry the fish and then burn it, with nobody taking it out.
    Do("wait 40");
    EXPECT_EQ(Kitchen().FryingPans().front()->CurrState(), FryingPanState::Overcooked);
    // Slot 2 holds the table number, so there is no room for the fish and it must stay in the pan.
    Do("key 2");
    Do("wait 0.3");
    Do("key e");
    Do("wait 0.3");
    EXPECT_TRUE(Sees("You need")) << "taking with a full hand";
    // Slot 1 became free when the raw fish went into the pan, so the same key now takes the burnt
    // one.
    Do("key 1");
    Do("wait 0.3");
    Do("key e");
    Do("wait 0.3");
    EXPECT_EQ(InventoryManager::Instance()->ListHandItem.GetItemRuntime(0)->ItemData->ItemID(), "burnt-fish");
    Do("walk Assembling Table/Staff Place");
    Do("face Assembling Table/Plate");
    Do("wait 0.4");
    // Filling is still offered with burnt fish in hand; the refusal comes as a message after the
    // key, and the stock stays at 0.
    Do("key " + KeyOf("Fill the table"));
    Do("wait 0.6");
    WaitUntil([&] { return Sees("That's burnt"); }, 8);
    EXPECT_EQ(CookingSystem::Existing()->GetAsemblingTable()->CurrentTombiStock(), 0);
}

}  // namespace
}  // namespace varuk
