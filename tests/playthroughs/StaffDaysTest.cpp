#include "business/delivery/DeliveryCrate.h"
#include "business/delivery/DeliverySystem.h"
#include "business/rank/BusinessTierSystem.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "engine/content/Json.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/interaction/PlayerInteractScript.h"
#include "player/interaction/TriggerEventBaseClass.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "progression/level/LevelXPManager.h"
#include "progression/stats/StatTrackingSystem.h"
#include "quests/events/GameEventManager.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/cooking/Utensils.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/kitchen/PiringVaruk.h"
#include "restaurant/kitchen/PropertyFields.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/staff/CookStaff.h"
#include "restaurant/staff/PlatterStaff.h"
#include "restaurant/staff/SambalStaff.h"
#include "restaurant/staff/ServerStaff.h"
#include "restaurant/staff/StaffManager.h"
#include "restaurant/storage/StorageSystem.h"
#include "restaurant/tables/VarukRestoTable.h"
#include "support/Playthrough.h"
#include "world/clock/DayNightManager.h"
#include "world/inventory/InventoryManager.h"
#include "world/pickables/PickablesScript.h"
#include "world/storage/GeneralStorageRackManager.h"
#include "world/storage/GeneralStorageRackScript.h"

namespace varuk {
namespace {

float Kp() {
    return GameManager::Existing()->GetCurrency(MoneyType::Kp);
}

/// Ten days of a stall that the four staff run, on one seed: the player only orders stock, puts it away,
/// opens, and starts the next day from the report, with every wage paid each morning by itself. The test
/// keeps its own books of the money, the fish and the plates, and watches that nobody stays stuck.
/// The four hired and paid automatically, with the sambal table and takeaway bought, and the kitchen empty.
void HireTheFour(LiveData& save, float money, int tier) {
    save.money = money;
    save.laundryCurrTierIdx = tier;
    save.laundryFeatureUnlockedList = {{.featureIdEnum = 0, .currTier = 0},
                                       {.featureIdEnum = 1, .currTier = 0}};
    for (const char* id : {"staff-cook", "staff-platter", "staff-server", "staff-sambal"})
        save.staffDataList.push_back(
            {.staffID = id, .isUnlocked = true, .remainingDur = 3, .isAutoPay = true});
    save.cookingSystemData = {};
    save.storageUpgradeData = {};
    save.mejaUlekSambelData = {};
}

class LongStaffDays : public Playthrough, public testing::WithParamInterface<int> {
protected:
    LongStaffDays() { options.seed = static_cast<std::uint64_t>(GetParam()); }

    static CookingSystem& Kitchen() { return *CookingSystem::Existing(); }
    static FoodAssemblingTable& Table() { return *Kitchen().GetAsemblingTable(); }
    static RestoVarukTombiManager& Stall() { return *RestoVarukTombiManager::Existing(); }
    static StaffManager& Roster() { return *StaffManager::Existing(); }
    static CoolerBox& Box() { return *StorageSystem::Existing()->GetCollerBox(); }
    static MejaUlekSambal& Sambal() { return *MejaUlekSambalManager::Existing()->CurrentMejaUlek(); }
    static float Today(StatTypeEnum type) { return StatTrackingSystem::Existing()->GetDailyStatValue(type); }

    /// The staff members by their state's number, each with how long it has been in it.
    struct Watch {
        std::string who;
        std::function<int()> state;
        int last = -1;
        float since = 0;
    };
    std::vector<Watch> watches;

