#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "engine/widgets/TextLabel.h"
#include "player/hands/PickupPlaceScript.h"
#include "progression/stats/StatTrackingSystem.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/customers/TakeAwayQueueArea.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/tables/VarukRestoTable.h"
#include "support/StallPlaythrough.h"
#include "world/clock/DayNightManager.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

/// The hand's eight slots: every plate without sambal, to eat in (slots 1 to 4) and to take away (5 to 8).
constexpr std::array<Dish, 8> kHand{{
    {.tombi = true},
    {.tombi = true, .nasi = true},
    {.tombi = true, .lalap = true},
    {.tombi = true, .lalap = true, .nasi = true},
    {.tombi = true, .takeAway = true},
    {.tombi = true, .nasi = true, .takeAway = true},
    {.tombi = true, .lalap = true, .takeAway = true},
    {.tombi = true, .lalap = true, .nasi = true, .takeAway = true},
}};

RestoVarukTombiManager& Stall() {
    return *RestoVarukTombiManager::Existing();
}

CustomerVarukTombiSpawner& Spawner() {
    return *CustomerVarukTombiSpawner::Existing();
}

float Kp() {
    return GameManager::Existing()->GetCurrency(MoneyType::Kp);
}

float Today(StatTypeEnum type) {
    return StatTrackingSystem::Existing()->GetDailyStatValue(type);
}

/// A whole shift at the stall, played through the input. The parameter tells whether it is played by touch.
class Shift : public StallPlaythrough {
protected:
    /// With every plate in the hand, unless asked for empty hands, stock at the assembling table for more,
    /// and, if asked, the takeaway counter bought.
    void Start(bool withTakeaway, bool withPlates = true) {
        StartInTown([&](LiveData& save) {
            save.cookingSystemData = {.currentNasi = 10, .currentTombi = 3, .currentLalap = 10};
            for (int slot = 0; withPlates && slot < static_cast<int>(kHand.size()); ++slot)
                save.handItemsList.push_back(
                    {.ItemID = "piring-varuk",
                     .ItemSlot = slot,
                     .ItemProperties = PlateString(kHand[static_cast<std::size_t>(slot)])});
            if (withTakeaway) save.laundryFeatureUnlockedList.push_back({.featureIdEnum = 1, .currTier = 0});
        });
    }
    /// Keeps a finger on the button for a second, as lifting something heavy asks.
    void PressAndHold(std::string_view button) {
        const Node seen = Do("see");
        for (const Node& target : seen["tappable"].Items()) {
            if (!target["name"].Text().ends_with(button)) continue;
            const auto at = target["at"].Items();
            const std::string where = fmt::format("{} {}", at[0].Text(), at[1].Text());
            Do(fmt::format("finger 1 down {}", where));
            Do("wait 1");
            Do(fmt::format("finger 1 up {}", where));
            return;
        }
        FAIL() << "no button " << button;
    }
    /// Walks up to the customer with the plate that it asked for, or another, and hands it over.
    void Serve(CustomerBaseClass& customer, const Dish& plate) {
        // What was served before is made again at the table.
        if (SlotFor(plate) < 0) MakePlate(plate);
        Hold(SlotFor(plate));
        Do(fmt::format("walk {}", customer.GetObject().Path()));
        Do(fmt::format("face {}", customer.GetObject().Find("Body/Eyes")->Path()));
        Use("Serve");
    }
};

