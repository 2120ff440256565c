/*
 * Runs the hired staff in the whole town from a stored game and disturbs them in the middle of a
 * task, as a player or the clock could, to see that nothing is lost or left locked. Open stores a
 * save, changed by the test where needed, launches the game from it and enters the town; from then
 * on the staff act by themselves as time runs. A test waits for a state with RunUntil, changes the
 * kitchen in that moment, waits for the next state and then looks at stock, racks and hands. The
 * derived fixture adds a stocked table and an open shift. Opening must come first in each test,
 * since the accessors reach managers that live in the loaded town.
 */
#include "app/SaveTables.h"
#include "business/delivery/DeliveryCrate.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/roles/ProgressRole.h"
#include "core/roles/StallRole.h"
#include "core/save/LiveData.h"
#include "core/save/SaveOrder.h"
#include "quests/manager/QuestData.h"
#include "quests/manager/QuestManager.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/cooking/Utensils.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "restaurant/staff/CookStaff.h"
#include "restaurant/staff/PlatterStaff.h"
#include "restaurant/staff/SambalStaff.h"
#include "restaurant/staff/ServerStaff.h"
#include "restaurant/staff/StaffManager.h"
#include "restaurant/storage/StorageSystem.h"
#include "support/SavedGameTest.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"
#include "world/storage/GeneralStorageRackManager.h"
#include "world/storage/GeneralStorageRackScript.h"

namespace varuk {
namespace {

/// The town's stall with its four hired and paid up, loaded from a stored game whose tutorial is behind it.
/// The tests stage what a player or the clock would do to the kitchen by calling the stations themselves.
class StallStaff : public SavedGameTest {
protected:
    // The change is applied after the defaults are filled in and before the save is stored, so it
    // can override or extend any of them.
    void Open(const std::function<void(PlayerData_Storage&)>& change = {}) {
        PlayerData_Storage save = GameWith(5000);
        // The laundry fields hold the stall's tier and its unlocked features. Tests add a
        // BusinessFeatureIDEnum value to the list to start with a better station.
        save.laundryCurrTierIdx = 3;
        save.laundryFeatureUnlockedList = {{.featureIdEnum = 0, .currTier = 0},
                                           {.featureIdEnum = 1, .currTier = 0}};
        for (const char* id : {"staff-cook", "staff-platter", "staff-server", "staff-sambal"})
            save.staffDataList.push_back({.staffID = id, .isUnlocked = true, .remainingDur = 30});
        if (change) change(save);
        Store(save);
        Launch("");
        // This needs the launched game's data and has to come before the town is entered, so that
        // the town finds the tutorial done.
        ClaimTutorial(*OfflineDataManager::Instance());
        // The town's own managers answer for the progress and the stall.
        ProgressRole::Assign({});
        StallRole::Assign({});
        // Both orders are set before the town is entered, so that its managers load and save in
        // the game's own order.
        The<LoadOrder>() = MakeLoadOrder();
        The<SaveOrder>() = MakeSaveOrder();
        Enter("Town");
        // Loading takes a number of frames that is not fixed, so it is polled, and given up after
        // 300. The few frames after it let the town settle before a test looks.
        for (int frame = 0; frame < 300 && !GameManager::Loaded(); ++frame) RunFrames();
        ASSERT_TRUE(GameManager::Loaded());
        RunFrames(5);
    }
    static void ClaimTutorial(LiveData& save) {
        // Each step is entered twice, as a quest at full progress and as a reward already
        // redeemed. The count of finished main quests and the flag have to agree with that.
        for (const QuestNPC& step : World::Current().GetContent().Get<QuestNPCHolder>("tutorial").questNPCs) {
            save.questDataList.push_back({step.QuestID, step.MaxProgress, true});
            save.redeemedQuestRewardsList.push_back(step.QuestID);
        }
        save.mainQuestCompleted = static_cast<int>(kTutorialQuestIDs.size());
        save.isTutorialFinished = true;
    }

