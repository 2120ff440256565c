/*
 * Puts diners and takeaway customers through their visits against the real content, in a small
 * scene written inline. The fixture loads the scene, puts the table down, activates the queue
 * places and opens the stall, so a test body starts with free seats and an open shift. Diners come
 * from the spawner, which accepts a request at once but makes the customer only in a later frame,
 * so the tests run frames between asking and looking. Takeaway customers are spawned by hand,
 * because a test must choose who goes to which place. Walks are cut short by teleporting to the
 * target, and the frames after that let the customer notice its arrival.
 */
#include "core/game/GameManager.h"
#include "engine/scene/Template.h"
#include "restaurant/customers/CustomerVarukTombi.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/customers/TakeAwayQueueArea.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/tables/VarukRestoTable.h"
#include "support/WorldTest.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

/// The stall open, with one table for two on its dining floor, the spawner and a takeaway counter with two
/// stools.
class Customers : public WorldTest {
protected:
    Customers() {
        StartWithRealContent(R"(
- Scene: Floor
  objects:
    - {name: Game Manager, from: Managers/GameManager}
    - {name: Restaurant, from: Managers/RestoVarukTombiManager}
    # Only the test asks for customers.
    - name: Spawner
      from: Managers/CustomerVarukTombiSpawner
      CustomerVarukTombiSpawner: {randomCustomerTombiSpawnInterval: [1000, 1000], randomCustomerTakeAwaySpawnInterval: [1000, 1000]}
    - {name: Dining Floor, from: restaurant/dining-floor, scale: [4, 1, 4]}
    - {name: Table, from: items/dining-table-two}
    - name: Area
      TakeAwayQueueArea:
        currentCustomerPos: Counter
        customerWaitPos: [Stool 1, Stool 2]
        upgradeContainer: [{tier: 1, waitingTable: Area, unlockedSeat: 2}]
      children:
        - {name: Counter, at: [0, 0, 6], QueueWaitPos: {type: TakeAwayPos, OnCustomerLeave: TakeAwayQueueArea.CheckForNextQueue}}
        - {name: Stool 1, at: [1, 0, 6], QueueWaitPos: {}}
        - {name: Stool 2, at: [2, 0, 6], QueueWaitPos: {}}
)");
        The<Scenes>().LoadNow("Floor");
        // The scene only contains the table. Marking it placed and calling OnTablePlace does what
        // a player's putting it down would do, and makes its seats known to the stall.
        auto& table = Find<VarukRestoTable>("Table");
        table.Get<PickablesScript>()->SetIsPlaced(true);
        table.OnTablePlace();
        for (const char* spot : {"Counter", "Area/Stool 1", "Area/Stool 2"})
            Find<QueueWaitPos>(spot).SetActivePos();
        // The shift has to run before a test asks for diners, since one who comes due after the
        // shift has ended is not made.
        Stall().StartShift();
        RunFrames();
    }

    // Both accessors dereference the manager without a check, so they may be used only while the
    // scene that holds the managers is loaded.
    static RestoVarukTombiManager& Stall() { return *RestoVarukTombiManager::Existing(); }
    static CustomerVarukTombiSpawner& Spawner() { return *CustomerVarukTombiSpawner::Existing(); }
    VarukRestoTable& Table() { return Find<VarukRestoTable>("Table"); }