    void WatchStaff() {
        const auto cook = Roster().GetStaff<CookStaff>(std::string("staff-cook"));
        const auto platter = Roster().GetStaff<PlatterStaff>(std::string("staff-platter"));
        const auto server = Roster().GetStaff<ServerStaff>(std::string("staff-server"));
        const auto grinder = Roster().GetStaff<SambalStaff>(std::string("staff-sambal"));
        watches = {
            {"cook", [cook] { return static_cast<int>(cook->CurrState()); }},
            {"platter", [platter] { return static_cast<int>(platter->CurrState()); }},
            {"server", [server] { return static_cast<int>(server->CurrState()); }},
            {"grinder", [grinder] { return static_cast<int>(grinder->CurrState()); }},
        };
    }
    /// What the server hands over, and what burns in a pan, as it happens.
    void Observe() {
        const auto server = Roster().GetStaff<ServerStaff>(std::string("staff-server"));
        const ServerStaffStateEnum state = server->CurrState();
        if (state == ServerStaffStateEnum::ServeCustomer) handing = server->CarriedPlate();
        // Handed over, it goes back to idle, or straight on to the next order.
        if (lastServer == ServerStaffStateEnum::ServeCustomer &&
            state != ServerStaffStateEnum::ServeCustomer &&
            state != ServerStaffStateEnum::CancelServeCustomer)
            Consume(handing);
        lastServer = state;
        for (const auto& pan : Kitchen().FryingPans()) {
            const bool burnt = pan->CurrState() == FryingPanState::Overcooked;
            if (burnt && !burning.contains(pan.Get())) ++burntFish;
            if (burnt) {
                burning.insert(pan.Get());
            } else {
                burning.erase(pan.Get());
            }
        }
    }
    /// A plate that left: served, or cleared away at the end of the day.
    void Consume(const std::string& plate) {
        const auto fields = SplitPropertyFields(plate);
        const auto has = [&](std::size_t field) {
            return field < fields.size() && ReadBooleanWord(fields[field]).value_or(false);
        };
        if (has(0)) ++served[static_cast<int>(Ingredient::Tombi)];
        if (has(1)) ++served[static_cast<int>(Ingredient::Lalapan)];
        if (has(2)) ++served[static_cast<int>(Ingredient::Nasi)];
        ++plates;
    }
    /// Runs until the condition holds, and fails if anybody stays at one step of work for a minute.
    void RunUntil(const std::function<bool()>& condition, float seconds) {
        WaitUntil(
            [&] {
                Observe();
                for (Watch& watch : watches) {
                    const int now = watch.state();
                    if (now != watch.last) {
                        watch.last = now;
                        watch.since = 0;
                    }
                    watch.since += 1.0f / 60;
                    // Idle is 0 for all four.
                    if (now != 0 && watch.since > 60) {
                        ADD_FAILURE() << watch.who << " stuck in state " << now;
                        watch.since = -1000;
                    }
                }
                return condition();
            },
            seconds);
    }
    bool AllIdle() const {
        if (!std::ranges::all_of(Kitchen().FryingPans(),
                                 [](const auto& pan) { return !pan->IsFinishCooking(); }))
            return false;
        return std::ranges::all_of(watches, [](const Watch& watch) { return watch.state() == 0; });
    }

    void Press(std::string_view key) {
        Do(fmt::format("key {}", key));
        Do("wait 0.6");
    }
    void Use(std::string_view place, std::string_view label, std::string_view lookAt = {}) {
        const std::string target(lookAt.empty() ? place : lookAt);
        Do(fmt::format("walk {}", place));
        Do(fmt::format("face {}", target));
        Do("wait 0.4");
        for (int tries = 0; tries < 5 && !Sees(label); ++tries) {
            // Staff may stand in the look: a step aside, and again.
            Try(fmt::format("walk {}", place));
            Do(fmt::format("face {}", target));
            Do("wait 0.6");
        }
        ASSERT_TRUE(Sees(label)) << label << "\n" << FormatJson(Do("see"));
        Do("key " + KeyOf(label));
        Do("wait 0.5");
    }
    void Order(const std::vector<std::pair<std::string, std::string>>& items) {
        if (items.empty()) return;
        kp -= Playthrough::Order("Groceries", items);
        EXPECT_NEAR(Kp(), kp, 0.1f);
    }
    /// Opens the crate of that item, the only one lying there, and lifts what comes out.
    void Unpack(std::string_view itemID) {
        Handle<DeliveryCrate> crate;
        for (const auto& each : World::Current().FindAll<DeliveryCrate>())
            if (each->Content() && each->Content()->ItemID() == itemID && !each->IsEmptied()) crate = each;
        ASSERT_TRUE(crate) << "no crate of " << itemID;
        for (int tries = 0; tries < 4 && crate && !crate->IsEmptied(); ++tries) {
            Do(fmt::format("walk {}", crate->GetObject().Path()));
            Do(fmt::format("face {}", crate->GetObject().Path()));
            Do("wait 0.5");
            Press("e");
            Do("wait 1.5");
        }
        ASSERT_TRUE(!crate || crate->IsEmptied()) << itemID;
        Do(fmt::format("walk Placed Items/{}", itemID));
        Do(fmt::format("face Placed Items/{}", itemID));
        Do("wait 0.5");
        Do("key f 1");
        Do("wait 0.5");
    }
    Handle<GeneralStorageRackScript> EmptyRack() const {
        for (const auto& rack : GeneralStorageRackManager::Existing()->ActiveRacks())
            if (rack->IsEmpty() && !rack->reservedStaff) return rack;
        return nullptr;
    }
    /// Vegetables ordered and not yet on the table: on their way, or in a crate that waits for the platter.
    static int VegetablesWaiting() {
        const auto& orders = DeliverySystem::Existing()->Orders();
        return static_cast<int>(std::ranges::count_if(
            orders, [](const auto& order) { return order->item->ItemID() == "vegetable-crate"; }));
    }