TEST_P(Shift, DinersAndTakeawayCustomersArePaidForTheirPlatesUntilTheStallClosesAndTheNextDayComes) {
    Start(true);
    OpenStall();
    float kept = 0;
    const float opening = Kp();
    const auto expectCard = [](const CustomerBaseClass& customer) {
        const Dish order = customer.GetCustomerOrder();
        const auto shown = [&](std::string_view part) {
            return customer.GetObject().Find(fmt::format("Card/Panels/Order/Dishes/{}", part))->IsActive();
        };
        EXPECT_TRUE(shown("Fish"));
        EXPECT_EQ(shown("Rice"), order.nasi);
        EXPECT_EQ(shown("Vegetables"), order.lalap);
        EXPECT_FALSE(shown("Sambal")) << "sambal was ordered where there is none";
    };

    // A diner is refused a package, eats the plate that it asked for, and pays its price and a tip.
    const auto diner = AwaitWaiting(Spawner().DineInCustomers());
    ASSERT_TRUE(diner);
    expectCard(*diner);
    Dish package = diner->GetCustomerOrder();
    package.takeAway = true;
    Serve(*diner, package);
    EXPECT_TRUE(Sees("This one eats here"));
    ASSERT_TRUE(diner->IsWaitingToBeServed());
    const int packageSlot = SlotFor(package);
    EXPECT_TRUE(InventoryManager::Existing()->ListHandItem.GetItemRuntime(packageSlot)->ItemData)
        << "the refused package left the hand";
    Serve(*diner, diner->GetCustomerOrder());
    ASSERT_EQ(diner->State(), CustomerState::Eat);
    WaitUntil([&] { return diner->IsWalkingBack(); }, 40);
    const float price = Stall().GetVarukPrice(diner->GetCustomerOrder());
    EXPECT_EQ(diner->PayAmount(), price);
    const float dinerTip = Kp() - opening - price;
    EXPECT_GE(dinerTip, 1);
    EXPECT_LE(dinerTip, 4);
    kept += price + dinerTip;
    const auto& card = diner->GetObject();
    EXPECT_TRUE(card.Find("Card/Panels/Pay")->IsActive() && card.Find("Card/Panels/Pay/Tip")->IsActive());
    EXPECT_EQ(card.Find("Card/Panels/Pay/Paid/Amount")->Get<TextLabel>()->Text(),
              fmt::format("{:.0f}", price));

    // A takeaway customer is refused a plate to eat in, and pays for its package with the counter's charge.
    const auto takeaway = AwaitWaiting(Spawner().TakeAwayCustomers());
    ASSERT_TRUE(takeaway);
    expectCard(*takeaway);
    Dish plate = takeaway->GetCustomerOrder();
    Serve(*takeaway, plate);
    EXPECT_TRUE(Sees("Takeaway, please"));
    ASSERT_TRUE(takeaway->IsWaitingToBeServed());
    plate.takeAway = true;
    const float beforeTakeaway = Kp();
    Serve(*takeaway, plate);
    EXPECT_TRUE(takeaway->IsWalkingBack());
    const float charged = Stall().GetVarukPrice(plate) + 2 * TakeAwayQueueArea::Existing()->TakeAwayCharge();
    const float takeawayTip = Kp() - beforeTakeaway - charged;
    EXPECT_GE(takeawayTip, 1);
    EXPECT_LE(takeawayTip, 3);
    kept += charged + takeawayTip;

    // A diner given less than it ordered pays for what it got, and tips nothing.
    const auto fussy = AwaitWaiting(Spawner().DineInCustomers());
    ASSERT_TRUE(fussy);
    Dish other = fussy->GetCustomerOrder();
    other.nasi = !other.nasi;
    const float beforeFussy = Kp();
    Serve(*fussy, other);
    ASSERT_EQ(fussy->State(), CustomerState::Eat);
    EXPECT_FALSE(fussy->IsVarukOrderCorrect());
    WaitUntil([&] { return fussy->IsWalkingBack(); }, 60);
    const float paid =
        std::min(Stall().GetVarukPrice(other), Stall().GetVarukPrice(fussy->GetCustomerOrder()));
    EXPECT_EQ(Kp() - beforeFussy, paid) << "a tip for the wrong plate";
    kept += paid;

    // One who is never served gives up, says so and pays nothing.
    const auto ignored = AwaitWaiting(Spawner().DineInCustomers());
    ASSERT_TRUE(ignored);
    const float beforeIgnored = Kp();
    WaitUntil([&] { return ignored->IsWalkingBack(); }, 120);
    EXPECT_EQ(Kp(), beforeIgnored);
    EXPECT_TRUE(ignored->GetObject().Find("Card/Panels/Dialogue")->IsActive());

    // Takings and tips are the day's figures, to the Kp.
    const float takings = Today(StatTypeEnum::MoneyGained) + Today(StatTypeEnum::TakeawayMoneyGained);
    EXPECT_NEAR(Kp() - opening, kept, 0.01f);
    EXPECT_NEAR(takings + Today(StatTypeEnum::TipGained), kept, 0.01f);
    EXPECT_NEAR(StatTrackingSystem::Existing()->GetTotalStatValue(StatTypeEnum::TipGained),
                dinerTip + takeawayTip, 0.01f);
    EXPECT_EQ(Today(StatTypeEnum::CustomersServed), 2);
    EXPECT_EQ(Today(StatTypeEnum::TakeawayCustomersServed), 1);

    // Closing by hand brings the night.
    Do("walk Open Sign");
    Do("face Open Sign/Board");
    Use("Open or close the stall");
    Tap("OK");
    Do("wait 2.5");
    EXPECT_TRUE(DayNightManager::Existing()->IsNight());
    EXPECT_FALSE(Stall().IsRestoOpen());
    EXPECT_EQ(Stall().ShiftState(), RestoVarukShiftStateEnum::Finished);

    // The report's button leads to the morning.
    Do("walk Report Table");
    Use("Read the report");
    EXPECT_TRUE(Sees("Today's Report"));
    Tap("Start the next day");
    Do("wait 3.5");
    EXPECT_FALSE(DayNightManager::Existing()->IsNight());
    EXPECT_TRUE(Sees("Day 2"));
    EXPECT_TRUE(Spawner().DineInCustomers().empty() && Spawner().TakeAwayCustomers().empty());
    EXPECT_EQ(Today(StatTypeEnum::MoneyGained), 0);
}