    /// A diner that has reached its seat and waits for its plate.
    Handle<CustomerVarukTombi> SeatedDiner() {
        // A true result means only that the request was accepted. The diner joins the list in the
        // frames that follow, and the newest is taken from the end, which matters when an earlier
        // one is still walking out.
        EXPECT_TRUE(Spawner().SpawnCustomerVaruk());
        RunFrames();
        const Handle<CustomerVarukTombi> diner = Spawner().DineInCustomers().back();
        diner->TeleportToPos(diner->TargetSeat()->GetObject());
        RunFrames(2);
        EXPECT_TRUE(diner->IsWaitingToBeServed());
        return diner;
    }
    Object& Plate(const Dish& dish) {
        // Writes the dish as the plate's seven fields: fish, vegetables, rice, sambal, package,
        // customer number and a last number. Fish alone gives "true|false|false|false|false|0|0",
        // as the plate reads flags in any letter case. The seventh field must be there, because
        // without it the plate does not refresh what it shows. The customer stays 0, which a diner
        // with another number still accepts.
        Object& plate = DataManager::GetBuildItemData("piring-varuk")
                            ->Spawn(fmt::format("{}|{}|{}|{}|{}|0|0", dish.tombi, dish.lalap, dish.nasi,
                                                dish.sambal, dish.takeAway));
        return plate;
    }
    /// A takeaway customer sent to that place, and already there if asked.
    Handle<CustomerTakeAway> TakeAwayTo(std::string_view spot, bool arrived) {
        // The counter lies at z = 6 and the customer starts at z = 20, so one that is not
        // teleported is still on its way when the helper returns. Its place is taken from the
        // moment it is sent, not from its arrival.
        auto& customer = *Spawn("takeaway/joko", {.position = Vec3{0, 0, 20}}).Get<CustomerTakeAway>();
        customer.SetTargetQueuePos(&Find<QueueWaitPos>(spot));
        customer.Spawn(&Find("Spawner/West Way"), &Find("Spawner/West Way"));
        if (arrived) {
            customer.TeleportToPos(Find(spot));
            RunFrames(2);
        }
        // The caller gets a handle and not a reference, because a customer may despawn while a
        // test runs on; the handle then tests as false.
        return &customer;
    }
};

TEST_F(Customers, ASeatAskedForTwiceGoesToTheFirstWhoArrivesAndNobodyArrivesWithinTheAsking) {
    // With the second seat held by someone else only seat 0 is left. Both requests find it free,
    // since asking reserves nothing, and the loser is dropped when its turn comes.
    Table().Seats()[1]->ReserveSeat(Spawn("diners/budi").Get<CustomerBaseClass>());
    ASSERT_TRUE(Spawner().SpawnCustomerVaruk());
    ASSERT_TRUE(Spawner().SpawnCustomerVaruk()) << "both ask while the seat is free";
    EXPECT_TRUE(Spawner().DineInCustomers().empty()) << "a customer came within the asking";
    RunFrames();
    ASSERT_EQ(Spawner().DineInCustomers().size(), 1u) << "two customers were sent to one seat";
    EXPECT_EQ(Table().Seats()[0]->Customer().Get(), Spawner().DineInCustomers()[0].Get());
}

TEST_F(Customers, AGroupComesWithTwoFacesAtLeastAndNoMoreThanItsLimit) {
    const auto& face = world->GetContent().Get<Template>("diners/budi");
    // Entries are counted, not distinct templates: the same face listed twice is enough for the
    // group to come.
    CustomerSpawnConfigContainer group{.customerTemplates = {&face}};
    EXPECT_FALSE(group.CanCustomerrSpawn()) << "a group of one face came";
    group.customerTemplates.push_back(&face);
    EXPECT_TRUE(group.CanCustomerrSpawn());
    // The group has reached its limit when the number that came equals it: 1 of 1 refuses. Setting
    // the limit to 0 afterwards lets the same count of 1 pass.
    group.limitSpawnThisGroup = 1;
    group.currSpawnThisGroup = 1;
    EXPECT_FALSE(group.CanCustomerrSpawn());
    group.limitSpawnThisGroup = 0;
    EXPECT_TRUE(group.CanCustomerrSpawn()) << "a limit of 0 is none";
    group.requiredRating = 3;
    EXPECT_FALSE(group.CanCustomerrSpawn()) << "without a rating, a group that asks for one came";
}

