/*
 * Drives the player's body with real key events over small staged floors, walls and platforms, and
 * measures how it moves. Each test stages its obstacles, which also lets the body settle, then
 * holds or presses keys while Watch samples a value in each frame and keeps its least and most.
 * Those two extremes let a test claim something about a whole stretch of time, such as never
 * leaving the ground. Keys stay down until they are let go, so the order of the calls matters.
 */
#include "engine/audio/Audio.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "player/RigTest.h"

namespace varuk {
namespace {

using Movement = RigTest;

TEST_F(Movement, KeepsItsPaceAlongAWallOverSeamsAndPastAPost) {
    // The three boxes of the wall meet at z 3 and z 9, and the slab's top is level with the floor
    // at y 0. All of these are seams that a sliding body could catch on.
    Stage(R"(
  - {name: Wall, at: [0.8, 1, 0], BoxCollider: [{size: [1, 2, 6]}, {size: [1, 2, 6], center: [0, 0, 6]}, {size: [1, 2, 20], center: [0, 0, 19]}]}
  - {name: Slab, at: [0, -0.1, 4], BoxCollider: {size: [4, 0.2, 2]}}
  - {name: Post, at: [-10.2, 1, 3], BoxCollider: {size: [0.16, 2, 0.16]}})");
    Hold("w");
    Hold("d");
    RunSeconds(0.5f);
    // Walking pace is 4, and w with d splits it evenly: 4 / sqrt(2) = 2.83 along the wall, while
    // the wall takes the sideways part.
    const Range pace = Watch(4, [&] { return movement->velocity.z; });
    EXPECT_NEAR(pace.least, 2.83f, 0.1f);
    EXPECT_NEAR(pace.most, 2.83f, 0.1f);
    EXPECT_NEAR(player->Position().y, kStanding, 0.01f);

    LetGo("d");
    // At x -10 the body brushes the post, whose near face is at x -10.12. Two seconds at pace 4
    // make about 8 metres, so being held up at the post would show.
    player->Teleport({-10, kStanding, 0});
    RunSeconds(2);
    EXPECT_GT(player->Position().z, 7);
}

TEST_F(Movement, TakesKerbsAndRampsButNoStoolsOrCliffs) {
    // The boxes are centred on the ground, so half their height sticks out: a kerb of 0.12 is
    // climbed and one of 0.4 is not. The ramps rise from z 2 at 30 and 55 degrees.
    const std::pair<const char*, bool> cases[] = {
        {"at: [0, 0, 7], BoxCollider: {size: [4, 0.24, 10]}", true},
        {"at: [0, 0, 7], BoxCollider: {size: [4, 0.8, 10]}", false},
        {"at: [0, 0, 2], turn: [-30, 0, 0], BoxCollider: {size: [4, 1, 30], center: [0, -0.5, 0]}", true},
        {"at: [0, 0, 2], turn: [-55, 0, 0], BoxCollider: {size: [4, 1, 30], center: [0, -0.5, 0]}", false},
    };
    for (const auto& [obstacle, isPassed] : cases) {
        SCOPED_TRACE(obstacle);
        Stage(fmt::format("  - {{{}}}", obstacle));
        Press("w", 2);
        EXPECT_EQ(player->Position().z > 4, isPassed) << player->Position().z;

        RunSeconds(0.7f);
        const Vec3 rest = player->Position();
        // After the keys are up the body must stay put, on the 30 degree ramp too, instead of
        // creeping down.
        EXPECT_LT(Watch(1, [&] { return glm::distance(player->Position(), rest); }).most, 0.005f);
        if (!isPassed) {
            EXPECT_NEAR(rest.y, kStanding, 0.05f);
        }
        Hold("s");
        // The least of a flag over all frames is 1 only if it held in each of them, so walking
        // back down must not lift the body off the ground for a single frame.
        EXPECT_EQ(Watch(2, [&] { return movement->grounded; }).least, 1);
    }
}

TEST_F(Movement, AJumpIsLowAndHoldingTheKeyDoesNotRepeatIt) {
    Stage();
    int landings = 0;
    movement->OnLand.Add(movement, [&] { ++landings; });
    Hold("space");
    EXPECT_NEAR(Watch(2, [&] { return player->Position().y; }).most - kStanding, 0.5f, 0.1f);
    EXPECT_EQ(landings, 1);

    LetGo("space");
    // The release needs frames of its own, or the next press could look like the same hold.
    RunFrames(2);
    Press("space", 1);
    EXPECT_EQ(landings, 2);
}

TEST_F(Movement, OnlyALongDropHurtsAndAnEndlessOneEndsOnTheLastGround) {
    Stage();
    std::vector<int> damage;
    movement->OnFallDamage.Add(movement, [&](int points) { damage.push_back(points); });
    for (const float height : {5.0f, 6.3f}) {
        player->Teleport({3, kStanding + height, 0});
        RunSeconds(2.5f);
    }
    // One entry for two drops: 5 metres cost nothing and 6.3 metres cost 12 points.
    EXPECT_THAT(damage, testing::ElementsAre(12));

    // The floor ends at x 40, so there is nothing below. The body comes back to where it last
    // stood, at x 3, and without further damage.
    player->Teleport({100, 0, 0});
    RunSeconds(4);
    EXPECT_THAT(player->Position(), IsNear(Vec3(3, kStanding, 0), 0.05f));
    EXPECT_EQ(damage.size(), 1u);
}

TEST_F(Movement, CrouchingGetsUnderABeamAndStaysDownThere) {
    Stage("  - {name: Beam, at: [0, 1.6, 3], BoxCollider: {size: [4, 0.4, 3]}}");
    Press("c");
    RunSeconds(0.7f);
    Press("w", 1.3f);
    // The beam's underside is at 1.4, too low to stand under, so this second press must leave the
    // camera at its crouching height.
    Press("c");
    RunSeconds(0.7f);
    EXPECT_NEAR(player->playerCamera->Position().y, 1.05f, 0.03f);

    Hold("w");
    Hold("left-shift");
    RunSeconds(1.5f);
    EXPECT_FALSE(movement->crouched);
    LetGo("w");
    RunSeconds(0.7f);
    EXPECT_NEAR(player->playerCamera->Position().y, 1.7f, 0.03f);
}

TEST_F(Movement, ATapTogglesTheSprintAndALongPressHoldsIt) {
    Stage();
    Hold("w");
    // The state carries over from one press to the next: 0.3 seconds is still a tap and turns the
    // sprint on, the next tap turns it off, and 0.5 seconds is a hold that ends with the key.
    const std::pair<float, bool> presses[] = {{0.3f, true}, {0.1f, false}, {0.5f, false}};
    for (const auto& [seconds, sprints] : presses) {
        Press("left-shift", seconds);
        RunSeconds(0.1f);
        EXPECT_EQ(movement->sprint, sprints) << seconds;
    }

    Hold("left-shift");
    RunSeconds(0.6f);
    // Standing still ends the sprint even with its key down, and walking on brings it back without
    // a new press.
    LetGo("w");
    RunSeconds(0.1f);
    EXPECT_FALSE(movement->sprint);
    Hold("w");
    RunSeconds(0.1f);
    EXPECT_TRUE(movement->sprint);
}

TEST_F(Movement, ADashIsOneBurstAndThenCoolsDown) {
    Stage();
    movement->allowDash = true;
    Hold("w");
    Hold("v");
    const auto pace = [&] { return movement->velocity.z; };
    // Both keys stay down throughout. The burst falls in the first second, the next 0.9 seconds
    // stay at walking pace, and the second burst comes without a new press.
    EXPECT_NEAR(Watch(1, pace).most, 19, 0.5f);
    EXPECT_NEAR(Watch(0.9f, pace).most, 4, 0.1f);
    EXPECT_GT(Watch(0.4f, pace).most, 15);
}

TEST_F(Movement, LeansOnlyWhereThereIsRoom) {
    Stage("  - {name: Wall, at: [1, 1, 0], BoxCollider: {size: [1, 2, 6]}}");
    Press("x", 1);
    EXPECT_NEAR(player->playerCamera->Position().x, 0, 0.01f);
    Press("z", 1);
    EXPECT_NEAR(player->playerCamera->Position().x, -movement->leanDistance, 0.05f);
}

TEST_F(Movement, RidesAPlatform) {
    Stage(
        "  - {name: Raft, at: [5, 0.25, 0], RigidBody: {kinematic: true}, BoxCollider: {size: [3, 0.5, 3]}}");
    player->Teleport({5, 1.5f, 0});
    RunSeconds(0.5f);
    RigidBody& raft = Find<RigidBody>("Raft");
    // One move of 0.04 for each step, so 100 steps carry the raft, and the body on it, 4 metres.
    for (int step = 0; step < 100; ++step) {
        raft.MovePosition(raft.Position() + kForward * 0.04f);
        // The hair over one step keeps rounding from leaving an advance just short of a step.
        world->Advance(Time::kStep + 1e-7f);
    }
    EXPECT_NEAR(player->Position().z, 4, 0.15f);
}

TEST_F(Movement, StepsSoundLikeTheGroundAndKeepTimeWithTheStride) {
    // The walk crosses bare floor, stone from z 4 to 8, then an area with index 99, which sounds
    // like grass again. The deck begins at z 10 inside that area, yet its own texture decides
    // there.
    Stage(R"(
  - {name: Deck, at: [0, -0.09, 13], MeshRenderer: {model: town/jetty}, BoxCollider: {size: [4, 0.2, 6]}}
  - SurfaceManager:
      registeredTextures:
        - {surfaceIndex: 1, areas: [[-1, 4, 1, 8]]}
        - {surfaceIndex: 99, areas: [[-1, 8, 1, 20]]}
        - {surfaceIndex: 3, textures: [town/jetty]})");
    std::vector<std::string> heard;
    int lastVoice = 0;
    const auto listen = [&] {
        for (const Audio::Voice& voice : The<Audio>().Voices()) {
            // A voice is still listed in later frames, so only ids above the last one seen count
            // as new. This relies on ids that grow.
            if (voice.id <= lastVoice) continue;
            lastVoice = voice.id;
            const std::string& id = voice.sound->Id();
            // Cuts a name at its first hyphen, so that variants of one step sound compare equal; a
            // name without one is kept whole.
            heard.push_back(id.substr(0, id.find('-')));
        }
        return 0;
    };
    Hold("w");
    Watch(3.4f, listen);
    EXPECT_THAT(heard, testing::ElementsAre("steps/grass", "steps/grass", "steps/stone", "steps/stone",
                                            "steps/grass", "steps/wood", "steps/wood"));

    LetGo("w");
    heard.clear();
    Hold("space");
    // lastVoice is not reset with the list, so voices left over from the walk are not heard a
    // second time.
    Watch(1.5f, listen);
    EXPECT_THAT(heard, testing::ElementsAre("steps/wood"));
}

}  // namespace
}  // namespace varuk