    /// The morning: what is short is ordered and put away, but for the vegetables, which the platter
    /// fetches from the crate.
    void StockUp() {
        // One at a time, so that no crate lies on another.
        if (Box().CurrentCapacity() < Box().maxCapacity) {
            Order({{"Tabs/Tombi", "fish-pack"}});
            Unpack("fish-pack");
            Use("Storage/Cooler 1", "Put the fish on ice", "Storage/Cooler 1/Full");
            fishIn += 10;
        }
        if (const auto rack = EmptyRack()) {
            Order({{"Tabs/Beras", "rice-sack"}});
            Unpack("rice-sack");
            const std::string name = rack->GetObject().Name();
            Use(name + "/Staff Place", "Put on rack", name + "/Put");
            riceIn += 20;
        }
        if (Sambal().currentChiliStock + 10 <= Sambal().maxChilliStock) {
            Order({{"Tabs/Cabe", "chili-crate"}});
            Unpack("chili-crate");
            Use("Sambal/Tier 1", "Pour in the chilies", "Sambal/Tier 1/Mortar");
        }
        // Last, for the platter to fetch. It does so at once while the table has room; a crate left lying
        // could be opened by mistake with the next morning's.
        const auto* table = Table().GetIngredient(Ingredient::Lalapan);
        if (VegetablesWaiting() == 0 && table->currentStock < table->maxStock) {
            Order({{"Tabs/Lalapan", "vegetable-crate"}});
            vegetablesIn += 10;
        }
    }
    void Open() {
        Use("Open Sign", "Open or close the stall", "Open Sign/Board");
        Tap("Just open");
        Do("wait 0.5");
        ASSERT_TRUE(Stall().IsRestoOpen());
    }

    /// Portions on the table, in the ready slots, in the staff's hands, and served.
    int Portions(Ingredient ingredient) const {
        int count = 0;
        const auto* station = Table().GetIngredient(ingredient);
        count += station ? station->currentStock : 0;
        for (const auto& slot : World::Current().FindAll<ReadyVarukOrderVisual>())
            if (!slot->IsFree() && slot->plate->HasIngredient(ingredient)) ++count;
        return count + served[static_cast<int>(ingredient)];
    }
    /// Every fish bought is in the box, in a pan, or came out as three portions.
    void ExpectTheFishAndPortionsAgree() {
        int inPans = 0;
        for (const auto& pan : Kitchen().FryingPans()) inPans += pan->IsUsed() ? 1 : 0;
        const int fried = fishIn - Box().CurrentCapacity() - inPans - burntFish;
        EXPECT_EQ(Portions(Ingredient::Tombi), 3 * fried)
            << "fish in " << fishIn << ", box " << Box().CurrentCapacity();
        int riceInCookers = 0;
        for (const auto& cooker : Kitchen().RiceCookers()) riceInCookers += cooker->IsUsed() ? 20 : 0;
        int riceOnRacks = 0;
        for (const auto& rack : GeneralStorageRackManager::Existing()->ActiveRacks())
            riceOnRacks += rack->IsEmpty() ? 0 : 20;
        EXPECT_EQ(Portions(Ingredient::Nasi), riceIn - riceOnRacks - riceInCookers);
        EXPECT_EQ(Portions(Ingredient::Lalapan), vegetablesIn - 10 * VegetablesWaiting());
    }

