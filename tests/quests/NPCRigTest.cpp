/*
 * Checks how a character turns head and chest to the player, and how he walks or is put to a
 * place. The detection volume's enter and exit events are bound to his rig system, so moving the
 * player is enough to start or end a look. The look is read from the weights of two aim
 * constraints, which blend over time, and the journey from position, state, arrival callback and
 * the two interaction children.
 */
#include "engine/animation/AimConstraint.h"
#include "engine/render/Camera.h"
#include "player/PlayerTest.h"
#include "quests/npc/NPCControllerScript.h"
#include "quests/npc/NPCRigSystem.h"

namespace varuk {
namespace {

/// Budi stands 4 m ahead of the player, who is outside his detection area.
class NPCRigTest : public PlayerTest {
protected:
    // The detection box is 3 m wide around Budi at z 4, so it reaches from z 2.5 to 5.5: a player
    // at z 3.2 is inside and one at z -3 is outside.
    NPCRigTest() {
        Enter(R"(
    - {name: Surface, NavSurface: {size: [30, 6, 30]}}
    - name: Budi
      from: people/budi
      at: [0, 0, 4]
      turn: 180
      NPCRigSystem: {headConstraint: Head, bodyConstraint: Chest, onlyHead: true, onlyBody: true}
      NavAgent: {}
      NPCControllerScript: {tweenToIdlePosDur: 0.4, targetMinDist: 0.3, questUtility: .}
      NPCQuestUtility: {interactionTrigger: Talk, giveItemInteraction: Give, npcLookRigScript: .}
      children:
        - {name: Talk}
        - {name: Give, active: false, OnTriggerGiveItem: {}}
        - name: Near
          BoxCollider: {size: [3, 2, 3], center: [0, 1, 0], trigger: true}
          NPCDetectionPlayerArea:
            onEnterArea: {on: Budi, call: NPCRigSystem.PlayerTriggerEnter}
            onExitArea: {on: Budi, call: NPCRigSystem.PlayerTriggerExit}
    - {name: Bench, at: [0.1, 0, 4.15], turn: 90}
    - {name: Far Corner, at: [6, 0, 9], turn: -90}
)");
        rig = &Find<NPCRigSystem>("Budi");
        head = &Find<AimConstraint>("Budi/Head");
        body = &Find<AimConstraint>("Budi/Chest");
    }

    NPCRigSystem* rig = nullptr;
    AimConstraint* head = nullptr;
    AimConstraint* body = nullptr;
};

TEST_F(NPCRigTest, TheLookFollowsThePlayerInAndOutUnlessDetectionIsOff) {
    StandAt(0, 3.2f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(head->Weight(), 1);
    EXPECT_FLOAT_EQ(body->Weight(), 1);
    EXPECT_EQ(head->Sources().front().target.Get(), &Hub().playerCamera->GetObject());

    // The argument means disabled, so true turns detection off. The exit that follows is then
    // ignored and the weights stay at 1.
    rig->SetPlayerDetection(true);
    StandAt(0, -3);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(head->Weight(), 1) << "a look from before detection went off stays";

    rig->SetPlayerDetection(false);
    // The player is already outside, so he has to step in and out again to cause an exit that
    // counts.
    StandAt(0, 3.2f);
    StandAt(0, -3);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(head->Weight(), 0);
    EXPECT_FLOAT_EQ(body->Weight(), 0);
}

TEST_F(NPCRigTest, ABlendOutGoesDownFromWhereTheBlendInWas) {
    // Here false blends in and true blends out. The 0.2 seconds stop the blend partway.
    rig->RiggingHeadAnimation(false);
    RunSeconds(0.2f);
    const float reached = head->Weight();
    EXPECT_GT(reached, 0.1f);
    EXPECT_LT(reached, 0.9f);
    rig->RiggingHeadAnimation(true);
    RunFrames(2);
    // Below the reached weight but above 0 rules out both a blend that starts again from 1 and one
    // that drops at once.
    EXPECT_LT(head->Weight(), reached);
    EXPECT_GT(head->Weight(), 0);
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(head->Weight(), 0);

    rig->useCustomWeight = true;
    rig->headWeight = 0.6f;
    rig->RiggingBodyHeadAnimation(false);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(head->Weight(), 0.6f);
    EXPECT_FLOAT_EQ(body->Weight(), 1) << "the body's own custom weight";
}

TEST_F(NPCRigTest, ACharacterWalksToItsPlaceAndGlidesOntoIt) {
    NPCControllerScript& budi = Find<NPCControllerScript>("Budi");
    bool arrived = false;
    // The bench is about 0.18 m away (0.1 aside, 0.15 ahead), less than targetMinDist of 0.3. The
    // state is Walk right after the call, turns Idle within two frames, and the 0.4 second tween
    // then puts him exactly on the spot.
    budi.MoveToTarget(&Find("Bench"), false, false, false, false, [&] { arrived = true; });
    EXPECT_EQ(budi.State(), NPCQuestControllerState::Walk);
    RunFrames(2);
    EXPECT_EQ(budi.State(), NPCQuestControllerState::Idle) << "it is already within reach";
    RunSeconds(0.5f);
    EXPECT_TRUE(arrived);
    EXPECT_THAT(Find("Budi").Position(), IsNear(Vec3(0.1f, 0, 4.15f), 0.001f));
    // The bench is turned by 90 degrees, which faces +X, so he takes over its direction as well as
    // its place.
    EXPECT_GT(glm::dot(Find("Budi").Forward(), Vec3(1, 0, 0)), 0.999f);

    EXPECT_FALSE(Find("Budi/Talk").IsActiveSelf()) << "sent off with nothing to give back";

    arrived = false;
    // The first and last flags differ from the walk before, and together they account for the talk
    // coming back and the look being disabled.
    budi.MoveToTarget(&Find("Far Corner"), true, false, false, true, [&] { arrived = true; });
    RunSeconds(1);
    EXPECT_EQ(budi.State(), NPCQuestControllerState::Walk);
    EXPECT_GT(glm::distance(Find("Budi").Position(), Vec3(0.1f, 0, 4.15f)), 0.5f);
    // The way is about 7.6 m, so the nine seconds in all need an average of roughly 0.85 m/s.
    RunSeconds(8);
    EXPECT_TRUE(arrived);
    EXPECT_THAT(Find("Budi").Position(), IsNear(Vec3(6, 0, 9), 0.001f));
    EXPECT_TRUE(Find("Budi/Talk").IsActiveSelf());
    EXPECT_TRUE(rig->IsPlayerDetectionDisabled()) << "the flag switches the look off";

    // No frame runs before the checks, so place, children and detection must all have changed
    // within the call.
    budi.TeleportNPC(&Find("Bench"), false, true, false, false);
    EXPECT_TRUE(Find("Budi/Give").IsActiveSelf());
    EXPECT_FALSE(Find("Budi/Talk").IsActiveSelf()) << "a hand-over takes the talk's place";
    EXPECT_FALSE(rig->IsPlayerDetectionDisabled());
    EXPECT_THAT(Find("Budi").Position(), IsNear(Vec3(0.1f, 0, 4.15f), 0.001f));
}

}  // namespace
}  // namespace varuk