    // The staff are found by the IDs that Open puts into the save, and all of these accessors
    // dereference without a check.
    static StaffManager& Roster() { return *StaffManager::Existing(); }
    static CookStaff& Cook() { return *Roster().GetStaff<CookStaff>(std::string("staff-cook")); }
    static CookingSystem& Kitchen() { return *CookingSystem::Existing(); }
    static FoodAssemblingTable& Table() { return *Kitchen().GetAsemblingTable(); }
    static CoolerBox& Box() { return *StorageSystem::Existing()->GetCollerBox(); }
    static std::vector<Handle<GeneralStorageRackScript>> Racks() {
        return GeneralStorageRackManager::Existing()->ActiveRacks();
    }
    /// A loose copy of the item, as a delivery or the player's hand would bring it.
    Object& Item(std::string_view itemID, const std::string& properties = "") {
        // The caller keeps the object: the stations' staff calls do not remove what they are
        // given, so each test destroys the item afterwards.
        return DataManager::GetBuildItemData(std::string(itemID))->Spawn(properties, {});
    }
    void Fill(Ingredient ingredient) {
        auto* station = Table().GetIngredient(ingredient);
        // SetStock adds to what is there, so it is handed the difference. With 15 of 35 on the
        // table it gets 20.
        Table().SetStock(ingredient, station->maxStock - station->currentStock);
    }
    template <class Condition>
    void RunUntil(Condition condition, float seconds) {
        // Time runs in steps of a tenth of a second, so the test goes on at most that long after
        // the condition came true. That is what lets it step in during a short state; one shorter
        // than a step could be missed.
        for (float run = 0; run < seconds && !condition(); run += 0.1f) RunSeconds(0.1f);
        ASSERT_TRUE(condition()) << "waited " << seconds << " s in vain";
    }
};

TEST_F(StallStaff, ACookerTheTableHasNoRoomForLeavesTheCookToTheFish) {
    Open();
    // With the table full of rice the finished batch has nowhere to go. The cook must leave it in
    // the cooker and stay idle, yet still answer to other work.
    Fill(Ingredient::Nasi);
    Object& sack = Item("rice-sack");
    Kitchen().RiceCookers().front()->OnStaffGiveItem(sack);
    sack.Destroy();
    RunUntil([] { return Kitchen().RiceCookers().front()->IsFinishCooking(); }, 120);
    ASSERT_EQ(Cook().CurrState(), StaffCookStateEnum::Idle);

    Object& fish = Item("fish-pack");
    Box().StaffStoreItem(fish);
    fish.Destroy();
    // No time runs between storing the fish and this check, so the box itself has to wake the cook
    // within the call.
    EXPECT_EQ(Cook().CurrState(), StaffCookStateEnum::WalkToCoolerBox)
        << "the finished cooker kept the cook idle";
}

TEST_F(StallStaff, TheCookTakesOnlyRiceFromARackAndGivesBackWhatItCannotUse) {
    Open([](PlayerData_Storage& save) { save.generalStorageRackDataList = {{"rice-sack", ""}}; });
    const auto rack = Racks().front();
    RunUntil([] { return Cook().CurrState() == StaffCookStateEnum::TakeRice; }, 30);
    // The player swaps the sack for a fish pack while the cook lifts it.
    rack->StaffDoneTakingItem();
    Object& pack = Item("fish-pack");
    // The put succeeds only on an empty rack, so the sack has to be taken off first.
    ASSERT_TRUE(rack->StaffDonePutItem(pack));
    pack.Destroy();
    RunUntil([] { return Cook().CurrState() == StaffCookStateEnum::Idle; }, 30);
    ASSERT_TRUE(rack->StoredItem());
    EXPECT_EQ(rack->StoredItem()->ItemID(), "fish-pack");
    // The cook finds a fish pack where it came for rice. It must leave the pack on the rack and
    // start no cooker.
    EXPECT_FALSE(Kitchen().RiceCookers().front()->IsUsed()) << "the fish went into the rice cooker";

    // A sack on its way to a cooker that the player starts meanwhile comes back, as a crate when every rack
    // is full, and it overwrites none.
    rack->StaffDoneTakingItem();
    Object& sack = Item("rice-sack");
    ASSERT_TRUE(rack->StaffDonePutItem(sack));
    sack.Destroy();
    // The cook went idle with no rice to fetch, so it is told to look again now that the rack
    // holds a sack.
    Cook().CheckAll();
    RunUntil([] { return Cook().CurrState() == StaffCookStateEnum::WalkToCookRice; }, 30);
    // Every empty rack is filled, the one the sack came from included, so the cook finds no place
    // to put the sack back.
    for (const auto& each : Racks()) {
        if (!each->IsEmpty()) continue;
        Object& filler = Item("fish-pack");
        each->StaffDonePutItem(filler);
        filler.Destroy();
    }
    Object& players = Item("rice-sack");
    // The player's sack takes the only cooker before the cook gets there, which leaves the cook
    // with a sack it cannot use.
    Kitchen().RiceCookers().front()->OnStaffGiveItem(players);
    players.Destroy();
    RunUntil([] { return Cook().CurrState() == StaffCookStateEnum::Idle; }, 30);
    for (const auto& each : Racks()) EXPECT_EQ(each->StoredItem()->ItemID(), "fish-pack");
    // All racks still hold fish, so the sack has to turn up in a crate. A crate may be empty,
    // hence the check before its item's ID is read.
    const auto crates = World::Current().FindAll<DeliveryCrate>();
    EXPECT_TRUE(std::ranges::any_of(crates, [](const auto& crate) {
        return crate->Content() && crate->Content()->ItemID() == "rice-sack";
    })) << "the sack was lost";
}

TEST_F(StallStaff, TheCookPutsOnNoMoreRiceThanTheTableHasRoomFor) {
    Open([](PlayerData_Storage& save) {
        save.generalStorageRackDataList = {{"rice-sack", ""}, {"rice-sack", ""}};
        // Two cookers.
        save.laundryFeatureUnlockedList.push_back(
            {.featureIdEnum = static_cast<int>(BusinessFeatureIDEnum::RiceCooker), .currTier = 1});
        save.cookingSystemData = {.currentNasi = 15, .currentTombi = 15, .currentLalap = 15};
    });
    const auto& cookers = Kitchen().RiceCookers();
    ASSERT_EQ(cookers.size(), 2u);
    const auto used = [&] {
        return std::ranges::count_if(cookers, [](const auto& c) { return c->IsUsed(); });
    };
    // The table starts with 15 rice and a sack makes 20, so one batch brings it to its full 35.
    // The second cooker and the second sack are there to tempt the cook.
    RunUntil([&] { return used() == 1; }, 60);
    // The extra time gives the cook the chance to start a second batch while the first is cooking.
    // The same wait after the rice has arrived shows that a full table draws none either.
    RunSeconds(15);
    EXPECT_EQ(used(), 1) << "a second batch went on for a table that the first fills";
    RunUntil([] { return Table().CurrentNasiStock() == 35; }, 120);
    RunSeconds(15);
    EXPECT_EQ(used(), 0);
    // One sack of the two must be left on the racks.
    EXPECT_EQ(std::ranges::count_if(Racks(), [](const auto& rack) { return !rack->IsEmpty(); }), 1);
}

/// Hands are not saved: a save made while the staff carry food keeps what they carry.
TEST_F(StallStaff, ASaveKeepsTheRiceOfASackThatTheCookCarriesCooksAndBringsToTheTable) {
    Open([](PlayerData_Storage& save) { save.generalStorageRackDataList = {{"rice-sack", ""}}; });
    // Takes a save of the kitchen and reads the rice from it. The table starts without rice, so
    // the 20 portions of the one sack are all there is. Exact equality at each stage also catches
    // rice that is counted twice, as 40.
    const auto saved = [] { return Kitchen().Save().currentNasi; };
    RunUntil([] { return Cook().CurrState() == StaffCookStateEnum::WalkToCookRice; }, 120);
    EXPECT_EQ(saved(), 20) << "the sack in the cook's hands was lost";
    RunUntil([] { return Kitchen().RiceCookers().front()->IsUsed(); }, 60);
    EXPECT_EQ(saved(), 20) << "the rice in the cooker was lost";
    RunUntil([] { return Cook().CurrState() == StaffCookStateEnum::WalkToPlate; }, 120);
    EXPECT_EQ(saved(), 20) << "the basket in the cook's hands was lost";
}

TEST_F(StallStaff, FishTheCookCannotFryGoesBackIntoAFullBox) {
    Open([](PlayerData_Storage& save) { save.storageUpgradeData = {.currentStorageBoxCapacity = 10}; });
    RunUntil([] { return Cook().CurrState() == StaffCookStateEnum::WalkToCookFish; }, 30);
    // The box is topped up and every pan started by the player while the cook is on the way.
    Box().AddItem(Box().maxCapacity - Box().CurrentCapacity());
    const int full = Box().CurrentCapacity();
    for (const auto& pan : Kitchen().FryingPans()) {
        Object& fish = Item("raw-fish");
        // Every pan is in use when the cook arrives, so it cannot fry what it carries.
        pan->OnStaffGiveItem(fish);
        fish.Destroy();
    }
    RunUntil([] { return Cook().CurrState() == StaffCookStateEnum::Idle; }, 30);
    // The returned fish may take the box one over its maximum. Holding to the limit here would
    // destroy a fish that came out of this very box.
    EXPECT_EQ(Box().CurrentCapacity(), full + 1) << "the fish was not taken back";
}

}  // namespace
}  // namespace varuk