    /// The day's takings as the customers paid them; every plate served took its portions.
    void CountTheDay() {
        using enum StatTypeEnum;
        kp += Today(MoneyGained) + Today(TakeawayMoneyGained) + Today(TipGained);
        EXPECT_NEAR(Kp(), kp, 0.1f);
    }

    float kp = 0;
    std::string handing;
    ServerStaffStateEnum lastServer = ServerStaffStateEnum::Idle;
    std::set<const FryingPan*> burning;
    int burntFish = 0;
    int plates = 0;
    int fishIn = 0;
    int riceIn = 0;
    int vegetablesIn = 0;
    int served[4] = {};
};

TEST_P(LongStaffDays, TenDaysRunByTheFourAddUpToTheLastKpFishAndPortion) {
    StartInTown([](LiveData& save) { HireTheFour(save, 1500, 3); });
    WatchStaff();
    // Thieves, rats and runaways take their share by design, and have tests of their own: these books count
    // the staff's work alone.
    GameEventManager::Existing()->DisableAllEventForTheDay(11);
    kp = Kp();
    int servedBefore = 0;
    for (int day = 1; day <= 10; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        StockUp();
        Open();
        const auto countServed = [&] {
            using enum StatTypeEnum;
            return static_cast<int>(Today(CustomersServed) + Today(TakeawayCustomersServed));
        };
        RunUntil([&] { return !Stall().IsRestoOpen(); }, 900);
        // Those served finish their plates and pay before the books are looked at.
        RunUntil(
            [&] {
                const auto& spawner = *CustomerVarukTombiSpawner::Existing();
                return AllIdle() && spawner.DineInCustomers().empty() && spawner.TakeAwayCustomers().empty();
            },
            240);
        EXPECT_GT(countServed(), 3) << "the four served hardly anyone";
        EXPECT_EQ(plates, servedBefore + countServed()) << "a plate handed over that nobody paid for";
        CountTheDay();
        ExpectTheFishAndPortionsAgree();
        // What waits in the slots is cleared away with the night.
        for (const auto& slot : World::Current().FindAll<ReadyVarukOrderVisual>())
            if (!slot->IsFree()) Consume(slot->plate->GetItemProperties());
        servedBefore = plates;

        float wages = 0;
        for (const auto& entry : Roster().StaffList()) wages += entry.staffNPC->DailyWage();
        Use("Report Table", "Read the report");
        ASSERT_TRUE(Sees("Start the next day"));
        const int rank = BusinessTierSystem::Existing()->CurrRank();
        const int level = LevelXPManager::Existing()->Level();
        // Daily challenges done and not claimed pay out when the day draws new ones.
        const auto drawn = [] {
            std::vector<std::tuple<int, int, int, bool>> list;
            for (const auto& challenge : DailyChallengeManager::Existing()->activeChallengesList)
                list.emplace_back(static_cast<int>(challenge.objective), challenge.maxProg,
                                  challenge.currProg, challenge.isClaimed);
            return list;
        };
        // The day's takings count for one of them as the day closes.
        const int takings = static_cast<int>(std::floor(Today(StatTypeEnum::MoneyGained)));
        float unclaimed = 0;
        for (const auto& challenge : DailyChallengeManager::Existing()->activeChallengesList) {
            const bool earned = challenge.objective == DailyChallengeObjEnum::EarnMoneyIn1Shift;
            if (!challenge.isClaimed && challenge.currProg + (earned ? takings : 0) >= challenge.maxProg)
                unclaimed += static_cast<float>(challenge.reward);
        }
        const auto challengesBefore = drawn();
        Tap("Window/Buttons/Next Day");
        Do("wait 4");
        kp -= wages;
        // Newly drawn challenges pay what the old ones had earned, unless the rank is too low to pay.
        if (drawn() != challengesBefore && std::abs(Kp() - (kp + unclaimed)) < 0.1f) kp += unclaimed;
        // A rank or a level reached overnight brings its own reward.
        if (BusinessTierSystem::Existing()->CurrRank() != rank ||
            LevelXPManager::Existing()->Level() != level) {
            EXPECT_GT(Kp(), kp);
            kp = Kp();
        }
        EXPECT_NEAR(Kp(), kp, 0.1f) << "the wages";
        for (const auto& entry : Roster().StaffList())
            EXPECT_EQ(entry.staffNPC->staffRemainingDur, 3) << entry.staffID;
    }
}

INSTANTIATE_TEST_SUITE_P(, LongStaffDays, testing::Values(1, 7),
                         [](const auto& run) { return fmt::format("Seed{}", run.param); });

}  // namespace
}  // namespace varuk

