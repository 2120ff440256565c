#include "combat/health/PlayerHealthSystem.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/scene/Scenes.h"
#include "player/hub/PlayerScript.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "support/StallPlaythrough.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"

namespace varuk {
namespace {

Object& Named(std::string_view path) {
    return *World::Current().FindObject(path);
}

float Money() {
    return GameManager::Instance()->GetCurrency(MoneyType::Kp);
}

/// What the hands and the bag hold, slot by slot, with each item's state.
std::vector<std::string> Belongings() {
    std::vector<std::string> held;
    for (ItemSlots* slots :
         {&InventoryManager::Existing()->ListHandItem, &InventoryManager::Existing()->ListGlobalBagItem}) {
        for (int slot = 0; slot < slots->Count(); ++slot) {
            const ItemDataRuntime& item = *slots->GetItemRuntime(slot);
            held.push_back(
                item.ItemData ? fmt::format("{}:{}", item.ItemData->ItemID(), item.CurrentProperties()) : "");
        }
    }
    return held;
}

/// The minibus between the town and the old town, played by touch when the parameter is true.
class OldTown : public StallPlaythrough {
protected:
    static void Pack(LiveData& save) {
        save.money = 480;
        save.handItemsList = {{"fish-pack", 0, ""}, {"rice-sack", 2, ""}};
        save.globalBagItemsList = {{"vegetable-crate", 1, ""}};
    }
    void RideToTheOldTown() {
        Do("walk 15.4 0 -4.7");
        Do("face 17 1 -2.5");
        Use("Ride to the old town");
        WaitForScene("Old Town");
        EXPECT_THAT(Named("Player").Position(),
                    IsNear(Named("Minibus Arrival").Position() + kUp * 0.9f, 0.1f));
    }
    void RideBack() {
        Do("walk 5 0 -22.8");
        Do("face 5 1 -25");
        Use("Ride back to the stall");
        WaitForScene("Town");
        EXPECT_THAT(Named("Player").Position(),
                    IsNear(Named("Minibus Arrival").Position() + kUp * 0.9f, 0.1f));
    }
};

TEST_P(OldTown, TheMinibusGoesThereAndBackWithTheMoneyAndTheBag) {
    StartInTown(Pack);
    const std::vector<std::string> packed = Belongings();
    ASSERT_EQ(std::ranges::count(packed, ""), std::ssize(packed) - 3);
    RideToTheOldTown();
    EXPECT_EQ(Money(), 480);
    EXPECT_EQ(Belongings(), packed);
    Do("walk 0 0 -5");
    EXPECT_FALSE(Sees("Ride"));
    RideBack();
    EXPECT_EQ(Money(), 480);
    EXPECT_EQ(Belongings(), packed);

    // Both rides saved on the way.
    Restart();
    ReachTown();
    EXPECT_EQ(Money(), 480);
    EXPECT_EQ(Belongings(), packed);
}

TEST_P(OldTown, ADefeatThereCostsOnlyTheFineAndWakesAtTheClinic) {
    StartInTown(Pack);
    const std::vector<std::string> packed = Belongings();
    RideToTheOldTown();
    Do("walk 0 0 0");
    PlayerScript::Instance()->playerHealth->ReduceHealth(1000);
    Do("wait 1.5");
    Tap("To the clinic!");
    WaitForScene("Town");
    Do("wait 1");
    EXPECT_THAT(Named("Player").Position(), IsNear(Named("Clinic Spawn").Position() + kUp * 0.9f, 0.1f));
    EXPECT_EQ(Money(), 432);
    EXPECT_EQ(Belongings(), packed);

    // The way back to the old town still works, and the clinic is not where the minibus leaves the player.
    RideToTheOldTown();
    RideBack();
    Restart();
    ReachTown();
    EXPECT_EQ(Money(), 432);
    EXPECT_EQ(Belongings(), packed);
}

TEST_P(OldTown, ARideMidShiftLeavesOnlyTheCookingBehind) {
    StartInTown([](LiveData& save) {
        Pack(save);
        save.cookingSystemData = {.currentNasi = 10, .currentTombi = 3, .currentLalap = 10};
    });
    OpenStall();
    MakePlate({.nasi = true});
    MakePlate({.lalap = true, .nasi = true});
    // The plates in the hands go along; the stall shuts behind the player.
    const std::vector<std::string> packed = Belongings();
    RideToTheOldTown();
    EXPECT_EQ(Money(), 480);
    EXPECT_EQ(Belongings(), packed);
    RideBack();
    EXPECT_FALSE(RestoVarukTombiManager::Existing()->IsRestoOpen());
    EXPECT_EQ(Money(), 480);
    EXPECT_EQ(Belongings(), packed);
    Restart();
    ReachTown();
    EXPECT_EQ(Money(), 480);
    EXPECT_EQ(Belongings(), packed);
}

INSTANTIATE_TEST_SUITE_P(, OldTown, testing::Bool(),
                         [](const auto& run) { return run.param ? "ByTouch" : "ByKeys"; });

}  // namespace
}  // namespace varuk
