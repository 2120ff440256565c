/*
 * Moves visitors in and out of door volumes, or presses the door's button, and checks whether the
 * door is open. The automatic doors are driven through Move, which places a visitor and reads the
 * door after the world has settled. Quest state comes in through the save, and the button door is
 * worked from chosen standing places.
 */
#include "engine/physics/Collider.h"
#include "player/PlayerTest.h"
#include "player/doors/InteractAndAutomaticDoor.h"

namespace varuk {
namespace {

// Ani and Budi carry the flag that opens doors. The goat lacks it and serves as the
// counterexample.
constexpr const char* kVisitors = R"(
    - {name: Ani, from: visitor, EntityEnumFlag: {entityEnum: CanOpenDoor}}
    - {name: Budi, from: visitor, EntityEnumFlag: {entityEnum: CanOpenDoor}}
    - {name: Goat, from: visitor}
)";
// Visitors wait at x = 20, clear of the door, and being kinematic they stay where a test puts
// them.
constexpr const char* kVisitor =
    "- {Template: visitor, at: [20, 1, 0], RigidBody: {kinematic: true}, SphereCollider: {radius: 0.2}}";

class Doors : public PlayerTest {
protected:
    /// Tells whether the door, which stands at z = 10, is open after that.
    bool Move(const char* visitor, float x) {
        Find(visitor).SetPosition({x, 1, 9});
        Settle();
        return Find<DoorScript>("Door").IsOpen();
    }
};

TEST_F(Doors, StayOpenUntilTheLastVisitorHasLeftTheLastVolume) {
    Enter(std::string(kVisitors) + R"(
    - name: Door
      from: doors/clinic
      at: [0, 0, 10]
      DoorScript: {additionalDoorCollider: Porch}
      children: {name: Porch, from: doors/approach, at: [2, 0, 0]}
)",
          kVisitor);
    EXPECT_FALSE(Move("Goat", 0));
    EXPECT_TRUE(Move("Ani", 0));
    EXPECT_FALSE(Find<Collider>("Blocker").IsEnabled());
    // At 1.1 Budi stands in the door's own volume and in the porch, which is centred on x = 2.
    // Ani's leaving must therefore change nothing, and at 2.5 the porch alone still holds the door
    // open.
    EXPECT_TRUE(Move("Budi", 1.1f));
    EXPECT_TRUE(Move("Ani", 20));
    EXPECT_TRUE(Move("Budi", 2.5f)) << "he has left only one of the two volumes";
    EXPECT_LT(Find("Door/Left").LocalPosition().x, -1.5f);

    // A visitor destroyed inside a volume must count as having left, or the door would stay open
    // for good.
    Find("Budi").Destroy();
    RunSeconds(3.5f);
    EXPECT_NEAR(Find("Door/Left").LocalPosition().x, -0.8f, 0.001f);
    EXPECT_TRUE(Find<Collider>("Blocker").IsEnabled());

    EXPECT_TRUE(Move("Ani", 0));
    Find<DoorScript>("Door").CloseAndDisableDoor();
    // A disabled door stays shut, and once enabled it must count its visitors afresh, opening for
    // Ani and closing when she goes.
    EXPECT_FALSE(Move("Ani", 20));
    Find<DoorScript>("Door").EnableDoor();
    EXPECT_TRUE(Move("Ani", 0));
    EXPECT_FALSE(Move("Ani", 20));
}

TEST_F(Doors, OpenOnlyBetweenTheirUnlockQuestAndTheirLockQuest) {
    // The flag tells whether a quest is claimed. The door works while key is claimed and seal is
    // not, and an empty quest list leaves it locked.
    const std::pair<std::vector<Quest_Data>, bool> cases[] = {
        {{{"key", 0, true}, {"seal", 0, true}}, false},
        {{{"key", 0, true}, {"seal", 0, false}}, true},
        {{}, false},
        {{{"key", 0, false}, {"seal", 0, false}}, false},
    };
    for (const auto& test : cases) {
        Enter(std::string(kVisitors) + R"(
    - {name: Door, from: doors/clinic, at: [0, 0, 10], DoorScript: {questIDToUnlockDoor: key, questIDToLockDoor: seal}}
)",
              kVisitor, [&](LiveData& save) { save.questDataList = test.first; });
        EXPECT_EQ(Move("Ani", 0), test.second) << &test - cases;
    }
    // The save of the last case is still loaded, with both quests unclaimed, so claiming key must
    // unlock the door without another launch.
    OfflineDataManager::Instance()->questDataList[0].isClaimed = true;
    EXPECT_TRUE(Move("Budi", 0)) << "claimed during play";
}

TEST_F(Doors, TheButtonOpensAndClosesButNeverOnAnybody) {
    Enter(
        "    - {name: Door, from: doors/home, at: [-0.4, 0, 2.2], InteractAndAutomaticDoor: {popupID: "
        "cat-pet}}");
    auto& door = Find<InteractAndAutomaticDoor>("Door");
    const auto faceOpenLeaf = [&] { StandAt(2.4f, 2.9f, 270); };
    EXPECT_TRUE(SeesText("door-open"));
    Key("e");
    faceOpenLeaf();
    EXPECT_TRUE(SeesText("door-close"));
    Key("e");
    EXPECT_FALSE(door.IsOpen());

    StandAt(0.6f, 2.9f, 270);
    RunSeconds(1);
    // From this spot closing must not be offered, and a direct call to OnInteract, which goes past
    // the prompt, must still leave the door open.
    EXPECT_FALSE(SeesText("door-close"));
    door.OnInteract();
    EXPECT_TRUE(door.IsOpen());

    // Forbidding interaction also shuts the open door, and the key then brings up the popup named
    // in popupID.
    door.SetCanInteract(false);
    Turn(0);
    RunSeconds(1);
    Key("e");
    EXPECT_FALSE(door.IsOpen());
    EXPECT_TRUE(SeesText("cat-pet"));
}

}  // namespace
}  // namespace varuk
