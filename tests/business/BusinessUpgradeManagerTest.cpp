/*
 * Checks how rooms and features are loaded, bought and upgraded, and how scene objects follow
 * them. Prices and requirements come from the ladder in BusinessTest, so each balance can be
 * worked out by hand. Purchases go through the manager and are then read back from the scene, the
 * money and the stored game.
 */
#include "business/BusinessTest.h"
#include "core/save/SaveRecords.h"

namespace varuk {
namespace {

using BusinessUpgrades = BusinessTest;

TEST_F(BusinessUpgrades, LoadingKeepsTheFirstRoomAndTheDefaultsAndClampsTiers) {
    PlayerData_Storage stored = Going(0);
    // Area3 is accepted without the Area2 it normally requires, because loading takes what was
    // bought and doesn't ask for the conditions again. The unknown name is dropped.
    stored.laundryUpgradeUnlockedList = {"Area3", "Nowhere"};
    // In these pairs 1 is Takeaway and 0 is Sambel. Takeaway has no tiers, so 7 becomes -1; Sambel
    // has three, so 9 becomes the last index 2.
    stored.laundryFeatureUnlockedList = {{1, 7}, {0, 9}};
    Begin(stored);
    EXPECT_TRUE(Upgrades().IsRoomUnlocked(BusinessRoomIDEnum::Default));
    EXPECT_TRUE(Upgrades().IsRoomUnlocked(BusinessRoomIDEnum::Area3));
    EXPECT_FALSE(Upgrades().IsRoomUnlocked(BusinessRoomIDEnum::Area2));
    EXPECT_EQ(Upgrades().GetFeature(BusinessFeatureIDEnum::CoolerBox)->currTier, 0);
    EXPECT_EQ(Upgrades().GetFeature(BusinessFeatureIDEnum::Sambel)->currTier, 2);
    EXPECT_EQ(Upgrades().GetFeature(BusinessFeatureIDEnum::Takeaway)->currTier, -1);
    // Tier 2 lists no objects of its own, yet both are shown: a tier keeps the objects of the
    // tiers below it.
    EXPECT_TRUE(IsShown("Mortar") && IsShown("Pestle"));

    Upgrades().Load({"Area2"});
    EXPECT_FALSE(Upgrades().IsRoomUnlocked(BusinessRoomIDEnum::Area2)) << "a room list loads once";
    Save().SaveAllData();
    // The default room is written although the save lacked it, and the names follow the order of
    // the ladder.
    EXPECT_EQ(Stored()->laundryUpgradeUnlockedList, (std::vector<std::string>{"Default", "Area3"}));
    ASSERT_EQ(Stored()->laundryFeatureUnlockedList.size(), 3u);
    EXPECT_EQ(Stored()->laundryFeatureUnlockedList[1].featureIdEnum, 0);
    EXPECT_EQ(Stored()->laundryFeatureUnlockedList[1].currTier, 2);
}

TEST_F(BusinessUpgrades, AnUnlockPaysFirstAndSurvivesTheNextLoad) {
    Begin(Going(120));
    // Area2 is not ready because it asks for rank 2, and Area3 because it asks for Area2.
    EXPECT_FALSE(Upgrades().IsRoomReadyToUnlock(BusinessRoomIDEnum::Area2));
    EXPECT_FALSE(Upgrades().IsRoomReadyToUnlock(BusinessRoomIDEnum::Area3));
    // Area4 is not among the ladder's rooms, so there is nothing to unlock.
    EXPECT_FALSE(Upgrades().UnlockRoom(BusinessRoomIDEnum::Area4));

    ASSERT_TRUE(Upgrades().UnlockRoom(BusinessRoomIDEnum::Area2));
    // 120 - 100 = 20. That makes Area3 ready, but the 20 left don't cover its price of 100, so it
    // stays locked and nothing is taken.
    EXPECT_EQ(Kp(), 20);
    EXPECT_TRUE(Upgrades().IsRoomReadyToUnlock(BusinessRoomIDEnum::Area3));
    EXPECT_FALSE(Upgrades().UnlockRoom(BusinessRoomIDEnum::Area3));
    EXPECT_EQ(Kp(), 20);
    EXPECT_FALSE(Upgrades().IsRoomUnlocked(BusinessRoomIDEnum::Area3));

    ASSERT_TRUE(Upgrades().UnlockFeature(BusinessFeatureIDEnum::Sambel));
    EXPECT_EQ(Kp(), 0);
    EXPECT_TRUE(IsShown("Mortar"));
    EXPECT_FALSE(IsShown("Pestle"));
    // The test makes no save call of its own, so the reload below passes only if the purchases
    // reach the store by themselves within these four seconds.
    RunSeconds(4);

    Begin(*Stored());
    EXPECT_TRUE(Upgrades().IsRoomUnlocked(BusinessRoomIDEnum::Area2));
    EXPECT_TRUE(Upgrades().IsFeatureUnlocked(BusinessFeatureIDEnum::Sambel));
    EXPECT_EQ(Kp(), 0);
}

TEST_F(BusinessUpgrades, AnUpgradeIsRefusedWithoutChargeAtTheTopOnNoTierOrBelowTheRank) {
    PlayerData_Storage stored = Going(100);
    // Sambel at tier 0, Takeaway without a tier, and the cooler box at 1, the last of its two
    // tiers.
    stored.laundryFeatureUnlockedList = {{0, 0}, {1, -1}, {2, 1}};
    Begin(stored);
    EXPECT_FALSE(Upgrades().UpgradeFeature(BusinessFeatureIDEnum::CoolerBox)) << "at the last tier";
    EXPECT_FALSE(Upgrades().UpgradeFeature(BusinessFeatureIDEnum::Takeaway)) << "without a tier";
    EXPECT_FALSE(Upgrades().UpgradeFeature(BusinessFeatureIDEnum::Sambel)) << "below the rank";
    EXPECT_EQ(Kp(), 100);

    // Index 1 is rank 2, which Sambel's next tier asks for. The upgrade then costs 30, so 70 are
    // left and Pestle joins Mortar.
    Rank().currTierIdx = 1;
    ASSERT_TRUE(Upgrades().UpgradeFeature(BusinessFeatureIDEnum::Sambel));
    EXPECT_EQ(Kp(), 70);
    EXPECT_TRUE(IsShown("Mortar") && IsShown("Pestle"));
    EXPECT_EQ(Upgrades().GetFeature(BusinessFeatureIDEnum::Sambel)->currTier, 1);
}

TEST_F(BusinessUpgrades, ActivatorsFollowRoomsAndTiersAlsoForAFeatureBoughtLater) {
    const std::string activators = R"(
    - {name: Terrace, BusinessUpgradeObjectActivator: {checkRoom: true, roomId: Area2, objects: {objectsToActivate: Tables}},
       children: {name: Tables}}
    - {name: Grinder, BusinessUpgradeObjectActivator: {checkFeature: true, featureId: Sambel, featureRankToActivate: 1,
       objects: {objectsToActivate: Big Mortar}}, children: {name: Big Mortar}}
    - {name: Queue, BusinessUpgradeObjectActivator: {checkFeature: true, featureId: Takeaway, additionalFeatureToCheck: [Sambel],
       objects: {objectsToActivate: Rope}}, children: {name: Rope}}
)";
    Begin(Going(500), activators);
    // The rank is raised directly because the second tier of Sambel asks for rank 2. The 500 cover
    // the room for 100, the feature for 20 and its upgrade for 30.
    Rank().currTierIdx = 1;
    EXPECT_FALSE(IsShown("Tables") || IsShown("Big Mortar") || IsShown("Rope"));

    Upgrades().UnlockRoom(BusinessRoomIDEnum::Area2);
    EXPECT_TRUE(IsShown("Tables"));
    Upgrades().UnlockFeature(BusinessFeatureIDEnum::Sambel);
    // Takeaway was never bought: the additional feature alone is enough to show the rope.
    EXPECT_TRUE(IsShown("Rope"));
    // Big Mortar asks for tier 1, and a feature just bought stands at tier 0.
    EXPECT_FALSE(IsShown("Big Mortar"));
    Upgrades().UpgradeFeature(BusinessFeatureIDEnum::Sambel);
    EXPECT_TRUE(IsShown("Big Mortar")) << "it hears of upgrades once its feature is bought";
    RunSeconds(4);

    // Another scene has no manager, and reads the save.
    Save().SaveAllData();
    // The game isn't stored anew here, so the activators find what SaveAllData wrote just above.
    Launch("", "    - {name: Elsewhere}\n" + activators);
    Enter("Game");
    EXPECT_TRUE(IsShown("Tables") && IsShown("Big Mortar") && IsShown("Rope"));
}

}  // namespace
}  // namespace varuk