TEST_F(Customers, OneWhoArrivesAfterClosingIsNotMade) {
    ASSERT_TRUE(Spawner().SpawnCustomerVaruk());
    // The request was accepted while the stall was open and is still pending here. The seat must
    // stay unreserved too, or it would be blocked without anyone coming to it.
    Stall().EndShiftResetLaundry();
    RunFrames();
    EXPECT_TRUE(Spawner().DineInCustomers().empty());
    EXPECT_FALSE(Table().Seats()[0]->IsReserved());
}

TEST_F(Customers, ADinerServedTwiceEatsAndPaysOnceAndNumbersRestartTheNextDay) {
    const auto diner = SeatedDiner();
    EXPECT_EQ(diner->CustNum(), 1);
    const Dish order = diner->GetCustomerOrder();
    diner->GiveVaruk(Plate(order));
    EXPECT_EQ(diner->State(), CustomerState::Eat);
    // The price is noted after the first plate. The second holds fish and perhaps none of what was
    // ordered, so taking it could show in the amount or in the state.
    const float price = diner->PayAmount();
    diner->GiveVaruk(Plate({.tombi = true}));
    EXPECT_EQ(diner->PayAmount(), price) << "a second plate was taken";
    EXPECT_EQ(diner->State(), CustomerState::Eat);

    const float before = GameManager::Existing()->GetCurrency(MoneyType::Kp);
    RunSeconds(30);
    // By now the diner has either despawned, which empties the handle, or is on its way out. Both
    // count as finished, and only in the second case can the plate below be offered at all.
    ASSERT_TRUE(!diner || diner->IsWalkingBack());
    const float paid = GameManager::Existing()->GetCurrency(MoneyType::Kp) - before;
    EXPECT_GE(paid, price + 1);
    EXPECT_FALSE(Table().Seats()[0]->IsReserved());
    if (diner) {
        diner->GiveVaruk(Plate(order));
        EXPECT_EQ(GameManager::Existing()->GetCurrency(MoneyType::Kp) - before, paid)
            << "paid again on the way out";
    }

    // The first diner's seat is free again, so this one gets it and the day's next number.
    // Clearing customers, numbers and tables together makes the next diner number 1 again.
    const auto second = SeatedDiner();
    EXPECT_EQ(second->CustNum(), 2);
    Spawner().DespawnAllCustomers();
    Spawner().ResetNextDay();
    Stall().ResetAllVarukTable();
    RunFrames();
    EXPECT_EQ(SeatedDiner()->CustNum(), 1);
}

TEST_F(Customers, TheSeatsPlateShowsOnlyWhileADinerEatsAndOnlyWhatWasServedAtItsOwnSize) {
    const std::string dish = "Table/Seat 1/Plate/Plate/Dish/";
    EXPECT_FALSE(Find("Table/Seat 1/Plate").IsActive());
    // The size is read from the hidden portion before anyone is served. It must differ from 1, or
    // a plate that resets the scale to 1 would pass the last check unnoticed.
    const float fishScale = Find(dish + "Fish").LocalScale().x;
    ASSERT_NE(fishScale, 1.0f) << "the fixture no longer tells the portion's own size from none";

    const auto diner = SeatedDiner();
    ASSERT_EQ(diner->TargetSeat(), Table().Seats()[0]);
    Dish served = diner->GetCustomerOrder();
    served.tombi = true;
    // Exactly one of rice and vegetables is served, whatever was ordered, so a seat that shows
    // every portion fails. If the order had vegetables, the rice stays hidden. The diner takes the
    // plate even where it differs from the order.
    served.nasi = !served.lalap;
    diner->GiveVaruk(Plate(served));
    EXPECT_TRUE(Find("Table/Seat 1/Plate").IsActive());
    EXPECT_EQ(Find(dish + "Fish").IsActive(), served.tombi);
    EXPECT_EQ(Find(dish + "Rice").IsActive(), served.nasi);
    EXPECT_EQ(Find(dish + "Vegetables").IsActive(), served.lalap);
    EXPECT_EQ(Find(dish + "Sambal").IsActive(), served.sambal);
    EXPECT_EQ(Find(dish + "Fish").LocalScale().x, fishScale);
}

