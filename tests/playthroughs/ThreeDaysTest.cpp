#include "business/delivery/DeliveryCrate.h"
#include "business/rank/BusinessTierSystem.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "engine/content/Json.h"
#include "engine/widgets/TextLabel.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/interaction/PlayerInteractScript.h"
#include "player/interaction/TriggerEventBaseClass.h"
#include "progression/stats/StatTrackingSystem.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/cooking/Utensils.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/customers/TakeAwayQueueArea.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "restaurant/sambal/MinigameSambal.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/storage/StorageSystem.h"
#include "restaurant/tables/VarukRestoTable.h"
#include "support/Playthrough.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

float Kp() {
    return GameManager::Existing()->GetCurrency(MoneyType::Kp);
}

/// Three whole days at the stall, everything done by hand through the input: stock ordered and stored, rice
/// cooked, fish fried, plates made and served, the stall closed and the report read, with a restart between
/// the days. The parameter tells whether it is played by touch.
class ThreeDaysLong : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    ThreeDaysLong() { options.touch = GetParam(); }

    static CookingSystem& Kitchen() { return *CookingSystem::Existing(); }
    static FoodAssemblingTable& Table() { return *Kitchen().GetAsemblingTable(); }
    static std::string Held() { return Hand(PickupPlaceScript::Current()->CurrSelectedItemIdx()); }
    static std::string Hand(int slot) {
        const ItemDataRuntime& held = *InventoryManager::Instance()->ListHandItem.GetItemRuntime(slot);
        return held.ItemData ? held.ItemData->ItemID() + ":" + held.CurrentProperties() : "-";
    }

    /// What the test itself has counted: the wallet and the rank XP that should be, and the day's and all
    /// days' takings.
    struct Books {
        float kp = 0;
        int xp = 0;
        float plates = 0, takeaway = 0, tips = 0;
        int diners = 0, takeaways = 0;
        float allPlates = 0, allTakeaway = 0, allTips = 0;
        int allDiners = 0, allTakeaways = 0;
    } ledger;
    enum class Plate { AsOrdered, Wrong };
    int sambalPlates = 0;
    int sambalBatches = 0;

    static std::string Stock() {
        return fmt::format("fish {} rice {} vegetables {}", Table().CurrentTombiStock(),
                           Table().CurrentNasiStock(), Table().CurrentLalapStock());
    }
    static RestoVarukTombiManager& Stall() { return *RestoVarukTombiManager::Existing(); }
    static CustomerVarukTombiSpawner& Spawner() { return *CustomerVarukTombiSpawner::Existing(); }
    static BusinessTierSystem& Rank() { return *BusinessTierSystem::Existing(); }
    static float Today(StatTypeEnum type) { return StatTrackingSystem::Existing()->GetDailyStatValue(type); }
    static float AllDays(StatTypeEnum type) {
        return StatTrackingSystem::Existing()->GetTotalStatValue(type);
    }
    void GainXp(int xp) { ledger.xp = std::min(ledger.xp + 2 * xp, 700); }

    /// Walks up to the place, looks at it or at what is named, and uses the interaction of that label.
    void Use(std::string_view place, std::string_view label, std::string_view lookAt = {}) {
        Do(fmt::format("walk {}", place));
        Do(fmt::format("face {}", lookAt.empty() ? place : lookAt));
        Do("wait 0.4");
        // Someone may walk through the look, and the button grows again.
        for (int tries = 0; tries < 3 && !Sees(label); ++tries) Do("wait 0.3");
        // Furniture may stand where the walk ends: then from round about.
        const Node found = Do(fmt::format("find {}", lookAt.empty() ? place : lookAt));
        for (int side = 0; side < 8 && !Sees(label); ++side) {
            const auto where = found["objects"].Items().front()["position"].Items();
            if (where.size() < 3) break;
            const float angle = glm::radians(45.0f * static_cast<float>(side));
            Try(fmt::format("walk {} 0 {}", std::stof(where[0].Text()) + 1.2f * std::sin(angle),
                            std::stof(where[2].Text()) + 1.2f * std::cos(angle)));
            Do(fmt::format("face {}", lookAt.empty() ? place : lookAt));
            Do("wait 0.5");
        }
        ASSERT_TRUE(Sees(label)) << label << "\n" << FormatJson(Do("see"));
        Do(options.touch ? fmt::format("tap {}", label) : "key " + KeyOf(label));
        Do("wait 0.5");
    }
    /// Puts one of each item in the app's cart and pays for it from the phone.
    void Order(const std::vector<std::pair<std::string, std::string>>& items,
               std::string_view app = "Groceries") {
        const float before = Kp();
        const float price = Playthrough::Order(app, items);
        EXPECT_EQ(Kp(), before - price);
        ledger.kp -= price;
    }
    /// Opens every crate that has come.
    void UnpackDeliveries() {
        const std::size_t crates = World::Current().FindAll<DeliveryCrate>().size();
        for (std::size_t opened = 0; opened < crates; ++opened) {
            // Each crate opened leaves. Several may share a name, so whichever of them the name finds is
            // opened, once for each crate.
            const std::string path = World::Current().FindFirst<DeliveryCrate>()->GetObject().Path();
            Do(fmt::format("walk {}", path));
            Do(fmt::format("face {}", path));
            Do("wait 0.5");
            Press("e", "Interaction 1");
            Do("wait 1.5");
        }
        EXPECT_FALSE(World::Current().FindFirst<DeliveryCrate>()) << "every crate is opened";
    }
    /// Picks up what lies there.
    void PickUp(std::string_view object) {
        Do(fmt::format("walk {}", object));
        Do(fmt::format("face {}", object));
        Do("wait 0.5");
        if (options.touch) {
            // Some things are lifted only by a held press.
            const std::string button = Centre("Pick Up");
            Do("finger 1 down " + button);
            Do("wait 1");
            Do("finger 1 up " + button);
        } else {
            Do("key f 1");
        }
        Do("wait 0.5");
    }
    /// Where a button is, as "x y".
    std::string Centre(std::string_view button) {
        const Node seen = Do("see");
        for (const Node& target : seen["tappable"].Items()) {
            if (!target["name"].Text().ends_with(button)) continue;
            const auto at = target["at"].Items();
            return fmt::format("{} {}", at[0].Text(), at[1].Text());
        }
        ADD_FAILURE() << "no button " << button;
        return "0 0";
    }
    /// Looks at the floor there from where the player stands, and puts the held item down.
    void PutDownAt(std::string_view standAt, std::string_view point) {
        Do(fmt::format("walk {}", standAt));
        Do(fmt::format("face {}", point));
        Do("wait 0.5");
        Press("f", "Buttons/Place");
        EXPECT_FALSE(PickupPlaceScript::Current()->GetCurrHeldItem());
    }
    void Fry() {
        Use("Storage/Cooler 1", "Take a fish", "Storage/Cooler 1/Full");
        Use("Pan Place 1", "Fry the fish");
        WaitUntil([] { return Kitchen().FryingPans().front()->CurrState() == FryingPanState::DoneCooking; });
        Use("Pan Place 1", "Take the fish");
        Use("Assembling Table/Staff Place", "Fill the table", "Assembling Table/Plate");
    }
    /// Leaves a fish in the pan until it burns, takes it out and throws it away.
    void BurnAFish() {
        Use("Storage/Cooler 1", "Take a fish", "Storage/Cooler 1/Full");
        Use("Pan Place 1", "Fry the fish");
        WaitUntil([] { return Kitchen().FryingPans().front()->CurrState() == FryingPanState::Overcooked; },
                  60);
        Use("Pan Place 1", "Take the fish");
        ASSERT_EQ(Hand(0).substr(0, 10), "burnt-fish");
        Use("Assembling Table/Staff Place", "Fill the table", "Assembling Table/Plate");
        WaitUntil([&] { return Sees("That's burnt"); }, 8);
        Do("face 2 0 14");
        Press("g", "Throw");
        Do("wait 1");
        EXPECT_EQ(Hand(0), "-");
    }
    void CookRice() {
        Use("Rack 1/Staff Place", "Take from rack", "Rack 1/Take");
        Use("Cooker Place 1", "Cook the rice");
        WaitUntil(
            [] { return Kitchen().RiceCookers().front()->CurrState() == RiceCookerState::DoneCooking; });
        Use("Cooker Place 1", "Take the rice");
        Use("Assembling Table/Staff Place", "Fill the table", "Assembling Table/Plate");
    }
    void GrindSambal() {
        Use("Sambal/Tier 1", "Grind sambal", "Sambal/Tier 1/Mortar");
        Do("wait 1.5");
        auto& minigame = *World::Current().FindFirst<MinigameSambal>();
        for (int swipe = 0; swipe < 8; ++swipe) Swipe(minigame.targetAngle);
        Do("wait 2.5");
        EXPECT_EQ(MejaUlekSambalManager::Existing()->CurrentMejaUlek()->currentSambalStock, 5);
        ++sambalBatches;
        GainXp(Rank().xp_UlekSambel);
    }
    void OpenStall(bool boostByVideo) {
        Use("Open Sign", "Open or close the stall", "Open Sign/Board");
        if (boostByVideo) {
            Tap("Watch a video");
            // Watched to its end, the video boosts the tips and opens the stall.
            WaitUntil([] { return Stall().IsRestoOpen(); }, 40);
        } else {
            Tap("Just open");
        }
        Do("wait 0.5");
        ASSERT_TRUE(Stall().IsRestoOpen());
        EXPECT_EQ(Stall().IsBoostTipOn(), boostByVideo);
    }
    /// Makes the dish at the assembling table up close, takes it and, if it has sambal, adds that.
    void Make(const Dish& dish) {
        // Orders are drawn at random: a batch may run out before they stop asking.
        if (dish.sambal && MejaUlekSambalManager::Existing()->CurrentMejaUlek()->currentSambalStock == 0)
            GrindSambal();
        Use("Assembling Table/Staff Place", "Make a plate", "Assembling Table/Plate");
        Tap("Fish Station");
        if (dish.nasi) Tap("Rice Station");
        if (dish.lalap) Tap("Vegetable Station");
        Tap(dish.takeAway ? "Wrap to go" : "Serve here");
        Tap("Done");
        Do("wait 1");
        GainXp(Rank().xp_BikinVaruk);
        Handle<ReadyVarukOrderVisual> ready;
        for (const auto& slot : World::Current().FindAll<ReadyVarukOrderVisual>())
            if (!slot->IsFree()) ready = slot;
        ASSERT_TRUE(ready);
        Use("Assembling Table/Staff Place", "Take the plate", ready->GetObject().Path() + "/Plate");
        if (dish.sambal) {
            Use("Sambal/Tier 1", "Add sambal", "Sambal/Tier 1/Mortar");
            ++sambalPlates;
        }
        EXPECT_EQ(Held().substr(0, 12), "piring-varuk");
    }
    void ServeNext(Plate kind) {
        const auto diner = AwaitWaiting(Spawner().DineInCustomers());
        ASSERT_TRUE(diner);
        const Dish order = diner->GetCustomerOrder();
        Dish served = order;
        if (kind == Plate::Wrong) served.nasi = !served.nasi;
        Make(served);
        const float before = Kp();
        ServeHeldPlate(*diner);
        ASSERT_EQ(diner->State(), CustomerState::Eat);
        WaitUntil([&] { return diner->IsWalkingBack(); }, 60);
        const float price = std::min(Stall().GetVarukPrice(served), Stall().GetVarukPrice(order));
        const float tip = Kp() - before - price;
        if (kind == Plate::Wrong) {
            EXPECT_EQ(tip, 0) << "a tip for the wrong plate";
        } else {
            const float boost = Stall().IsBoostTipOn() ? 2 : 1;
            EXPECT_GE(tip, 1 * boost);
            EXPECT_LE(tip, 4 * boost);
        }
        ledger.kp += price + tip;
        ledger.plates += price;
        ledger.tips += tip;
        ledger.diners += 1;
        GainXp(diner->TargetSeat()->Table()->XpGain());
    }
    void ServeNextTakeaway() {
        const auto customer = AwaitWaiting(Spawner().TakeAwayCustomers());
        ASSERT_TRUE(customer);
        Dish order = customer->GetCustomerOrder();
        order.takeAway = true;
        Make(order);
        const float before = Kp();
        ServeHeldPlate(*customer);
        EXPECT_TRUE(customer->IsWalkingBack());
        const float charged =
            Stall().GetVarukPrice(order) + 2 * TakeAwayQueueArea::Existing()->TakeAwayCharge();
        const float tip = Kp() - before - charged;
        EXPECT_GE(tip, 1 * 2);
        EXPECT_LE(tip, 3 * 2);
        ledger.kp += charged + tip;
        ledger.takeaway += charged;
        ledger.tips += tip;
        ledger.takeaways += 1;
        GainXp(Rank().xp_ServeTakeAway);
    }
    /// A diner offered its dish wrapped to go says that it eats here, and the package stays in the hand.
    void OfferAPackageToADiner() {
        const auto diner = AwaitWaiting(Spawner().DineInCustomers());
        ASSERT_TRUE(diner);
        Dish package = diner->GetCustomerOrder();
        package.takeAway = true;
        Make(package);
        ServeHeldPlate(*diner);
        EXPECT_TRUE(Sees("This one eats here"));
        EXPECT_TRUE(diner->IsWaitingToBeServed());
        EXPECT_EQ(Held().substr(0, 12), "piring-varuk") << "the refused package left the hand";
        // A plate cannot be thrown away; it waits in its slot, and the next goes in another.
        Press("2", "Hand Slots/Slot 2");
    }
    void LetOneGiveUp() {
        const auto ignored = AwaitWaiting(Spawner().DineInCustomers());
        ASSERT_TRUE(ignored);
        const float before = Kp();
        WaitUntil([&] { return ignored->IsWalkingBack(); }, 200);
        EXPECT_EQ(Kp(), before);
        EXPECT_TRUE(ignored->GetObject().Find("Card/Panels/Dialogue")->IsActive());
    }
    /// Closes by hand, checks the day's figures and the report against the books, watches the report's video
    /// if asked, and starts the next day.
    void EndTheDay(bool reportVideo) {
        Use("Open Sign", "Open or close the stall", "Open Sign/Board");
        Tap("OK");
        Do("wait 2.5");
        EXPECT_FALSE(Stall().IsRestoOpen());
        using enum StatTypeEnum;
        EXPECT_NEAR(Today(MoneyGained), ledger.plates, 0.01f);
        EXPECT_NEAR(Today(TakeawayMoneyGained), ledger.takeaway, 0.01f);
        EXPECT_NEAR(Today(TipGained), ledger.tips, 0.01f);
        EXPECT_EQ(Today(CustomersServed), ledger.diners);
        EXPECT_EQ(Today(TakeawayCustomersServed), ledger.takeaways);
        EXPECT_NEAR(Kp(), ledger.kp, 0.01f);
        EXPECT_EQ(Rank().CurrXp(), ledger.xp);

        Use("Report Table", "Read the report");
        EXPECT_TRUE(Sees("Today's Report"));
        EXPECT_TRUE(Sees(fmt::format("{:.0f}", ledger.plates)));
        EXPECT_TRUE(Sees(fmt::format("{:.0f}", ledger.plates + ledger.tips)));
        if (reportVideo) {
            // Rank 1 adds 3 per cent of the plates and the tips.
            ASSERT_TRUE(Sees("Video bonus: +3% (rank 1)"));
            Tap("Window/Buttons/Video");
            Do("wait 7.5");
            EXPECT_TRUE(Sees("You got"));
            ledger.kp += 0.03f * (ledger.plates + ledger.tips);
            EXPECT_NEAR(Kp(), ledger.kp, 0.01f);
        }
        Tap("Window/Buttons/Next Day");
        Do("wait 4");
        ledger.allPlates += std::exchange(ledger.plates, 0);
        ledger.allTakeaway += std::exchange(ledger.takeaway, 0);
        ledger.allTips += std::exchange(ledger.tips, 0);
        ledger.allDiners += std::exchange(ledger.diners, 0);
        ledger.allTakeaways += std::exchange(ledger.takeaways, 0);
    }
    /// After a restart on the morning of that day: the wallet, the rank and every day's figures are as
    /// counted.
    void ExpectTheBooksAgree(int day) {
        using enum StatTypeEnum;
        EXPECT_TRUE(Sees(fmt::format("Day {}", day)));
        EXPECT_EQ(AllDays(CurrentDay), day);
        EXPECT_NEAR(Kp(), ledger.kp, 0.01f);
        EXPECT_EQ(Rank().CurrXp(), ledger.xp);
        EXPECT_NEAR(AllDays(MoneyGained), ledger.allPlates, 0.01f);
        EXPECT_NEAR(AllDays(TakeawayMoneyGained), ledger.allTakeaway, 0.01f);
        EXPECT_NEAR(AllDays(TipGained), ledger.allTips, 0.01f);
        EXPECT_EQ(AllDays(CustomersServed), ledger.allDiners);
        EXPECT_EQ(AllDays(TakeawayCustomersServed), ledger.allTakeaways);
        EXPECT_EQ(Today(MoneyGained), 0);
    }
};

