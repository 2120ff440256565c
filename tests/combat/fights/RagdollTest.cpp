/*
 * Fells figures through RagdollController and checks the physics bodies that take over from the
 * animation. SetRagdoll(true) hands the bones to the simulation and Knock then pushes them;
 * SetRagdoll(false) gives them back to the Animator. One test looks at the pose once the fall is
 * over, the other at the bend of knees and elbows in every frame.
 */
#include "combat/enemies/EnemyBaseClass.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

/// A thug's figure with the people's ragdoll, standing on a wide floor.
class RagdollTest : public WorldTest {
protected:
    RagdollTest() {
        StartWithRealContent(R"(
- Template: test/floor
  at: [0, -0.5, 0]
  BoxCollider: {size: [40, 1, 40]}
- Template: test/limp
  from: people/preman-a
  Ragdoll: {shape: people/figure}
  RagdollController: {ragdoll: .}
)");
        Spawn("test/floor");
        figure = &Spawn("test/limp");
        RunFrames(3);
    }

    Object* figure = nullptr;
};

TEST_F(RagdollTest, AFelledFigureFallsInOnePieceAndComesToRestOnTheGround) {
    auto& ragdoll = *figure->Get<Ragdoll>();
    auto& controller = *figure->Get<RagdollController>();
    ASSERT_EQ(ragdoll.Bodies().size(), 11u);
    // Each bone's offset from its parent while the clips still hold him. A joint that holds keeps
    // this offset however the limb turns, so it serves as the measure of "still joined" after the
    // fall.
    std::map<std::string, Vec3> rest;
    for (const auto& body : ragdoll.Bodies()) {
        EXPECT_TRUE(body->IsKinematic());
        rest[body->GetObject().Name()] = body->GetObject().LocalPosition();
    }

    controller.SetRagdoll(true, nullptr, 0);
    // Must follow SetRagdoll, since kinematic bodies do not react to a push. The push points along
    // +x and up, which is why the hips should end at a greater x.
    controller.Knock({60, 40, 0});
    EXPECT_FALSE(figure->Get<Animator>()->IsEnabled()) << "the clips let go of him";
    RunSeconds(4);

    EXPECT_TRUE(ragdoll.IsSettled());
    const Vec3 hips = ragdoll.MainBody()->Position();
    EXPECT_LT(hips.y, 0.35f) << "he lies down";
    EXPECT_GT(hips.x, 0.3f) << "away from the blow";
    for (const auto& body : ragdoll.Bodies()) {
        const Object& limb = body->GetObject();
        SCOPED_TRACE(limb.Name());
        EXPECT_GT(limb.Position().y, -0.02f) << "above the ground";
        // The main body is the root of the fall and travels freely, so its offset is meant to
        // change.
        if (body == ragdoll.MainBody()) continue;
        EXPECT_THAT(limb.LocalPosition(), IsNear(rest[limb.Name()], 0.03f)) << "still joined";
    }

    controller.SetRagdoll(false, nullptr, 0);
    EXPECT_TRUE(figure->Get<Animator>()->IsEnabled());
    for (const auto& body : ragdoll.Bodies()) EXPECT_TRUE(body->IsKinematic());
}

TEST_F(RagdollTest, KneesAndElbowsFoldOnlyTheWayTheyBendWhicheverWayTheBlowComes) {
    // The way the lower limb leads from its joint, in the space of the limb above it.
    const auto lead = [](const Object& upper, const Object& joint, const Object& end) {
        // Both points go into the upper limb's space, so the result does not depend on how the
        // figure has tumbled. At unit length, a component is the sine of the angle out of the
        // plane across it: 0.35 is about 20 degrees.
        return glm::normalize(upper.ToLocal(end.Position()) - upper.ToLocal(joint.Position()));
    };
    const Vec3 blows[] = {{60, 40, 0}, {-60, 40, 0}, {0, 40, 60}, {0, 40, -60}};
    for (int i = 0; i < 4; ++i) {
        Object& felled = Spawn("test/limp");
        felled.SetPosition({6.0f * static_cast<float>(i + 1), 0, 0});
        RunFrames(3);
        auto& controller = *felled.Get<RagdollController>();
        controller.SetRagdoll(true, nullptr, 0);
        controller.Knock(blows[i]);
        // Checked after every frame, as a joint could bend the wrong way during the fall and be
        // straight again at rest.
        for (int frame = 0; frame < 60 * 4; ++frame) {
            RunFrames(1);
            for (const char* side : {"Left", "Right"}) {
                const auto bone = [&](const char* name) -> Object& {
                    return *felled.Find(fmt::format("{}{}", side, name));
                };
                SCOPED_TRACE(fmt::format("{} side, blow {}, frame {}", side, i, frame));
                const Vec3 shin = lead(bone("Thigh"), bone("Shin"), bone("Foot"));
                ASSERT_LT(shin.z, 0.35f) << "the knee folds the foot back";
                ASSERT_LT(std::abs(shin.x), 0.35f) << "and not to the side";
                // The sign is the reverse of the knee's: a forearm may swing forward (+z) freely
                // and only about 20 degrees back.
                const Vec3 forearm = lead(bone("Arm"), bone("Forearm"), bone("Hand"));
                ASSERT_GT(forearm.z, -0.35f) << "the elbow folds the hand forward";
                ASSERT_LT(std::abs(forearm.x), 0.35f) << "and not to the side";
            }
        }
    }
}

}  // namespace
}  // namespace varuk