TEST_P(Shift, ATableLiftedWhileADinerWalksToItSendsItAwayAndOneWithAGuestStaysPut) {
    Start(false, false);
    OpenStall();
    Handle<CustomerVarukTombi> walking;
    WaitUntil([&] {
        for (const auto& diner : Spawner().DineInCustomers())
            if (diner && diner->IsCustomerWalkingToSeat()) walking = diner;
        return walking != nullptr;
    });
    const Handle<VarukRestoTable> table = walking->TargetSeat()->Table();
    Do(fmt::format("walk {}", table->GetObject().Path()));
    Do(fmt::format("face {}", table->GetObject().Path()));
    Do("wait 0.3");
    const std::string name =
        Translate(fmt::format("item-{}", table->Get<PickablesScript>()->itemToPlace->ItemID()));
    ASSERT_TRUE(Sees(name)) << "a table that nobody sits at cannot be lifted";
    if (options.touch) {
        PressAndHold("Pick Up");
    } else {
        Do("key f 1");
    }
    Do("wait 0.5");
    ASSERT_EQ(PickupPlaceScript::Current()->GetCurrHeldItem().Get(), &table->GetObject());
    EXPECT_TRUE(walking->IsWalkingBack()) << "the diner walks on to a table in the hands";
    EXPECT_FALSE(walking->TargetSeat()->IsReserved());
    EXPECT_EQ(std::ranges::count(Stall().Tables(), table), 0);

    // Put down again on the dining floor, it seats the next one; who sits there keeps it in place.
    Do("walk 1.6 0 9.6");
    Do("face 1.6 0 7.6");
    Do("wait 0.3");
    Do(options.touch ? "tap Buttons/Place" : "key f");
    Do("wait 0.5");
    ASSERT_FALSE(PickupPlaceScript::Current()->GetCurrHeldItem());
    EXPECT_EQ(std::ranges::count(Stall().Tables(), table), 1);
    EXPECT_TRUE(table->IsTableActive());
    WaitUntil([&] { return !table->CanPickUp(); }, 90);
    Do(fmt::format("face {}", table->GetObject().Path()));
    Do("wait 0.3");
    EXPECT_FALSE(Sees(name));

    // It is where it was put when the game comes back, and seats customers again.
    OfflineDataManager::Instance()->SaveAllData({.forceSaveEvenWhenLaundryOpen = true});
    const Vec3 placed = table->Position();
    Restart();
    ReachTown();
    const auto tables = Stall().Tables();
    EXPECT_TRUE(std::ranges::any_of(tables, [&](const auto& each) {
        return glm::distance(each->Position(), placed) < 0.05f && each->IsTableActive();
    }));
}

INSTANTIATE_TEST_SUITE_P(, Shift, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