TEST_P(ThreeDaysLong, EveryKpOfThreeDaysOfCookingAndServingByHandIsAccountedFor) {
    StartInTown([](LiveData& save) {
        save.money = 400;
        save.laundryFeatureUnlockedList = {{.featureIdEnum = 0, .currTier = 0},
                                           {.featureIdEnum = 1, .currTier = 0}};
    });
    BusinessTierSystem& rank = *BusinessTierSystem::Existing();
    ledger.kp = Kp();
    ledger.xp = rank.CurrXp();

    // Day 1: the stock is ordered, unpacked and put away, a fish is burnt, and the first plates go out: one
    // right, one wrong, and one customer is left to give up.
    Order({{"", "fish-pack"},
           {"Tabs/Beras", "rice-sack"},
           {"Tabs/Lalapan", "vegetable-crate"},
           {"Tabs/Cabe", "chili-crate"}});
    Order({{"", "dining-table-two"}}, "Tables");
    UnpackDeliveries();
    PickUp("Placed Items/fish-pack");
    Use("Storage/Cooler 1", "Put the fish on ice", "Storage/Cooler 1/Full");
    PickUp("Placed Items/rice-sack");
    Use("Rack 1/Staff Place", "Put on rack", "Rack 1/Put");
    PickUp("Placed Items/vegetable-crate");
    Use("Assembling Table/Staff Place", "Fill the table", "Assembling Table/Plate");
    PickUp("Placed Items/chili-crate");
    Use("Sambal/Tier 1", "Pour in the chilies", "Sambal/Tier 1/Mortar");
    GrindSambal();
    CookRice();
    Fry();
    BurnAFish();
    Fry();
    EXPECT_EQ(Stock(), "fish 6 rice 20 vegetables 10");
    OpenStall(false);
    ServeNext(Plate::AsOrdered);
    ServeNext(Plate::Wrong);
    LetOneGiveUp();
    ServeNext(Plate::AsOrdered);
    EndTheDay(true);
    Restart();
    ReachTown();
    ExpectTheBooksAgree(2);

    // Day 2: the table ordered yesterday is set up, the tips are boosted by a video, a diner is offered a
    // package and the takeaway queue is served.
    UnpackDeliveries();
    PickUp("Placed Items/dining-table-two");
    PutDownAt("1.6 0 9.6", "1.6 0 7.6");
    Fry();
    OpenStall(true);
    OfferAPackageToADiner();
    ServeNextTakeaway();
    ServeNext(Plate::AsOrdered);
    ServeNextTakeaway();
    EndTheDay(false);
    Restart();
    ReachTown();
    ExpectTheBooksAgree(3);

    // Day 3: more fish, and a plain day to the end.
    Order({{"", "fish-pack"}});
    UnpackDeliveries();
    PickUp("Placed Items/fish-pack");
    Use("Storage/Cooler 1", "Put the fish on ice", "Storage/Cooler 1/Full");
    Fry();
    OpenStall(false);
    for (int customer = 0; customer < 3; ++customer) ServeNext(Plate::AsOrdered);
    EndTheDay(false);
    Restart();
    ReachTown();
    ExpectTheBooksAgree(4);
    EXPECT_GT(sambalPlates, 0) << "nobody asked for sambal";
    EXPECT_EQ(MejaUlekSambalManager::Existing()->CurrentMejaUlek()->currentSambalStock,
              5 * sambalBatches - sambalPlates);
}

INSTANTIATE_TEST_SUITE_P(, ThreeDaysLong, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
