/*
 * Runs staged scenes through the simulation and checks where bodies end up, how fast they are and
 * what happens when their surroundings change. The expected numbers rest on fixed steps of 0.02 s,
 * gravity along -y and a floor whose top is at height 0. Time passes only through RunSteps,
 * RunSeconds, RunFrames or Advance, so forces, moves and changes made between those calls take
 * effect together in the next step. Properties such as Velocity can be read back at once, without
 * a step.
 */
#include "support/PhysicsTest.h"

namespace varuk {
namespace {

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, EveryShapeComesToRestOnBoxesAndMeshesAndFallsWhenThoseGo) {
    for (const char* support : {"BoxCollider: {size: [4, 1, 4]}", "MeshCollider: {model: slab}"}) {
        for (const char* shape : {"BoxCollider: {}", "SphereCollider: {}", "CapsuleCollider: {axis: X}",
                                  "MeshCollider: {model: slab}, scale: [0.2, 1, 0.2]"}) {
            SCOPED_TRACE(fmt::format("{} on {}", shape, support));
            // The text goes through fmt, so braces meant for the scene are doubled and single ones
            // are filled in.
            Stage(
                fmt::format("  - {{name: Table, at: [0, 2, 0], {}}}\n"
                            "  - {{name: Thing, at: [0.3, 4, 0], RigidBody: {{}}, {}}}",
                            support, shape));
            RunSeconds(5);
            // Sideways drift while settling is allowed for here; the height is held much tighter
            // in the next check. The table's top is at 2.5 and the shapes reach 0.5 below their
            // centre, which gives 3.
            EXPECT_THAT(Find("Thing").Position(), IsNear(Vec3(0.3f, 3, 0), 0.25f));
            EXPECT_NEAR(Find("Thing").Position().y, 3, 0.01f);
            // Sleep matters for what follows: removing the table must wake the body, or it would
            // stay hanging at height 3.
            EXPECT_TRUE(Find<RigidBody>("Thing").IsSleeping());
            Find("Table").Destroy();
            RunSeconds(2);
            EXPECT_NEAR(Find("Thing").Position().y, 0.5f, 0.01f);
        }
    }
}

TEST_F(RigidBodyTest, ForcesActByTheirModeAndWithinTheConstraints) {
    Stage(R"(
  - {name: A, at: [0, 9, 0], RigidBody: {mass: 2, gravity: false, freeze: {position: Z}}, BoxCollider: {}}
)");
    RigidBody& body = Find<RigidBody>("A");
    // An impulse is divided by the mass, 4 / 2 = 2, and its z part is lost to the frozen axis. The
    // velocity change ignores the mass and adds 1, giving 3.
    body.AddForce({4, 0, 4}, ForceMode::Impulse);
    body.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    EXPECT_EQ(body.Velocity(), Vec3(3, 0, 0));
    // A plain force acts for one step: 100 / 2 * 0.02 = 1. The acceleration leaves out the mass:
    // 100 * 0.02 = 2. Three steps are run to show that neither is applied again in the second and
    // third.
    body.AddForce({100, 0, 0});
    body.AddForce({0, 100, 0}, ForceMode::Acceleration);
    RunSteps(3);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(4, 2, 0), 1e-4f));
    // Drag takes 5 * 0.02 = 0.1 of the velocity per step, so 4 becomes 3.6 and 2 becomes 1.8.
    body.SetDrag(5);
    RunSteps();
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(3.6f, 1.8f, 0), 1e-4f));

    // A push to the right, one unit ahead of the centre, gives an angular impulse of 1 about y. A
    // cube of side 1 and mass 2 has inertia 2 / 6, so it spins at 3.
    body.AddForceAt(kRight, body.WorldCenterOfMass() + kForward, ForceMode::Impulse);
    EXPECT_THAT(body.AngularVelocity(), IsNear(Vec3(0, 3, 0), 1e-3f));
    // Freezing also stops a spin that is already there.
    body.FreezeRotation();
    EXPECT_EQ(body.AngularVelocity(), Vec3());
    body.SetKinematic(true);
    // An impulse on a kinematic body is dropped, not kept for later, and the earlier velocity is
    // gone as well once the body is dynamic again.
    body.AddForce(kUp, ForceMode::Impulse);
    body.SetKinematic(false);
    EXPECT_EQ(body.Velocity(), Vec3());
}

