/*
 * Runs VarukUpgradeManager on a few rooms and features and checks loading, buying, upgrading, the
 * sequences that play and what is saved. Begin starts the business with a sum of money and loads
 * empty lists, which leaves just the default room and the shop unlocked; the loading test skips it
 * and loads lists of its own. Results are read from the money, from the objects that are shown and
 * from the manager's events.
 */
#include "business/BusinessTest.h"
#include "business/upgrades/VarukUpgradeManager.h"
#include "core/game/GameInputManager.h"
#include "core/utilities/SequenceSignalScript.h"

namespace varuk {
namespace {

// The older premises, beside the stall's own, with a sequence that the bought press and the shop's third
// tier play.
constexpr const char* kPremises = R"(
    - {from: Managers/GameInputManager}
    - name: Premises
      VarukUpgradeManager:
        unlockableRooms:
          - {roomID: Default, objectsAfterRoomUnlocked: {objectsToActivate: Front}}
          - {roomID: BigRoom, unlockPrice: {buyPrice: 50}, laundryRankRequirement: 9,
             objectsAfterRoomUnlocked: {objectsToActivate: Hall, objectsToDeactivate: Hall Fence}}
          - {roomID: PrintingRoom, unlockPrice: {buyPrice: 30}, requiredRoomsUnlockedToUnlock: [BigRoom]}
        unlockableFeatures:
          - featureID: MiniShop
            isDefaultUnlocked: true
            tiers:
              - {objectsActiveOnTier: {objectsToActivate: Shelf}}
              - {upgradePrice: {buyPrice: 10}, laundryRankRequirement: 9, objectsActiveOnTier: {objectsToActivate: Till}}
              - {upgradePrice: {buyPrice: 10}, upgradeSequence: test/premises-show}
          - {featureID: PrintingBaju, unlockPrice: {buyPrice: 20}, currTier: -1, unlockSequence: test/premises-show,
             objectsAfterFeatureUnlocked: {objectsToActivate: Press}}
    - {name: Front}
    - {name: Hall}
    - {name: Hall Fence}
    - {name: Shelf}
    - {name: Till, active: false}
    - {name: Press}
- Template: test/premises-show
  name: Premises Show
)";

class LegacyUpgrades : public BusinessTest {
protected:
    void Begin(float money) {
        BusinessTest::Begin(Going(money), kPremises);
        // Loading has to come before the tests look at objects, because it also switches off those
        // of locked rooms and features: Hall and Press carry no `active: false` in the scene.
        Premises().Load({});
        Premises().LoadFeatures({});
    }
    static VarukUpgradeManager& Premises() { return *VarukUpgradeManager::Existing(); }
    // The playing sequence is an object in the world named as in its template, so finding it means
    // that the show is running.
    bool IsShowing() { return world->FindObject("Premises Show") != nullptr; }
};

TEST_F(LegacyUpgrades, LoadingUnlocksTheFirstRoomAndTheListedOnesAndSwitchesTheirObjectsBothWays) {
    BusinessTest::Begin(Going(0), kPremises);
    // PrintingRoom is accepted although the BigRoom it requires is locked, so loading does not ask
    // for requirements. The name that matches no room is dropped, and Default is added without
    // being listed.
    Premises().Load({"PrintingRoom", "Nowhere"});
    Premises().Load({"BigRoom"});
    EXPECT_EQ(Premises().Save(), (std::vector<std::string>{"Default", "PrintingRoom"})) << "it loads once";
    EXPECT_TRUE(IsShown("Front"));
    EXPECT_FALSE(IsShown("Hall")) << "a locked room's objects are switched off";
    EXPECT_TRUE(IsShown("Hall Fence"));

    // Each pair is a feature's number and its tier, in any order. MiniShop is 0 and has three
    // tiers, so 7 becomes 2; PrintingBaju is 1 and has none, so 5 becomes -1, yet being listed
    // unlocks it and shows its Press.
    Premises().LoadFeatures({{1, 5}, {0, 7}});
    EXPECT_EQ(Premises().GetFeature(LaundryFeatureIDEnum::MiniShop)->currTier, 2)
        << "clamped to the last tier";
    EXPECT_EQ(Premises().GetFeature(LaundryFeatureIDEnum::PrintingBaju)->currTier, -1);
    EXPECT_TRUE(IsShown("Shelf") && IsShown("Till") && IsShown("Press"));
    EXPECT_EQ(Premises().SaveFeatures(), (std::vector<LaundryFeatureSaveData>{{0, 2}, {1, -1}}));
    EXPECT_FALSE(Premises().IsAllFeaturesUnlocked() && Premises().IsAllRoomsUnlocked());
}

TEST_F(LegacyUpgrades, RoomsAskNoRankButTheirRoomsAndThePrintingRoomBuysItsPressToo) {
    // Covers the whole test: 50 for BigRoom, 30 for PrintingRoom and 20 for its press leave 15.
    Begin(115);
    EXPECT_TRUE(IsShown("Shelf"));
    EXPECT_FALSE(IsShown("Till") || IsShown("Press") || IsShown("Hall"));
    EXPECT_FALSE(Premises().IsRoomReadyToUnlock(LaundryRoomIDEnum::PrintingRoom));
    EXPECT_FALSE(Premises().IsRoomReadyToUnlock(LaundryRoomIDEnum::CarpetCleaning))
        << "not on these premises";
    EXPECT_FALSE(Premises().UnlockRoom(LaundryRoomIDEnum::CarpetCleaning));
    std::vector<LaundryRoomIDEnum> unlocked;
    Premises().OnRoomUnlocked.Add(&roles, [&](LaundryRoomIDEnum room) { unlocked.push_back(room); });

    ASSERT_TRUE(Premises().UnlockRoom(LaundryRoomIDEnum::BigRoom)) << "its rank requirement is not asked";
    EXPECT_EQ(Kp(), 65);
    EXPECT_TRUE(IsShown("Hall"));
    EXPECT_FALSE(IsShown("Hall Fence"));
    EXPECT_TRUE(Premises().IsRoomReadyToUnlock(LaundryRoomIDEnum::PrintingRoom));
    RunSeconds(3);

    // One call makes two purchases, 65 - 30 - 20 = 15. The press needs no UnlockFeature call of
    // its own.
    ASSERT_TRUE(Premises().UnlockRoom(LaundryRoomIDEnum::PrintingRoom));
    EXPECT_EQ(Kp(), 15) << "the room, then its press";
    EXPECT_TRUE(Premises().IsFeatureUnlocked(LaundryFeatureIDEnum::PrintingBaju));
    EXPECT_TRUE(IsShown("Press"));
    EXPECT_EQ(unlocked, (std::vector{LaundryRoomIDEnum::BigRoom, LaundryRoomIDEnum::PrintingRoom}));
    EXPECT_TRUE(Premises().IsAllRoomsUnlocked());
    // A room already owned is refused, and the money stays as it was.
    EXPECT_FALSE(Premises().UnlockRoom(LaundryRoomIDEnum::BigRoom));
    EXPECT_EQ(Kp(), 15);
}

TEST_F(LegacyUpgrades, UnlocksAndUpgradesPayPlayTheirSequenceAndStopAtTheLastTier) {
    // Spent as 10 for a tier, 20 for the press and 10 for the last tier, which leaves 20.
    Begin(60);
    std::vector<LaundryFeatureIDEnum> upgraded;
    Premises().OnFeatureUpgraded.Add(&roles, [&](LaundryFeatureIDEnum id) { upgraded.push_back(id); });

    ASSERT_TRUE(Premises().UpgradeFeature(LaundryFeatureIDEnum::MiniShop))
        << "its rank requirement is not asked";
    EXPECT_EQ(Kp(), 50);
    EXPECT_TRUE(IsShown("Shelf") && IsShown("Till"));
    RunSeconds(3);
    EXPECT_FALSE(IsShowing()) << "a tier without a sequence, on a feature without one, plays nothing";

    ASSERT_TRUE(Premises().UnlockFeature(LaundryFeatureIDEnum::PrintingBaju));
    EXPECT_EQ(Kp(), 30);
    EXPECT_TRUE(IsShown("Press"));
    EXPECT_FALSE(Premises().UpgradeFeature(LaundryFeatureIDEnum::PrintingBaju)) << "it has no tier";
    RunSeconds(1);
    // The cutscene flag follows the sequence: set while the show is in the world, cleared once it
    // is gone.
    ASSERT_TRUE(IsShowing());
    EXPECT_TRUE(GameInputManager::Existing()->IsInSequenceCutscene());
    // One of two ways to end a sequence. This one raises the signal; further down
    // UnlockSequenceFinished is called directly. Either way the show is gone within two seconds.
    The<SequenceSignals>().onUpgradeDone.Raise();
    RunSeconds(2);
    EXPECT_FALSE(IsShowing());
    EXPECT_FALSE(GameInputManager::Existing()->IsInSequenceCutscene());

    // Takes the shop from tier 1 to 2, its last, so the next call is refused without charge.
    ASSERT_TRUE(Premises().UpgradeFeature(LaundryFeatureIDEnum::MiniShop));
    EXPECT_FALSE(Premises().UpgradeFeature(LaundryFeatureIDEnum::MiniShop)) << "at the last tier";
    EXPECT_EQ(Kp(), 20);
    // The event comes once for each upgrade that succeeded. Unlocking the press and the refused
    // upgrades add nothing.
    EXPECT_EQ(upgraded, (std::vector{LaundryFeatureIDEnum::MiniShop, LaundryFeatureIDEnum::MiniShop}));
    RunSeconds(1);
    EXPECT_TRUE(IsShowing()) << "the tier's own sequence";
    Premises().UnlockSequenceFinished();
    RunSeconds(2);
    EXPECT_FALSE(IsShowing());

    // The argument is the tier counted from 0, so 2 replays the sequence of the third tier.
    Premises().UpgradeMinishopSequence(2);
    RunSeconds(1);
    EXPECT_TRUE(IsShowing());
    EXPECT_EQ(Kp(), 20) << "replaying a tier costs nothing";
    Save().SaveAllData();
    EXPECT_EQ(Stored()->money, 20);
}

}  // namespace
}  // namespace varuk
