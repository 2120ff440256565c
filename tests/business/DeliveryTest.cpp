/*
 * Follows ordered items from the order to the opened crate. An order waits out its days, counts as
 * arrived, drops a crate shortly after, and ends when that crate is opened and lets the item out.
 * UpdateDeliveryStatus stands for a day passing, while the drop itself runs on scene time, so the
 * tests move the two separately.
 */
#include "business/delivery/DeliveryCrate.h"
#include "business/delivery/DeliverySystem.h"
#include "support/SavedGameTest.h"
#include "world/items/DataManager.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

class DeliveryTest : public SavedGameTest {
protected:
    DeliveryTest() {
        Launch("Game", "    - {from: Managers/DeliverySystem}\n    - {from: Managers/PlacedObjectStorage}\n");
    }

    static DeliverySystem& Deliveries() { return *DeliverySystem::Instance(); }
    static const BuildItem& Item(std::string_view id) { return *DataManager::GetBuildItemData(id); }
    // Looks through the world on each call, so a crate that has dropped or gone since the last
    // call is taken into account.
    std::vector<Handle<DeliveryCrate>> Crates() const { return world->FindAll<DeliveryCrate>(); }
    /// "on the way, arrived" as the tracker counts them.
    static std::string Counts() {
        return fmt::format("{} {}", Deliveries().ItemOnDelivery(), Deliveries().ItemReadyToPickup());
    }
};

TEST_F(DeliveryTest, OrdersArriveAfterTheirDaysAndDropAQuarterSecondLater) {
    Deliveries().AddItemOnDelivery(Item("rice-sack"), 0);
    Deliveries().AddItemOnDelivery(Item("rice-sack"), 0);
    Deliveries().AddItemOnDelivery(Item("chili-crate"), 1);
    Deliveries().AddItemOnDelivery("no-such-item", 0);
    // The two orders of 0 days have arrived and the chili crate waits for its one day. The unknown
    // item made no order.
    EXPECT_EQ(Counts(), "1 2");
    // An arrived order has no crate yet: it drops after 0.25 seconds, which the 0.3 run below gets
    // past.
    EXPECT_TRUE(Crates().empty());
    RunSeconds(0.3f);
    EXPECT_EQ(Crates().size(), 2u);
    // Two orders of the same item must still have different crate IDs, or a crate could not be
    // matched to its order.
    EXPECT_NE(Deliveries().Orders()[0]->crateID, Deliveries().Orders()[1]->crateID);

    Deliveries().UpdateDeliveryStatus();
    EXPECT_EQ(Counts(), "0 3");
    RunSeconds(0.3f);
    EXPECT_EQ(Crates().size(), 3u);
}

TEST_F(DeliveryTest, OpeningACrateLetsTheItemOutAndEndsTheOrder) {
    Deliveries().AddItemOnDelivery(Item("fish-pack"), 0, "");
    RunSeconds(0.3f);
    Lifetime listener;
    int pickedUp = 0;
    Deliveries().onOrderPickUp.Add(
        &listener, [&](const DeliveryOrder&) { pickedUp += Deliveries().ItemReadyToPickup() == 0; });
    const Handle<DeliveryCrate> crate = Crates().at(0);
    crate->OnInteract();
    // The emptied box is still there for a second, so a second touch must not release another item
    // or end another order.
    crate->OnInteract();
    EXPECT_EQ(pickedUp, 1);
    EXPECT_EQ(Counts(), "0 0");
    const auto items = world->FindAll<PickablesScript>();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->itemToPlace, &Item("fish-pack"));
    EXPECT_FALSE(items[0]->IsPlaced());
    RunSeconds(1.2f);
    EXPECT_FALSE(crate) << "the empty box goes after a second";
}

TEST_F(DeliveryTest, ASavedOrderComesBackAndAnArrivedOneDropsAgainAtOnce) {
    Deliveries().AddItemOnDelivery(Item("rice-sack"), 3);
    Deliveries().AddItemOnDelivery(Item("rice-sack"), 0);
    // A day passes for the first order, so its currentDuration is 1 of 3. It counts the days
    // passed, and the load has to bring it back.
    Deliveries().UpdateDeliveryStatus();
    RunSeconds(0.3f);
    const std::vector<DeliveryOrderData> saved = Deliveries().SaveItemOnDelivery();
    const std::string oldID = Deliveries().Orders()[1]->crateID;

    // Entering the scene again clears the old crate, so the one found after loading comes from the
    // saved order. It is there without any time being run.
    Enter("Game");
    Deliveries().LoadItemOnDelivery(saved);
    EXPECT_EQ(Counts(), "1 1");
    EXPECT_EQ(Crates().size(), 1u);
    // The crate is a new object, so the order has to take its new ID; the saved one would match
    // nothing.
    EXPECT_NE(Deliveries().Orders()[1]->crateID, oldID);
    EXPECT_EQ(Deliveries().Orders()[0]->currentDuration, 1);

    // 99 is far more than the days left, and the order simply arrives.
    Deliveries().DecreaseDeliveryDuration(99);
    EXPECT_EQ(Counts(), "0 2");
}

}  // namespace
}  // namespace varuk
