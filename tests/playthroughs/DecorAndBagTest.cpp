/*
 * Buys decor and bag space through the phone, each with one Kp too little and then with exactly
 * the price. The short try must change neither the money nor the goods. After it the game restarts
 * with one Kp more in the save, and the same steps are played again. A last restart shows that the
 * orders and the bag's size are kept.
 */
#include "business/bag/BagUpgradeManager.h"
#include "business/delivery/DeliverySystem.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "support/Playthrough.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"

namespace varuk {
namespace {

/// The decor app and the bag's line in the upgrade app, by touch or by keyboard and mouse.
class DecorAndBag : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    DecorAndBag() { options.touch = GetParam(); }

    static float Money() { return GameManager::Instance()->GetCurrency(MoneyType::Kp); }
    static int BagSlots() { return InventoryManager::Instance()->ListGlobalBagItem.Count(); }
    /// The bag's line is the last of the upgrade app.
    void OpenBagLine() {
        Tap("Icons/Upgrades");
        // Swipes several times to be sure of reaching the end of the list, where the bag's line
        // is.
        for (int swipe = 0; swipe < 3; ++swipe) Do("drag 640 150 640 600");
        Do("wait 0.5");
    }
    // The stepper adds one piece a tap, so the number of units is the number of taps.
    void AddDecor(std::string_view itemID, int units) {
        for (int unit = 0; unit < units; ++unit) Do(fmt::format("tap {}/Stepper/Buttons/More", itemID));
    }
    // Each piece is an order of its own, so two stools count as 2. An order without an item is
    // passed over before its id is read.
    static int Ordered(std::string_view itemID) {
        const auto& orders = DeliverySystem::Instance()->Orders();
        return static_cast<int>(std::ranges::count_if(
            orders, [itemID](const auto& order) { return order->item && order->item->ItemID() == itemID; }));
    }
};

TEST_P(DecorAndBag, PiecesOfEachSurfaceForExactlyTheirPriceAreOrderedAndOneKpShortOrdersNothing) {
    // A lantern (90) from the ceiling, a chalkboard (60) from the wall and two stools (30) from the floor.
    StartInTown([](LiveData& save) { save.money = 209; });
    TakeOutPhone();
    Tap("Icons/Decor");
    EXPECT_TRUE(Sees("Paper Lantern"));
    AddDecor("paper-lantern", 1);
    Tap("Tabs/Wall");
    EXPECT_TRUE(Sees("Menu Chalkboard"));
    AddDecor("menu-chalkboard", 1);
    Tap("Tabs/Floor");
    AddDecor("plastic-stool", 2);
    Tap("Header/Right/Cart");
    Tap("Pay");
    EXPECT_TRUE(Sees("Not enough Kp"));
    Tap("No Money/Card/Body/OK");
    EXPECT_EQ(Money(), 209);
    EXPECT_TRUE(DeliverySystem::Instance()->Orders().empty());
    // Goes back from the cart to the shop and from there to the phone, which can then be put away.
    Tap("Keep looking");
    Tap("Decor App/Header/Back");
    PutAwayPhone();

    Restart();
    PrepareTownSave([](LiveData& save) { save.money = 210; });
    ReachTown();
    TakeOutPhone();
    Tap("Icons/Decor");
    AddDecor("paper-lantern", 1);
    Tap("Tabs/Wall");
    AddDecor("menu-chalkboard", 1);
    Tap("Tabs/Floor");
    AddDecor("plastic-stool", 2);
    Tap("Header/Right/Cart");
    Tap("Pay");
    // With enough money Pay only asks; the order is placed and paid by the tap on Buy it.
    ASSERT_TRUE(Sees("Make the place pretty"));
    Tap("Buy it");
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Ordered("paper-lantern"), 1);
    EXPECT_EQ(Ordered("menu-chalkboard"), 1);
    EXPECT_EQ(Ordered("plastic-stool"), 2);
    PutAwayPhone();
    Pause();
    Tap("Pause/Save");
    Restart();
    ReachTown();
    EXPECT_EQ(Ordered("paper-lantern"), 1);
    EXPECT_EQ(Ordered("plastic-stool"), 2);
}

TEST_P(DecorAndBag, TheBagGrowsInTheUpgradeAppForExactlyItsPriceAndStaysGrownAfterARestart) {
    StartInTown([](LiveData& save) { save.money = 299; });
    TakeOutPhone();
    OpenBagLine();
    // A step adds 4 slots: 12 to 16 here, and 16 to 20 offered after the purchase.
    EXPECT_TRUE(Sees("12 slots now, 16 after"));
    Tap("Stations/Content/Bag/Buy");
    EXPECT_EQ(Money(), 299);
    EXPECT_EQ(BagSlots(), 12);

    Restart();
    PrepareTownSave([](LiveData& save) { save.money = 300; });
    ReachTown();
    TakeOutPhone();
    OpenBagLine();
    Tap("Stations/Content/Bag/Buy");
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(BagSlots(), 16);
    EXPECT_TRUE(Sees("16 slots now, 20 after"));

    // Nothing is saved by hand here, so the purchase must have been stored by then.
    Restart();
    ReachTown();
    // Tiers count from 0, so one purchase from 12 slots gives tier 1.
    EXPECT_EQ(BagUpgradeManager::Instance()->CurrTier(), 1);
    EXPECT_EQ(BagSlots(), 16);
}

INSTANTIATE_TEST_SUITE_P(, DecorAndBag, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
