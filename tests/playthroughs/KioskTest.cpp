/*
 * Checks trade at the kiosk and what the recycling bin destroys. A table of prices tests the sell
 * value by itself; the playthroughs then buy over the counter, sell on the scale and open the
 * crate shop, following the money and the bag. The bin is tested without a playthrough, in a small
 * scene of its own that is stepped frame by frame.
 */
#include "business/world/WorldTriggers.h"
#include "core/game/GameManager.h"
#include "core/save/LiveData.h"
#include "support/Playthrough.h"
#include "support/WorldTest.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

// The second argument of SellValueOf matters only where there is no sell price. A thing bought for
// 200 with no sell price pays 200 / 10 = 20 by default, and 0 when the argument is false.
TEST(SellValueTest, ASalePaysTheSellPriceUnlessThatIsNoneOrMoreThanThePrice) {
    const struct {
        float buy;
        float sell;
        MoneyType sellIn;
        float paid;
        float paidInAZone;
    } cases[] = {
        {200, 0, MoneyType::Kp, 20, 0},        // no sell price: a tenth, but nothing in a zone
        {50, 80, MoneyType::Kp, 5, 5},         // dearer than bought: a tenth
        {50, 80, MoneyType::Crystal, 80, 80},  // another currency is not compared
        {40, 20, MoneyType::Kp, 20, 20},
    };
    for (const auto& [buy, sell, sellIn, paid, paidInAZone] : cases) {
        const ItemPrice price{.buyPriceProtected = buy, .moneyTypeSell = sellIn, .sellPriceProtected = sell};
        EXPECT_FLOAT_EQ(SellValueOf(price), paid) << buy << " " << sell;
        EXPECT_FLOAT_EQ(SellValueOf(price, false), paidInAZone) << buy << " " << sell;
    }
}

class Kiosk : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    Kiosk() { options.touch = GetParam(); }

    static float Money() { return GameManager::Instance()->GetCurrency(MoneyType::Kp); }
    static int InBag(std::string_view item) {
        return InventoryManager::Instance()->ListGlobalBagItem.GetItemStock(
            DataManager::GetBuildItemData(item));
    }
    // The place to stand is separate from the thing looked at, because the counter, the scale and
    // the crates are reached from different spots.
    void Use(std::string_view thing, std::string_view label, std::string_view place = "Kiosk Front") {
        Do(fmt::format("walk {}", place));
        Do(fmt::format("face {}", thing));
        Do("wait 0.4");
        ASSERT_TRUE(Sees(label)) << label;
        Do(GetParam() ? fmt::format("tap {}", label) : "key e");
        Do("wait 0.5");
    }
};

TEST_P(Kiosk, BuysOverTheCounterWithExactlyEnoughAndSellsOnTheScale) {
    StartInTown([](LiveData& save) {
        save.money = 50;
        // Slots in the save count from 0, so this tray lies in the hand slot that the player
        // selects as 2.
        save.handItemsList = {{"burnt-fish", 1, "3|TRUE"}};
    });
    Use("Kiosk Trade/Teapot", "Enamel Teapot");
    EXPECT_EQ(InBag("enamel-teapot"), 1);
    EXPECT_FLOAT_EQ(Money(), 0) << "it costs exactly 50";
    Use("Kiosk Trade/Teapot", "Enamel Teapot");
    // The second try must change neither the bag nor the money; the refusal is then told on
    // screen, which may take a moment.
    EXPECT_EQ(InBag("enamel-teapot"), 1) << "with nothing left, nothing is bought";
    WaitUntil([&] { return Sees("Not enough money"); }, 8);

    Do(GetParam() ? "tap Hand Slots/Slot 2" : "key 2");
    Use("Kiosk Trade/Scale", "Sell what you hold", "Kiosk Scale");
    EXPECT_FLOAT_EQ(Money(), 1) << "a burnt tray fetches its own price";
    EXPECT_FALSE(InventoryManager::Instance()->ListHandItem.GetItemRuntime(1)->ItemData);
    // Nothing is saved by hand here, so the money and the teapot can only come from the save made
    // by the sale.
    Restart();
    ReachTown();
    EXPECT_FLOAT_EQ(Money(), 1) << "a sale is saved at once";
    EXPECT_EQ(InBag("enamel-teapot"), 1);
}

TEST_P(Kiosk, ItsCornerOpensTheCrateShopOnItsCrates) {
    StartInTown([](LiveData& save) { save.money = 1500; });
    const auto shopIsOpen = [] { return GameUIScreensManager::Instance()->IsOpen("lootbox-shop"); };
    Use("Kiosk Trade/Lucky Crates", "Lucky Crates", "Kiosk Trade/Lucky Crates");
    ASSERT_TRUE(shopIsOpen());
    EXPECT_TRUE(Sees("Stall") && Sees("Kitchen") && Sees("Open 1"));
    Do(GetParam() ? "tap Lootbox Shop/Window/Close" : "key escape");
    Do("wait 0.6");
    EXPECT_FALSE(shopIsOpen());
    EXPECT_FLOAT_EQ(Money(), 1500) << "looking costs nothing";
    // The prompt has to return once the shop is closed, or the crates could not be used again.
    WaitUntil([&] { return Sees("Lucky Crates"); }, 4);
}

INSTANTIATE_TEST_SUITE_P(, Kiosk, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk

namespace varuk {
namespace {

class RecyclingTest : public WorldTest {
protected:
    RecyclingTest() {
        StartWithRealContent(R"(
- Scene: Yard
  objects:
    - {name: Bin, from: stall/recycling}
)");
        // Loading goes on over several frames, so frames are run until the scene is there; a test
        // body would otherwise start in an empty yard.
        const auto loading = The<Scenes>().Load("Yard");
        while (!loading->isDone) RunFrames();
    }
};

TEST_F(RecyclingTest, WhatFallsIntoTheBinIsGoneButWhatMayNotBeDestroyedStays) {
    // The handle turns false when its object is destroyed, which a plain reference could not tell.
    const Handle<Object> tin =
        &DataManager::GetBuildItemData("cracker-tin")->Spawn({}, {.position = Vec3(0, 0.75f, 0)});
    Object& kept =
        DataManager::GetBuildItemData("enamel-teapot")->Spawn({}, {.position = Vec3(0.1f, 0.75f, 0)});
    // Has to be set before any frame runs, since both things already lie in the bin's reach.
    kept.Get<PickablesScript>()->isNotDestroyable = true;
    RunSeconds(0.2f);
    EXPECT_FALSE(tin) << "thrown into the bin, it stays";
    EXPECT_TRUE(kept.IsActive());
}

}  // namespace
}  // namespace varuk