TEST_F(Customers, ADinerRefusesAPackageAndKeepsWaiting) {
    const auto diner = SeatedDiner();
    // The package holds just what was ordered, so the package flag alone can be the reason for the
    // refusal.
    Dish package = diner->GetCustomerOrder();
    package.takeAway = true;
    diner->GiveVaruk(Plate(package));
    EXPECT_TRUE(diner->IsWaitingToBeServed());
    EXPECT_FALSE(Table().Seats()[0]->VarukVisual()->IsActive());
}

TEST_F(Customers, ACustomerTurnedBackLeavesItsPlaceFreeAndListensNoLonger) {
    const auto customer = TakeAwayTo("Counter", false);
    auto& counter = Find<QueueWaitPos>("Counter");
    EXPECT_FALSE(counter.IsFree());
    customer->CancelIncomingCustomer();
    EXPECT_TRUE(customer->IsWalkingBack());
    EXPECT_TRUE(counter.IsFree());
    // A listener left behind would react when the next customer arrives at this same counter.
    EXPECT_TRUE(counter.OnCustomerArrived.IsEmpty()) << "the one turned back still listens for its arrival";
}

TEST_F(Customers, TheLongestWaitingOfTheQueueIsCalledWhenTheCounterFrees) {
    const auto atCounter = TakeAwayTo("Counter", true);
    ASSERT_TRUE(atCounter->IsWaitingToBeServed());
    // The one who comes first gets the second stool, so the order of the stools is the reverse of
    // the order of arrival. Picking by stool would call the wrong customer.
    const auto later = TakeAwayTo("Area/Stool 2", true);
    RunSeconds(2);
    const auto first = TakeAwayTo("Area/Stool 1", true);
    RunSeconds(1);
    ASSERT_EQ(later->State(), CustomerTakeAwayState::WaitForQueue);

    Dish package = atCounter->GetCustomerOrder();
    package.takeAway = true;
    // No frame runs between this call and the checks. Leaving frees the counter, its
    // OnCustomerLeave calls CheckForNextQueue, and the longest waiting customer is sent off, all
    // within GiveVaruk.
    atCounter->GiveVaruk(Plate(package));
    EXPECT_TRUE(atCounter->IsWalkingBack());
    EXPECT_EQ(later->State(), CustomerTakeAwayState::WalkToQueuePos)
        << "the one that waited longest comes up";
    EXPECT_EQ(later->TargetQueuePos().Get(), &Find<QueueWaitPos>("Counter"));
    EXPECT_TRUE(Find<QueueWaitPos>("Area/Stool 2").IsFree());
    EXPECT_EQ(first->State(), CustomerTakeAwayState::WaitForQueue);

    // Nightfall turns back only those on their way in: one called up keeps its turn, and the queue its own.
    later->CancelIncomingCustomer();
    EXPECT_EQ(later->State(), CustomerTakeAwayState::WalkToQueuePos);
    EXPECT_EQ(first->State(), CustomerTakeAwayState::WaitForQueue);
}

TEST_F(Customers, ATakeawayCustomerWaitsHalfAsLongAgainAsItsPatienceThroughQueueAndCounter) {
    const auto customer = TakeAwayTo("Area/Stool 1", true);
    // With a patience of 50 s the limit is 1.5 * 50 = 75 s. The customer is looked at after 70 s,
    // when it must still wait, and after 80 s, when it must have given up. Nobody leaves the
    // counter here, so it is never called up and spends the whole time on the stool.
    RunSeconds(1.4f * 50);
    ASSERT_EQ(customer->State(), CustomerTakeAwayState::WaitForQueue);
    RunSeconds(0.2f * 50);
    EXPECT_TRUE(!customer || customer->IsWalkingBack());
    EXPECT_TRUE(Find<QueueWaitPos>("Area/Stool 1").IsFree());
}

}  // namespace
}  // namespace varuk