namespace varuk {
namespace {

/// The same stall and books, while the player gets in the four's way.
class StaffInterference : public LongStaffDays {
protected:
    static std::string Held() {
        const ItemDataRuntime& held = *InventoryManager::Instance()->ListHandItem.GetItemRuntime(
            PickupPlaceScript::Current()->CurrSelectedItemIdx());
        return held.ItemData ? held.ItemData->ItemID() + ":" + held.CurrentProperties() : "-";
    }
    void Lift(std::string_view object) {
        Do(fmt::format("walk {}", object));
        Do(fmt::format("face {}", object));
        Do("wait 0.5");
        Do("key f 1");
        Do("wait 0.5");
    }
    void PutDownAt(std::string_view standAt, std::string_view point) {
        Do(fmt::format("walk {}", standAt));
        Do(fmt::format("face {}", point));
        Do("wait 0.5");
        Press("f");
        EXPECT_FALSE(PickupPlaceScript::Current()->GetCurrHeldItem());
    }
    static std::string TablePath() {
        for (const auto& pickable : World::Current().FindAll<PickablesScript>())
            if (pickable->itemToPlace->ItemID() == "dining-table-two") return pickable->GetObject().Path();
        return "-";
    }
    /// A ready plate that the platter made for a diner who still waits, and that diner, as the server sets
    /// out to fetch a plate.
    std::pair<Handle<ReadyVarukOrderVisual>, Handle<CustomerVarukTombi>> PlateForAWaitingDiner() {
        std::pair<Handle<ReadyVarukOrderVisual>, Handle<CustomerVarukTombi>> found;
        const auto& server = *Roster().GetStaff<ServerStaff>(std::string("staff-server"));
        RunUntil(
            [&] {
                if (server.CurrState() != ServerStaffStateEnum::WalkToMejaVaruk) return false;
                for (const auto& slot : World::Current().FindAll<ReadyVarukOrderVisual>()) {
                    if (slot->IsFree()) continue;
                    for (const auto& diner : CustomerVarukTombiSpawner::Existing()->DineInCustomers()) {
                        if (diner && diner->IsWaitingToBeServed() &&
                            diner->GetObject().Id() == slot->plate->TargetCustId)
                            found = {slot, diner};
                    }
                }
                return found.first != nullptr;
            },
            300);
        return found;
    }
    /// Through the phone's upgrade app, and paid for.
    void Upgrade(std::string_view feature) {
        const float before = Kp();
        Press("tab");
        Tap("Upgrades");
        // The stations further down the list are scrolled to, and the list left to settle.
        const std::string look = fmt::format("Stations/Content/{}/Look", feature);
        const auto offered = [&] {
            const Node seen = Do("see");
            return std::ranges::any_of(seen["tappable"].Items(), [&](const Node& target) {
                return target["name"].Text().ends_with(look);
            });
        };
        for (int scroll = 0; scroll < 4 && !offered(); ++scroll) {
            Do("drag 640 200 640 500");
            Do("wait 1");
        }
        Tap(look);
        Tap("Detail/Card/Body/Upgrade");
        Tap("Confirm/Card/Body/Buttons/Yes");
        Do("wait 6");
        if (Sees("Skip")) Tap("Skip");
        Do("wait 1");
        EXPECT_LT(Kp(), before) << feature << " was not upgraded";
        kp += Kp() - before;
    }
    /// The report's next day, with the wages paid by themselves.
    void NextDay() {
        Use("Report Table", "Read the report");
        ASSERT_TRUE(Sees("Start the next day"));
        for (const auto& slot : World::Current().FindAll<ReadyVarukOrderVisual>())
            if (!slot->IsFree()) Consume(slot->plate->GetItemProperties());
        Tap("Window/Buttons/Next Day");
        Do("wait 4");
        // The night's wages and rewards have their own books, in the ten days.
        kp = Kp();
    }
    void EndTheDay(int& servedBefore) {
        RunUntil([&] { return !Stall().IsRestoOpen(); }, 900);
        RunUntil(
            [&] {
                const auto& spawner = *CustomerVarukTombiSpawner::Existing();
                return AllIdle() && spawner.DineInCustomers().empty() && spawner.TakeAwayCustomers().empty();
            },
            240);
        using enum StatTypeEnum;
        const int served = static_cast<int>(Today(CustomersServed) + Today(TakeawayCustomersServed));
        EXPECT_GT(served, 3);
        EXPECT_EQ(plates, servedBefore + served) << "a plate handed over that nobody paid for";
        CountTheDay();
        ExpectTheFishAndPortionsAgree();
        servedBefore = plates;
    }
};

TEST_P(StaffInterference, TheFourHoldWhileThePlayerTakesAPlateServesFirstEmptiesARackMovesATableAndUpgrades) {
    StartInTown([](LiveData& save) { HireTheFour(save, 20000, 6); });
    WatchStaff();
    GameEventManager::Existing()->DisableAllEventForTheDay(11);
    kp = Kp();
    int servedBefore = 0;

    // Day 1. A table is moved into the way before the stall opens, and back again during the shift.
    Lift("Dining Table 2");
    ASSERT_EQ(Held().substr(0, 16), "dining-table-two");
    PutDownAt("1.6 0 9.6", "1.6 0 7.6");

    // The player takes the rice sack from under the cook's nose, and puts it back once the cook has gone.
    {
        SCOPED_TRACE("the rack");
        Order({{"Tabs/Beras", "rice-sack"}});
        Unpack("rice-sack");
        riceIn += 20;
        const auto rack = EmptyRack();
        ASSERT_TRUE(rack);
        const std::string name = rack->GetObject().Name();
        Use(name + "/Staff Place", "Put on rack", name + "/Put");
        const auto& cook = *Roster().GetStaff<CookStaff>(std::string("staff-cook"));
        ASSERT_EQ(cook.CurrState(), StaffCookStateEnum::WalkToRakBeras);
        Use(name + "/Staff Place", "Take from rack", name + "/Take");
        ASSERT_EQ(Held().substr(0, 9), "rice-sack");
        RunUntil([&] { return cook.CurrState() == StaffCookStateEnum::Idle; }, 60);
        Use(name + "/Staff Place", "Put on rack", name + "/Put");
        EXPECT_EQ(Held(), "-");
        RunUntil([&] { return rack->IsEmpty(); }, 60);
    }
    StockUp();
    Open();

    // The player takes a plate that the platter made before the server comes for it, and serves its diner
    // first.
    {
        SCOPED_TRACE("the plate");
        Do("walk Assembling Table/Staff Place");
        const auto [slot, diner] = PlateForAWaitingDiner();
        ASSERT_TRUE(slot && diner);
        const std::string plate = slot->plate->GetItemProperties();
        Use("Assembling Table/Staff Place", "Take the plate", slot->GetObject().Path() + "/Plate");
        ASSERT_EQ(Held().substr(0, 12), "piring-varuk");
        ServeHeldPlate(*diner);
        EXPECT_EQ(diner->State(), CustomerState::Eat);
        Consume(plate);
    }

    // The table goes back to its place while nobody sits at it.
    const auto moved = World::Current().FindObject(TablePath())->Get<VarukRestoTable>();
    RunUntil(
        [&] {
            return moved->CanPickUp() &&
                   std::ranges::none_of(moved->Seats(), [](const auto& seat) { return seat->IsReserved(); });
        },
        300);
    Lift(TablePath());
    PutDownAt("-0.5 0 9.8", "-0.5 0 8.3");
    EndTheDay(servedBefore);
    NextDay();

    // Day 2. The cooker and the pan are upgraded before the stock comes in; the day runs as before.
    Upgrade("RiceCooker");
    Upgrade("FryingPan");
    StockUp();
    Open();
    EndTheDay(servedBefore);
    for (const auto& entry : Roster().StaffList())
        EXPECT_EQ(entry.staffNPC->staffRemainingDur, 3) << entry.staffID;
}

INSTANTIATE_TEST_SUITE_P(, StaffInterference, testing::Values(3),
                         [](const auto& run) { return fmt::format("Seed{}", run.param); });

}  // namespace
}  // namespace varuk