TEST_F(RigidBodyTest, MaterialsAndLayersCountForEachColliderOfABody) {
    Stage(R"(
  - {name: Wood, at: [0, 0.5, 0], RigidBody: {}, BoxCollider: {}}
  - {name: Ball, at: [0, 2.5, 5], RigidBody: {}, SphereCollider: {material: rubber}}
  - name: Sledge
    at: [0, 0.5, 10]
    RigidBody: {}
    children:
      - {name: Leg, at: [0, -0.5, 0], layer: Held, BoxCollider: {}}
      - {name: Runner, BoxCollider: {material: ice}}
)");
    // Wood brakes to a stop after 3² / (2 * 0.6 * 9.81) = 0.76, which fits a friction of 0.6.
    // Sledge keeps nearly its full speed on ice: 3 * 1.1 = 3.3. Its Leg reaches 0.5 below the
    // floor's top, and only the layer Held keeps it from lifting or braking the sledge.
    Find<RigidBody>("Wood").SetVelocity({3, 0, 0});
    Find<RigidBody>("Sledge").SetVelocity({3, 0, 0});
    RunSeconds(1.1f);
    EXPECT_NEAR(Find("Wood").Position().x, 0.76f, 0.1f);
    // Ball drops 2 units in about 0.64 s and would lie at 0.5 by now without its bounce.
    EXPECT_NEAR(Find("Ball").Position().y, 1.5f, 0.15f);
    EXPECT_THAT(Find("Sledge").Position(), IsNear(Vec3(3.3f, 0.5f, 10), 0.07f));
}

TEST_F(RigidBodyTest, CompoundFollowsItsChildren) {
    Stage(R"(
  - {name: Body, at: [0, 3, 0], RigidBody: {freeze: {rotation: All}}, BoxCollider: {}}
  - {name: Stilt, at: [0, 1, 0], BoxCollider: {size: [0.5, 2, 0.5]}}
)");
    const auto restingHeight = [&] {
        RunSeconds(4);
        return Find("Body").Position().y;
    };
    // The world pose is kept, so Stilt hangs 2 below Body and ends 3 below it. Each later change
    // alters that reach: 1 + 1 = 2 after the move, 1 + 0.5 = 1.5 after the scaling, and 0.5 from
    // Body's own box once Stilt is disabled.
    Find("Stilt").SetParent(&Find("Body"));
    EXPECT_NEAR(restingHeight(), 3, 0.01f);
    Find("Stilt").SetLocalPosition({0, -1, 0});
    EXPECT_NEAR(restingHeight(), 2, 0.01f);
    Find("Stilt").SetLocalScale(Vec3(0.5f));
    EXPECT_NEAR(restingHeight(), 1.5f, 0.01f);
    Find<Collider>("Stilt").SetEnabled(false);
    EXPECT_NEAR(restingHeight(), 0.5f, 0.01f);

    Find("Body").SetPosition({0, 3, 0});
    // Without the component the box no longer falls, but its collider must stay in the world: the
    // ray from above finds its top at 3.5.
    Find<RigidBody>("Body").DestroyComponent();
    EXPECT_NEAR(restingHeight(), 3, 0.01f);
    EXPECT_NEAR(Physics::Raycast({{0, 9, 0}, -kUp}).point.y, 3.5f, 0.01f);
}

TEST_F(RigidBodyTest, AThingTakenInHandAndThrownHardStopsAtAThinWall) {
    for (const char* shape : {"BoxCollider: {size: 0.1}", "SphereCollider: {radius: 0.05}"}) {
        // At a velocity of 60 a body covers 1.2 in one step, many times the wall's thickness of
        // 0.02, so checking only where steps end would let it through.
        for (const float speed : {9.75f, 23.0f, 60.0f}) {
            Stage(fmt::format(R"(
  - {{name: Wall, at: [0, 5, 4], BoxCollider: {{size: [40, 10, 0.02]}}}}
  - {{name: Hand, at: [0, 1.5, 0]}}
  - {{name: Thing, at: [5, 1, 0], RigidBody: {{}}, {}}})",
                              shape));
            RigidBody& thing = Find<RigidBody>("Thing");
            thing.SetKinematic(true);
            thing.GetObject().SetParent(&Find("Hand"));
            thing.GetObject().SetLocalPosition({});
            RunSeconds(0.5f);
            // Exact, because a kinematic child has to sit in the hand without lag or rounding.
            ASSERT_EQ(thing.Position(), Vec3(0, 1.5f, 0));

            thing.GetObject().SetParent(nullptr);
            thing.SetKinematic(false);
            thing.AddForce(kForward * speed, ForceMode::Impulse);
            RunSeconds(2);
            // The wall's near face is at 3.99 and the thing reaches 0.05 from its centre, so its
            // centre can get to 3.94. The lower bound shows that it was thrown at all.
            EXPECT_THAT(thing.Position().z, testing::AllOf(testing::Gt(1), testing::Lt(3.95f)))
                << shape << speed;
            EXPECT_NEAR(thing.Position().y, 0.05f, 0.01f) << shape << speed;
        }
    }
}

