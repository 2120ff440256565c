/*
 * Casts rays, spheres and capsules into staged scenes, collects overlaps, and compares what comes
 * back with answers worked out by hand. Scenes are given as text to Stage, and hits are turned
 * into object names so that a mismatch reads plainly. A collider called Floor, with its top at
 * height 0, is in the world besides the staged ones and shows up in some answers. Rays given
 * without a direction run along +z. Boxes without a size are 1 wide, so their near face lies 0.5
 * before their centre.
 */
#include "support/PhysicsTest.h"

namespace varuk {
namespace {

using QueryTest = PhysicsTest;

// A hit converts to bool, and its collider is read only after that test, so a miss gives a name as
// well.
std::string NameOf(const RayHit& hit) {
    return hit ? hit.collider->GetObject().Name() : "nothing";
}

// Keeps the order in which the query returned the colliders, so comparing the text checks the
// order too; an empty result gives an empty string.
std::string NamesOf(const std::vector<Handle<Collider>>& colliders) {
    std::string names;
    for (const Collider* collider : colliders) names += collider->GetObject().Name() + " ";
    return names;
}

TEST_F(QueryTest, CastsGiveExactPointsAndNormalsOnEveryShape) {
    Stage(R"(
  - {name: Box, at: [10, 2, 0], turn: 30, scale: 2, BoxCollider: {}}
  - {name: Ball, at: [20, 2, 0], scale: [1, 2, 1], SphereCollider: {}}
  - {name: Log, at: [30, 2, 0], CapsuleCollider: {axis: X, height: 4}}
  - {name: Gate, at: [40, 2, 0], scale: [-1, 1, 2], MeshCollider: {model: gate}}
  - {name: Hull, at: [50, 2, 0], MeshCollider: {model: gate, convex: true}}
)");
    // The numbers follow from simple triangles. Box has half size 1 and is turned by 30 degrees,
    // so a ray through its centre line meets the face at 1 / cos 30 = 1.1547. Ball is expected as
    // a true sphere of radius 1 despite its uneven scale: 0.6 aside gives 0.8 in front. Log, with
    // radius 0.5, is met 0.3 above its axis and so 0.4 in front. Gate is mirrored and has an
    // opening that a sphere of radius 0.5 passes at x 40, while the convex Hull closes it.
    const struct {
        Ray ray;
        float radius;
        std::string name;
        Vec3 point, normal;
    } cases[] = {
        {{{55, 3, 55}, {1, -1, 0}}, 0, "Floor", {58, 0, 55}, kUp},
        {{{-55, 3, 55}, -kUp}, 0.4f, "Floor", {-55, 0, 55}, kUp},
        {{{10, 2, -9}}, 0, "Box", {10, 2, -1.1547f}, {-0.5f, 0, -0.866f}},
        {{{20.6f, 2, -9}}, 0, "Ball", {20.6f, 2, -0.8f}, {0.6f, 0, -0.8f}},
        {{{21.2f, 2, -9}}, 1, "Ball", {20.6f, 2, -0.8f}, {0.6f, 0, -0.8f}},
        {{{31.2f, 2.3f, -9}}, 0, "Log", {31.2f, 2.3f, -0.4f}, {0, 0.6f, -0.8f}},
        {{{42, 2, -9}}, 0, "Gate", {42, 2, -1}, -kForward},
        {{{41.2f, 2, -9}}, 0.5f, "Gate", {41.5f, 2, -1}, {-0.6f, 0, -0.8f}},
        {{{40, 2, -9}}, 0.5f, "nothing"},
        {{{50, 2, -9}}, 0, "Hull", {50, 2, -0.505f}, -kForward},
    };
    for (const auto& [ray, radius, name, point, normal] : cases) {
        SCOPED_TRACE(fmt::format("{} at x {}", name, ray.origin.x));
        const RayHit hit = Physics::SphereCast(ray, radius, 20);
        ASSERT_EQ(NameOf(hit), name);
        // Rows that expect a miss leave point and normal at zero, so there is nothing further to
        // compare.
        if (!hit) continue;
        EXPECT_THAT(hit.point, IsNear(point, 1e-3f));
        EXPECT_THAT(hit.normal, IsNear(normal, 1e-3f));
        // The distance is how far the centre of the sphere travels, not how far away the touched
        // point is. For Ball and radius 1 the centre stops at (21.2, 2, -1.6), which is 7.4 from
        // the start. The first row has a direction longer than 1 and still expects plain world
        // units, about 4.243.
        EXPECT_NEAR(hit.distance, glm::distance(ray.origin, point + normal * radius), 1e-3f);
        // Only the mesh that is not convex names a triangle; the other shapes, Hull included, give
        // a negative index.
        EXPECT_EQ(hit.triangle >= 0, name == "Gate");
        EXPECT_FALSE(Physics::SphereCast(ray, radius, hit.distance - 0.01f));
    }
    // The capsule lies across the path and touches Ball with its middle, far from both ends: 9 - 1
    // - 0.25 = 7.75.
    const RayHit lying = Physics::CapsuleCast({{17, 2, -9}, {23, 2, -9}, 0.25f}, kForward, 20);
    EXPECT_NEAR(lying.distance, 7.75f, 1e-3f);
}

TEST_F(QueryTest, CastsFilterAndPassOutOfWhatTheyStartIn) {
    Stage(R"(
  - {name: Around, at: [0, 2, 0], BoxCollider: {}}
  - {name: Shell, at: [0, 2, 0], MeshCollider: {model: slab}}
  - {name: Wall, at: [0, 2, 9], BoxCollider: {}}
  - {name: Unseen, at: [0, 2, 3], layer: IgnoreRaycast, BoxCollider: {}}
  - {name: Zone, at: [0, 2, 5], BoxCollider: {trigger: true}}
  - {name: Prop, at: [0, 2, 7], layer: Props, BoxCollider: {}}
)");
    // This point lies inside Around and Shell, and neither may be reported, be it a box or a mesh.
    const Ray ray{{0, 2, 0}};
    std::string all;
    for (const RayHit& hit : Physics::RaycastAll(ray)) all += NameOf(hit) + " ";
    // Sorted by distance. The trigger Zone counts unless the filter says otherwise, while Unseen
    // is left out by its layer.
    EXPECT_EQ(all, "Zone Prop Wall ");
    EXPECT_EQ(NameOf(Physics::SphereCast(ray, 0.3f, 20, {.triggers = Triggers::Ignore})), "Prop");
    // The mask keeps layer 0 alone, which drops Prop, and the trigger setting drops Zone.
    EXPECT_EQ(NameOf(Physics::Raycast(ray, 20, {LayerMask::Of(Layer{}), Triggers::Ignore})), "Wall");
    // The line ends at z 4.4, just short of Zone's near face at 4.5.
    EXPECT_EQ(NameOf(Physics::Linecast({0, 2, 0}, {0, 2, 4.4f})), "nothing");
    // A line without length has no direction to normalise, and must still come back as a plain
    // miss.
    EXPECT_EQ(NameOf(Physics::Linecast({0, 2, 4}, {0, 2, 4})), "nothing");
}

TEST_F(QueryTest, ACastHitsTheNearestShapeEvenWhereAFartherOnesBoxComesFirst) {
    // The ball's box begins at z 5, its surface on these rays only after the box at 5.3; the two boxes at
    // x 10 lie at one distance, and the one made first counts as the nearer.
    Stage(R"(
  - {name: Ball, at: [0.9, 2, 6], SphereCollider: {radius: 1}}
  - {name: Box, at: [0, 2, 5.8], BoxCollider: {}}
  - {name: Beyond, at: [0, 2, 9], BoxCollider: {}}
  - {name: Older, at: [10, 2, 5], BoxCollider: {}}
  - {name: Younger, at: [10, 2, 5], BoxCollider: {}}
)");
    // At x 0 the ball's surface lies at 6 - sqrt(1 - 0.81) = 5.564, behind the box face at 5.3. A
    // sphere of radius 0.2 stops at 5.1 for the box and would stop at about 5.206 for the ball. At
    // x 0.9 the box is out of the way.
    const struct {
        Vec3 origin;
        float radius;
        std::string name;
    } cases[] = {
        {{0, 2, 0}, 0, "Box"},         {{0, 2, 0}, 0.2f, "Box"}, {{0.9f, 2, 0}, 0, "Ball"},
        {{0.2f, 2, 10}, 0, "nothing"}, {{10, 2, 0}, 0, "Older"}, {{10, 2, 0}, 0.3f, "Older"},
    };
    for (const auto& [origin, radius, name] : cases) {
        SCOPED_TRACE(fmt::format("{} from {}, {}", name, origin.x, origin.z));
        const Ray ray{origin};
        const RayHit hit = Physics::SphereCast(ray, radius, 20);
        EXPECT_EQ(NameOf(hit), name);
        const std::vector<RayHit> all = Physics::SphereCastAll(ray, radius, 20);
        // Asserted and not just expected, because front() of an empty vector is undefined.
        ASSERT_EQ(all.empty(), !hit);
        if (hit) {
            EXPECT_EQ(hit.distance, all.front().distance);
        }
    }
}

TEST_F(QueryTest, SeesEveryChangeInTheSameFrameAlsoWhilePaused) {
    Stage(R"(
  - {name: Cart, at: [5, 2, 0], RigidBody: {}, children: [{name: Load, at: [0, 0, 4], BoxCollider: {}}]}
  - {name: Shelf, at: [0, 2, 10]}
)");
    // With time standing still no simulation step can carry the changes below over to the
    // colliders, so the queries have to pick them up themselves.
    Time::SetScale(0);
    RunFrames(2);
    // A miss gives distance 0, which is how the checks below tell that Load is out of reach.
    const auto reach = [] { return Physics::Raycast({{0, 2, 0}}).distance; };
    EXPECT_EQ(reach(), 0);
    Find("Cart").SetPosition({0, 2, 0});
    EXPECT_FLOAT_EQ(reach(), 3.5f);
    // The scale of the parent moves Load to z 8 and doubles it, so its face is at 8 - 1 = 7.
    Find("Cart").SetLocalScale(Vec3(2));
    EXPECT_FLOAT_EQ(reach(), 7);
    // The local offset of 4 is kept and now counts from Shelf: 10 + 4 - 0.5 = 13.5.
    Find("Load").SetParent(&Find("Shelf"), Keep::LocalPose);
    EXPECT_FLOAT_EQ(reach(), 13.5f);
    Find<BoxCollider>("Load").SetSize(Vec3(3));
    EXPECT_FLOAT_EQ(reach(), 12.5f);
    Find("Load").SetLayer(Layer{2});
    EXPECT_EQ(reach(), 0);
    Find("Load").SetLayer(Layer{0});
    Find("Shelf").SetActive(false);
    EXPECT_EQ(reach(), 0);
    // Moved while inactive, so the new place must be taken up on activation: 20 + 4 - 1.5 = 22.5.
    Find("Shelf").SetPosition({0, 2, 20});
    Find("Shelf").SetActive(true);
    EXPECT_FLOAT_EQ(reach(), 22.5f);
}

TEST_F(QueryTest, OverlapsBoundsAndClosestPointsFollowTheTrueShape) {
    Stage(R"(
  - {name: Ball, at: [0, 5, 0], SphereCollider: {radius: 1}}
  - {name: Gate, at: [10, 5, 0], MeshCollider: {model: gate}}
  - {name: Post, at: [20, 5, 0], turn: [0, 0, 90], CapsuleCollider: {center: [0, 1, 0], enabled: false}}
)");
    // Inside the ball's bounding box but not touching the ball: the centres are 1.273 apart, the
    // radii add up to 1.2.
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({0.9f, 5.9f, 0}, 0.2f)), "");
    // Lies wholly inside the ball without touching its surface, and still overlaps, since the
    // shape is solid.
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 5, 0}, 0.1f)), "Ball ");
    // Stands in the opening of Gate without touching it, while its lower end reaches y -0.1 and so
    // the floor.
    EXPECT_EQ(NamesOf(Physics::OverlapCapsule({{10, 0.4f, 0}, {10, 5, 0}, 0.5f})), "Floor ");
    // The quarter turn lays the long side along x, which lets one box reach both Ball and Gate.
    EXPECT_EQ(NamesOf(Physics::OverlapBox({4, 5, 0}, {1, 1, 8}, AngleAxis(90, kUp))), "Ball Gate ");

    // From the centre the point lies in direction (3, 4) / 5, so the surface is met at (0.6, 5 +
    // 0.8).
    EXPECT_THAT(Find<Collider>("Ball").ClosestPoint({3, 9, 0}), IsNear(Vec3(0.6f, 5.8f, 0), 1e-4f));
    EXPECT_EQ(Find<Collider>("Ball").ClosestPoint({0.5f, 5, 0}), Vec3(0.5f, 5, 0));
    // A point in the opening is outside the mesh, so the answer is the inner edge, not the point
    // itself as in the solid ball.
    EXPECT_THAT(Find<Collider>("Gate").ClosestPoint({10.5f, 5, 0}), IsNear(Vec3(11.5f, 5, 0), 1e-4f));
    // The turn swings the centre offset from +y to -x, so the capsule lies along x around (19, 5,
    // 0). Bounds are given although the collider is disabled.
    const Bounds post = Find<Collider>("Post").WorldBounds();
    EXPECT_THAT(post.min, IsNear(Vec3(18, 4.5f, -0.5f), 1e-4f));
    EXPECT_THAT(post.max, IsNear(Vec3(20, 5.5f, 0.5f), 1e-4f));
}

}  // namespace
}  // namespace varuk
