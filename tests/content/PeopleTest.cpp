/*
 * Holds the cast of people to limits that the real content has to meet. One test walks over a
 * line-up and measures the meshes themselves. The other two set animator parameters, let the world
 * run in steps and then read bone positions in world space, so they judge the finished pose and
 * not the clips. They do so for the two extremes of the cast, since a pose that fits both body
 * sizes should fit those between.
 */
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class PeopleTest : public WorldTest {
protected:
    PeopleTest() { StartWithRealContent(); }

    /// The smallest and the tallest of the cast.
    static constexpr const char* kExtremes[] = {"people/sari", "people/yosef"};
};

TEST_F(PeopleTest, EveryoneIsOneAffordableMeshOfAHumanHeightWithAFace) {
    const auto cast = Spawn("people/line-up").GetAllInChildren<MeshRenderer>();
    int people = 0;
    for (const MeshRenderer* person : cast) {
        // A mesh counts as a person if an Animator sits on the same object. The rest are passed
        // over, and the head count after the loop keeps an empty line-up from passing.
        if (!person->Get<Animator>()) continue;
        SCOPED_TRACE(person->Label());
        ++people;
        const Mesh& near = *person->GetMesh(Detail::Near);
        EXPECT_EQ(near.sections.size(), 1u);
        EXPECT_LT(near.TriangleCount(), 3000u);
        EXPECT_LT(person->GetMesh(Detail::Far)->TriangleCount(), 700u);
        // The bounds are in mesh space, so the object's own scale is applied first: a mesh 1.7
        // high at scale 1.05 stands 1.785 and passes, at 1.1 it would be 1.87 and fail.
        EXPECT_THAT(near.bounds.max.y * person->GetObject().Scale().y, AllOf(Ge(1.55f), Le(1.8f)));
        for (const char* name : {"Blink", "Talk", "Smile", "Frown"}) {
            EXPECT_EQ(std::ranges::count(near.morphs, name, &Morph::name), 1) << name;
        }
    }
    EXPECT_GE(people, 12);
}

TEST_F(PeopleTest, APlantedFootStaysWhereItIs) {
    constexpr float kStep = 1.0f / 240;
    constexpr float kTouching = 0.0015f;
    // The back of the heel and the ball of the foot, from the ankle.
    const Vec3 solePoints[] = {{0, -0.075f, -0.055f}, {0, -0.075f, 0.15f}};
    // MoveState picks the gait and speed is how fast the body is carried along; a foot can stand
    // still only if the two agree.
    const struct { float moveState, speed, leastContact; } gaits[] = {{0.5f, 1.75f, 0.2f}, {1, 3, 0.12f}};

    for (const char* id : kExtremes) {
        for (const auto& [moveState, speed, leastContact] : gaits) {
            for (const Vec3& sole : solePoints) {
                SCOPED_TRACE(fmt::format("{} at {} m/s, sole at z = {}", id, speed, sole.z));
                Object& person = Spawn(id);
                person.Get<Animator>()->SetFloat("MoveState", moveState);
                std::optional<Vec3> planted;
                float slip = 0, lowest = 0, contact = 0;
                for (float time = 0; time < 3; time += kStep) {
                    // The body moves before the world advances, so the pose is read at its new
                    // place. At 3 m/s a step is 12.5 mm, so a foot dragged along for a single step
                    // already breaks the 10 mm limit on slip.
                    person.SetPosition(kForward * speed * time);
                    world->Advance(kStep);
                    const Vec3 point = person.Find("LeftFoot")->ToWorld(sole);
                    lowest = std::min(lowest, point.y);
                    // Keeps the point of first contact while the sole stays down and forgets it
                    // once the sole lifts, so each footfall is measured from its own landing.
                    planted = point.y < kTouching ? planted.value_or(point) : std::optional<Vec3>();
                    if (!planted) continue;
                    slip = std::max(slip, glm::distance(point, *planted));
                    contact += kStep / 3;
                }
                EXPECT_LT(slip, 0.01f);
                EXPECT_GT(lowest, -0.005f);
                // Contact is a share of the three seconds, 0.2 being 0.6 s. Without this check a
                // foot that never lands would pass with no slip at all.
                EXPECT_GT(contact, leastContact);
                person.Destroy();
            }
        }
    }
}

TEST_F(PeopleTest, SittersMeetTheStoolTheTableAndTheGround) {
    for (const char* id : kExtremes) {
        SCOPED_TRACE(id);
        Object& person = Spawn(id);
        person.Get<Animator>()->SetFloat("IdleType", 1);
        person.Get<Animator>()->SetBool("isSitEating", true);
        for (int moment = 0; moment < 10; ++moment) {
            RunSeconds(0.25f);
            const Vec3 underThigh = person.Find("LeftThigh")->ToWorld({0, 0, -0.085f});
            // The expected point borrows the thigh's own x, which leaves the sideways position
            // free. The next check narrows the height alone to 15 mm.
            EXPECT_THAT(underThigh, IsNear(Vec3(underThigh.x, 0.45f, 0), 0.05f));
            EXPECT_NEAR(underThigh.y, 0.45f, 0.015f);
            EXPECT_NEAR(person.Find("LeftFoot")->ToWorld({0, -0.075f, 0}).y, 0, 0.005f);
            const Vec3 palm = person.Find("LeftPalm")->Position();
            EXPECT_NEAR(palm.y, 0.76f, 0.02f);
            EXPECT_GT(palm.z, 0.3f);
        }
    }
}

}  // namespace
}  // namespace varuk