TEST_F(RigidBodyTest, CapsuleSlidesOverSeamsAndAlongAWallWithoutABump) {
    for (const float speed : {1.0f, 4.0f, 9.0f}) {
        Stage("  - {name: Slab, at: [0, 0.5, 20], scale: [1, 1, 5], MeshCollider: {model: slab}}");
        for (int z = 0; z < 30; ++z) {
            // The ground is separate boxes up to z 10 and one mesh after that, both with their top
            // at 1, so the path crosses box seams and the change of shape. The wall consists of
            // boxes along the whole way.
            if (z < 10) AddBox({0, 0.5f, z + 0.5f}, {4, 1, 1});
            AddBox({1.5f, 2, z + 0.5f}, {1, 4, 1});
        }
        RigidBody& body = *Spawn("player", {.position = Vec3(0.3f, 2, 0.5f)}).Get<RigidBody>();
        while (body.Position().z < 28) {
            // Set anew before each step, so the checks see what a single step did to it. The x
            // part keeps pressing the body against the wall; a caught seam would show as lost z
            // speed, a hop upwards or a push back from the wall.
            body.SetVelocity({speed / 2, 0, speed});
            RunSteps();
            SCOPED_TRACE(fmt::format("speed {} at z {}", speed, body.Position().z));
            ASSERT_NEAR(body.Velocity().z, speed, 0.01f);
            ASSERT_LT(body.Velocity().y, 0.02f);
            ASSERT_GT(body.Velocity().x, -0.02f);
            ASSERT_NEAR(body.Position().y, 2, 0.005f);
            ASSERT_LT(body.Position().x, 0.606f);
        }
    }
}

/// Does what a first-person controller does to its body.
class Strider : public Component {
public:
    // Where the body stood at the start of each step; this must be the simulated place, free of
    // the interpolation seen between steps.
    std::vector<float> stepPlaces;

private:
    void OnStep() override {
        stepPlaces.push_back(Position().x);
        Get<RigidBody>()->SetVelocity({3, 0, 0});
        // Shrinks a little in each step down to 1.25, so the shape is replaced while the body is
        // moving.
        Get<CapsuleCollider>()->SetHeight(std::max(Get<CapsuleCollider>()->Height() - 0.002f, 1.25f));
    }
    // Turns the object after the steps of the frame; this must not throw away the interpolated
    // position.
    void OnLateFrame() override { GetObject().SetEuler({0, Time::Frame(), 0}); }
};

TEST_F(RigidBodyTest, InterpolatedBodyMovesEvenlyWhileItIsTurnedAndResized) {
    Stage("");
    Object& player = Spawn("player", {.position = kUp});
    const Strider& strider = player.Add<Strider>();
    RunFrames(3);
    for (int frame = 0; frame < 100; ++frame) {
        const float before = player.Position().x;
        // Frames both longer and shorter than a step of 0.02 s, so some run no step at all and the
        // visible motion has to come from interpolation.
        const float seconds = frame % 3 ? 0.007f : 0.033f;
        world->Advance(seconds);
        ASSERT_NEAR(player.Position().x - before, 3 * seconds, 1e-4f) << frame;
    }
    // One degree per frame: 3 frames up front and 100 in the loop.
    EXPECT_NEAR(player.Euler().y, 103, 0.01f);
    // Speed 3 over steps of 0.02 s gives 0.06 per step, starting from 0.
    for (std::size_t i = 0; i < strider.stepPlaces.size(); ++i)
        ASSERT_NEAR(strider.stepPlaces[i], 0.06f * i, 1e-4f);

    // A jump must not be smoothed: right after it the body has to show at the new place, not
    // somewhere on the way from the old one.
    player.SetPosition({50, 1, 0});
    world->Advance(0.001f);
    EXPECT_NEAR(player.Position().x, 50, 0.01f);
}

