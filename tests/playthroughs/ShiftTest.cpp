#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "player/hands/PickupPlaceScript.h"
#include "progression/stats/StatTrackingSystem.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/customers/TakeAwayQueueArea.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/tables/VarukRestoTable.h"
#include "support/Playthrough.h"
#include "world/clock/DayNightManager.h"
#include "world/inventory/InventoryManager.h"

namespace varuk {
namespace {

/// The plate string of a dish, as the assembling table writes it.
std::string PlateString(const Dish& dish) {
    const auto word = [](bool value) { return value ? "True" : "False"; };
    return fmt::format("{}|{}|{}|{}|{}|0|0", word(dish.tombi), word(dish.lalap), word(dish.nasi),
                       word(dish.sambal), word(dish.takeAway));
}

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

int SlotFor(const Dish& dish) {
    for (int slot = 0; slot < static_cast<int>(kHand.size()); ++slot) {
        const Dish& held = kHand[static_cast<std::size_t>(slot)];
        if (held.nasi == dish.nasi && held.lalap == dish.lalap && held.takeAway == dish.takeAway) return slot;
    }
    return -1;
}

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
class Shift : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    Shift() { options.touch = GetParam(); }

    /// With every plate in the hand and, if asked, the takeaway counter bought.
    void Start(bool withTakeaway) {
        StartInTown([&](LiveData& save) {
            for (int slot = 0; slot < static_cast<int>(kHand.size()); ++slot)
                save.handItemsList.push_back(
                    {.ItemID = "piring-varuk",
                     .ItemSlot = slot,
                     .ItemProperties = PlateString(kHand[static_cast<std::size_t>(slot)])});
            if (withTakeaway) save.laundryFeatureUnlockedList.push_back({.featureIdEnum = 1, .currTier = 0});
        });
    }
    void Use(std::string_view label) {
        Do("wait 0.3");
        ASSERT_TRUE(Sees(label)) << label;
        if (options.touch) {
            Tap(label);
        } else {
            Do("key e");
        }
        Do("wait 0.3");
    }
    void OpenStall() {
        Do("walk Open Sign");
        Do("face Open Sign/Board");
        Use("Open or close the stall");
        Tap("Just open");
        Do("wait 0.5");
        ASSERT_TRUE(Stall().IsRestoOpen());
    }
    void Hold(int slot) {
        if (options.touch) {
            Tap(fmt::format("Hand Slots/Slot {}", slot + 1));
        } else {
            Do(fmt::format("key {}", slot + 1));
        }
        Do("wait 0.3");
    }
    /// Waits for a customer of that kind to wait for its plate, one that is not served yet.
    template <class T>
    Handle<T> AwaitWaiting(const std::vector<Handle<T>>& present, float seconds = 90) {
        Handle<T> found;
        WaitUntil(
            [&] {
                for (const Handle<T>& customer : present)
                    if (customer && customer->IsWaitingToBeServed()) found = customer;
                return found != nullptr;
            },
            seconds);
        return found;
    }
    /// Walks up to the customer with the plate that it asked for, or another, and hands it over.
    void Serve(CustomerBaseClass& customer, const Dish& plate) {
        Hold(SlotFor(plate));
        Do(fmt::format("walk {}", customer.GetObject().Path()));
        Do(fmt::format("face {}", customer.GetObject().Find("Body/Eyes")->Path()));
        Use("Serve");
    }
};

TEST_P(Shift, ADinerSitsOrdersIsServedEatsAndPays) {
    Start(false);
    OpenStall();
    const auto diner = AwaitWaiting(Spawner().DineInCustomers());
    ASSERT_TRUE(diner);
    EXPECT_EQ(diner->CustNum(), 1);
    const float before = Kp();
    Serve(*diner, diner->GetCustomerOrder());
    EXPECT_EQ(diner->State(), CustomerState::Eat);
    WaitUntil([&] { return diner->IsWalkingBack(); }, 40);
    Do("wait 0.5");
    EXPECT_GT(Kp(), before);
    EXPECT_NEAR(Kp() - before, Today(StatTypeEnum::MoneyGained) + Today(StatTypeEnum::TipGained), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(, Shift, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