namespace varuk {
namespace {

/// The stall stocked for a shift: the table full, sambal in the bowl, and the stall open.
class StallStaffAtWork : public StallStaff {
protected:
    // Starts with food for several plates and sambal ready, but no chili. The shift can start only
    // after Open, which assigns the role that the call goes through. Tests that need other stock
    // call Open themselves and leave the stall closed.
    void OpenForBusiness() {
        Open([](PlayerData_Storage& save) {
            save.cookingSystemData = {.currentNasi = 10, .currentTombi = 9, .currentLalap = 10};
            save.mejaUlekSambelData = {.currentSambalStock = 5, .currentChiliStock = 0};
        });
        StallRole::Holder()->StartShift();
    }
    static ServerStaff& Server() { return *Roster().GetStaff<ServerStaff>(std::string("staff-server")); }
    static PlatterStaff& Platter() { return *Roster().GetStaff<PlatterStaff>(std::string("staff-platter")); }
    static SambalStaff& Grinder() { return *Roster().GetStaff<SambalStaff>(std::string("staff-sambal")); }
    /// The waiting customer nearest to the server, which is the one it serves.
    static Handle<CustomerBaseClass> Served() {
        // Stays empty when nobody waits, so callers must check before they use it. Customers that
        // are gone are skipped, as the list may still hold their handles.
        Handle<CustomerBaseClass> nearest;
        float best = 1e9f;
        for (const auto& customer : CustomerVarukTombiSpawner::Existing()->WaitingList()) {
            if (!customer) continue;
            const float apart = glm::distance(customer->Position(), Server().Position());
            if (apart < best) best = apart, nearest = customer;
        }
        return nearest;
    }
};

TEST_F(StallStaffAtWork, ASaveKeepsThePlateTheServerCarries) {
    OpenForBusiness();
    RunUntil([] { return Server().CurrState() == ServerStaffStateEnum::TakeVaruk; }, 300);
    // This save is made before the plate leaves the table, the next one when it is in the server's
    // hands. The three sums must match, so a carried plate has to be counted back into the
    // ingredients that it was made of.
    const CookingSystemData before = Kitchen().Save();
    RunUntil([] { return Server().IsCarrying(); }, 10);
    const CookingSystemData carrying = Kitchen().Save();
    EXPECT_EQ(std::tie(carrying.currentNasi, carrying.currentTombi, carrying.currentLalap),
              std::tie(before.currentNasi, before.currentTombi, before.currentLalap))
        << "the plate in the server's hands was lost";
}

TEST_F(StallStaffAtWork, TheServerHandsOverOnlyToACustomerWhoStillWaitsAndElseBringsThePlateBack) {
    OpenForBusiness();
    RunUntil(
        [] {
            // The cast gives null for a takeaway customer as well as for nobody, so the wait goes
            // on until the server is about to serve a diner. It also guarantees that the reference
            // cast below succeeds.
            return Server().CurrState() == ServerStaffStateEnum::ServeCustomer &&
                   dynamic_cast<CustomerVarukTombi*>(Served().Get());
        },
        300);
    auto& diner = dynamic_cast<CustomerVarukTombi&>(*Served());
    // In the moment of the hand-over the diner gives up.
    diner.CustomerExit(false, true, 0, CustomerState::WalkToDespawn);
    RunUntil([] { return Server().CurrState() != ServerStaffStateEnum::ServeCustomer; }, 10);
    EXPECT_EQ(Server().CurrState(), ServerStaffStateEnum::CancelServeCustomer) << "handed to nobody";
    // The server walks the plate back while in this state, so its hands may be checked only after
    // the state has ended.
    RunUntil([] { return Server().CurrState() != ServerStaffStateEnum::CancelServeCustomer; }, 30);
    EXPECT_FALSE(Server().IsCarrying()) << "the plate did not go back to the table";
}

TEST_F(StallStaffAtWork, APlateIsMadeOnlyFromWhatIsStillOnTheTableWhenItIsDone) {
    OpenForBusiness();
    RunUntil([] { return Platter().CurrState() == StaffPlatterStateEnum::Assembling; }, 300);
    const auto full = [] {
        // Counts the places on which a finished plate stands. The lambda is called once before the
        // fish is removed and once after the platter is done.
        return std::ranges::count_if(World::Current().FindAll<ReadyVarukOrderVisual>(),
                                     [](const auto& slot) { return !slot->IsFree(); });
    };
    const auto plates = full();
    // The player takes the last fish off the table while the platter is at work.
    Table().ReduceStock(Ingredient::Tombi, Table().CurrentTombiStock());
    RunUntil([] { return Platter().CurrState() != StaffPlatterStateEnum::Assembling; }, 10);
    // The server may take a plate meanwhile, but none is added.
    EXPECT_LE(full(), plates) << "a plate without fish";
    // The stock must stay at 0: finishing the plate anyway could have taken one more fish.
    EXPECT_EQ(Table().CurrentTombiStock(), 0);
}

TEST_F(StallStaffAtWork, TheGrinderGrindsAtTheTableAnUpgradePutUp) {
    Open([](PlayerData_Storage& save) {
        // The upgrade is asserted to succeed, so the save brings the money and the tier for it.
        save.money = 100000;
        save.laundryCurrTierIdx = 6;
    });
    // The mortar in use is noted first, because the upgrade puts another object in its place. The
    // seconds after it leave time for the change, and the handles are compared to prove that it
    // happened.
    const auto before = MejaUlekSambalManager::Existing()->CurrentMejaUlek();
    ASSERT_TRUE(BusinessUpgradeManager::Existing()->UpgradeFeature(BusinessFeatureIDEnum::Sambel));
    RunSeconds(4);
    const auto after = MejaUlekSambalManager::Existing()->CurrentMejaUlek();
    ASSERT_TRUE(after && after != before);
    // Chili poured into the new mortar wakes the grinder, as the table does.
    after->AddChilliStock(10);
    Grinder().CheckAll();
    // Waits first for the grinding to begin and then for it to end, since the sambal is checked
    // only when the batch is over. A grinder that kept the old mortar would leave the new one
    // empty.
    RunUntil([&] { return Grinder().CurrState() == StaffSambalState::UlekSambal; }, 10);
    RunUntil([&] { return Grinder().CurrState() != StaffSambalState::UlekSambal; }, 30);
    EXPECT_GT(after->currentSambalStock, 0) << "ground at the old table";
}

TEST_F(StallStaffAtWork, TheChangeOfDayUnlocksTheRackAndTheMortar) {
    Open([](PlayerData_Storage& save) {
        save.generalStorageRackDataList = {{"rice-sack", ""}};
        save.mejaUlekSambelData = {.currentSambalStock = 0, .currentChiliStock = 10};
    });
    // Both are now in the middle of a task: the grinder occupies the mortar and the cook has
    // reserved the rack. Each hides the player's interaction there, Grind on the one and Take on
    // the other.
    RunUntil([] { return Grinder().CurrState() == StaffSambalState::UlekSambal; }, 30);
    RunUntil([] { return Cook().CurrState() == StaffCookStateEnum::TakeRice; }, 30);
    const auto rack = Racks().front();
    EXPECT_FALSE(rack->GetObject().Find("Take")->IsActive())
        << "the player could take it from under the cook";
    // Ending the shift breaks both tasks off, so the code that normally unlocks at their end does
    // not get its turn. The reservation and both interactions must be back when this call returns,
    // as no frame runs before the checks.
    Roster().EndShiftAllStaff();
    EXPECT_FALSE(rack->reservedStaff);
    EXPECT_TRUE(rack->GetObject().Find("Take")->IsActive()) << "the rack stays locked";
    EXPECT_TRUE(MejaUlekSambalManager::Existing()->CurrentMejaUlek()->GetObject().Find("Grind")->IsActive())
        << "the batch cut short by the night keeps the player from the mortar";
}

}  // namespace
}  // namespace varuk