TEST_F(RigidBodyTest, MovedPlatformHasAVelocityAndCarriesItsLoad) {
    Stage(R"(
  - {name: Platform, at: [0, 2, 0], RigidBody: {kinematic: true}, BoxCollider: {size: [4, 1, 4]}}
  - {name: Load, at: [0, 3, 0], RigidBody: {}, BoxCollider: {}}
)");
    RunSeconds(3);
    RigidBody& platform = Find<RigidBody>("Platform");
    for (int step = 0; step < 100; ++step) {
        // The velocity comes from the distance moved per step: 0.02 / 0.02 = 1 and 0.01 / 0.02 =
        // 0.5. After 100 steps the load has been carried by friction and lift to about (2, 4).
        platform.MovePosition(platform.Position() + Vec3(0.02f, 0.01f, 0));
        RunSteps();
    }
    EXPECT_THAT(platform.Velocity(), IsNear(Vec3(1, 0.5f, 0), 1e-3f));
    EXPECT_THAT(Find("Load").Position(), IsNear(Vec3(2, 4, 0), 0.15f));
    // A step without a new move brings the velocity back to zero, or the platform would keep
    // dragging its load.
    RunSteps();
    EXPECT_EQ(platform.Velocity(), Vec3());
}

TEST_F(RigidBodyTest, RagdollCollapsesInOnePieceWithinItsLimits) {
    Stage(R"(
  - name: Hips
    at: [0, 1, 0]
    RigidBody: {kinematic: true, detectCollisions: false, mass: 10}
    BoxCollider: {size: 0.3}
    children:
      - name: Thigh
        at: [0.1, -0.1, 0]
        RigidBody: {kinematic: true, detectCollisions: false, mass: 5}
        CapsuleCollider: {radius: 0.08, height: 0.4, center: [0, -0.2, 0]}
        RagdollJoint: {axis: [0, -1, 0], swing: 30}
        children:
          - name: Shin
            at: [0, -0.4, 0]
            RigidBody: {kinematic: true, detectCollisions: false, mass: 3}
            CapsuleCollider: {radius: 0.08, height: 0.4, center: [0, -0.2, 0]}
            RagdollJoint: {axis: [0, -1, 0], swing: 30}
)");
    // While kinematic the limbs follow Hips as ordinary children, and with collisions off no query
    // finds them.
    Find("Hips").SetPose({5, 1, 0}, AngleAxis(70, kUp));
    RunSeconds(0.5f);
    EXPECT_TRUE(Physics::OverlapSphere({5, 1, 0}, 0.5f).empty());
    // Hips is among these bodies itself. The whole chain is released before the next step, so no
    // joint is simulated half released.
    for (RigidBody* body : Find("Hips").GetAllInChildren<RigidBody>()) {
        body->SetKinematic(false);
        body->SetDetectsCollisions(true);
    }
    // Acts for one step: 1500 / 10 * 0.02 is a push of 3 on Hips.
    Find<RigidBody>("Hips").AddForce({0, 0, 1500});
    RunSeconds(4);
    EXPECT_THAT(Find("Hips").Position(), IsNear(Vec3(5, 0.15f, 1), 1.5f));
    EXPECT_LT(Find("Hips").Position().y, 0.3f);
    // Anchors that held leave the local positions as staged, even though the limbs have swung.
    EXPECT_THAT(Find("Thigh").LocalPosition(), IsNear(Vec3(0.1f, -0.1f, 0), 0.02f));
    EXPECT_THAT(Find("Shin").LocalPosition(), IsNear(Vec3(0, -0.4f, 0), 0.02f));
    // The swing limit is 30 degrees; 5 more are allowed for the solver's give.
    EXPECT_LT(Angle(Find("Thigh").Up(), Find("Hips").Up()), 35);

    // Takes a body out of the middle of the chain, with Shin below it; the steps after it only
    // have to run through.
    Find("Thigh").Destroy();
    RunSeconds(0.2f);
}

}  // namespace
}  // namespace varuk
