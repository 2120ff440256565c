/*
 * Checks what a mesh queue makes of the renderers in a scene: merged draws for static neighbours,
 * shadow casters, blended draws, batches of shades, and the triangles that a sieve leaves over.
 * Each fixture loads a small yard and gathers its renderers through a view that by default sits at
 * the origin and looks along +Z. Tests change objects between two gathers and compare the sizes of
 * the draws, so the same queue is reused on purpose and has to notice what changed. The last test
 * needs no scene and measures how prominence falls with distance and size.
 */
#include "engine/render/MeshQueue.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TriangleSieve.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

class MeshQueueTest : public WorldTest {
protected:
    MeshQueueTest() {
        Start(R"(
- LayerNames: layers
  layers: {Default: 0, Hidden: 3}
- Model: crate
  shapes: [{box: [1, 1, 1], color: "#fff"}]
- Model: pole
  shapes:
    - {box: [0.2, 1, 0.2], color: "#fff", section: paint}
    - {box: [0.2, 0.2, 0.2], at: [0, 2, 0], color: "#fff", joint: Top}
- Material: red
  color: "#f00"
- Material: ghost
  color: "#00ff0080"
- Scene: Yard
  objects:
    - {name: A, at: [1, 0, 5], MeshRenderer: {model: crate, static: true}}
    - {name: B, at: [2, 0, 5], MeshRenderer: {model: crate, static: true}}
    - {name: C, at: [3, 0, 5], scale: [-1, 1, 1], MeshRenderer: {model: crate, static: true}}
    - {name: Behind, at: [0, 0, -5], MeshRenderer: {model: crate}}
    - {name: Masked, layer: Hidden, at: [0, 0, 5], MeshRenderer: {model: crate}}
    - name: Pole
      at: [0, 0, -20]
      MeshRenderer: {model: pole, slots: {paint: red}}
      children: [{name: Top, at: [0, 2, 0]}]
)");
        The<Scenes>().LoadNow("Yard");
    }

    /// The triangles of each opaque draw call, the fewest first.
    std::vector<int> Gather() {
        // The counts are sorted because a test cares how the triangles are divided, not in which
        // order the draws come. A crate has six faces of two triangles, so it shows as 12.
        queue.Gather(The<RenderScene>().meshes.All(), view);
        std::vector<int> counts;
        for (const MeshDraw& draw : queue.opaque) counts.push_back(draw.run.count / 3);
        std::ranges::sort(counts);
        return counts;
    }

    // Only the Default layer is let through, which keeps Masked out although it stands right
    // ahead.
    MeshQueue::View view{.mask = LayerMask::Of({0})};
    MeshQueue queue;
};

using testing::ElementsAre;

TEST_F(MeshQueueTest, StaticNeighboursShareOneDrawWithAllFacesOutwards) {
    // A, B and C make 3 * 12 triangles. Behind and Pole lie at negative z, behind the eye.
    ASSERT_THAT(Gather(), ElementsAre(36));
    const Mesh& merged = *queue.opaque[0].mesh;
    for (std::size_t i = 0; i < merged.indices.size(); i += 3) {
        const auto corner = [&](int k) { return merged.vertices[merged.indices[i + k]]; };
        // C is mirrored, which turns the winding of its triangles round. Merging has to turn it
        // back, or this product would be negative for its faces.
        const Vec3 outwards =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GT(glm::dot(outwards, corner(0).Normal()), 0);
    }
}

TEST_F(MeshQueueTest, MergedMeshesCanStillBeHiddenMovedTintedAndDestroyed) {
    Gather();
    Find("B").SetActive(false);
    // B lies between the others, and without it what remains is drawn as two runs of one crate
    // each.
    EXPECT_THAT(Gather(), ElementsAre(12, 12));
    Find("B").SetActive(true);
    EXPECT_THAT(Gather(), ElementsAre(36));

    Find<MeshRenderer>("C").SetColor({1, 0, 0});
    // The tinted crate needs a look of its own and leaves the other two in a shared draw.
    EXPECT_THAT(Gather(), ElementsAre(12, 24));
    Find("C").Destroy();
    RunFrames();
    EXPECT_THAT(Gather(), ElementsAre(24));

    // At 2 m A is nearer to the eye than B at 5 m, and it is expected first in the queue.
    Find("A").SetPosition({0, 0, 2});
    EXPECT_THAT(Gather(), ElementsAre(12, 12));
    EXPECT_EQ(queue.opaque[0].renderer, &Find<MeshRenderer>("A"));

    // A newcomer has the cell merged again while A is away, and A then comes back.
    Find<MeshRenderer>("Behind").isStatic = true;
    Find("Behind").SetPosition({2, 1, 5});
    EXPECT_THAT(Gather(), ElementsAre(12, 24));
    // A stands where it was first merged, but the cell now holds B and Behind. A therefore keeps a
    // draw of its own, 12 beside their 24.
    Find("A").SetPosition({1, 0, 5});
    EXPECT_THAT(Gather(), ElementsAre(12, 24));
}

TEST_F(MeshQueueTest, WhatIsOutOfViewCastsOnlyAShadowThatFallsIntoIt) {
    // This box for shadows reaches from z = -7 to -3, so it holds Behind at -5 but not the pole at
    // -20. Being inside is not enough: with the light as it stands at first, the shadow of Behind
    // misses the view.
    view.shadows = Frustum(
        Viewpoint{{0, 0, -7}, Quat(1, 0, 0, 0), {.farClip = 4, .orthographic = true}}.ViewProjection());
    Gather();
    EXPECT_TRUE(queue.casters.empty());

    // With the light low behind the eye, shadows run along +Z and sink 0.2 m per metre, so that of
    // Behind enters the view.
    view.toLight = glm::normalize(Vec3(0, 0.2f, -1));
    Gather();
    ASSERT_EQ(queue.casters.size(), 1u);
    EXPECT_EQ(queue.casters[0].renderer, &Find<MeshRenderer>("Behind"));
}

TEST_F(MeshQueueTest, BoundsFollowJointsAndAMaterialCoversSlots) {
    MeshRenderer& pole = Find<MeshRenderer>("Pole");
    // The upper box is centred 2 m up and is 0.2 m high: 2 + 0.1. Once its joint moves to z = 3,
    // the bounds have to reach 3 + 0.1.
    EXPECT_NEAR(pole.WorldBounds().max.y, 2.1f, 0.001f);
    Find("Top").SetPosition({0, 0, 3});
    EXPECT_NEAR(pole.WorldBounds().max.z, 3.1f, 0.001f);

    // The pole itself is still at z = -20, but its joint brings the bounds into view, so both of
    // its boxes are drawn. They are two draws because the paint slot makes one of them red.
    EXPECT_THAT(Gather(), ElementsAre(12, 12, 36));
    const auto isRed = [](const MeshDraw& draw) { return draw.look.color == Color{1, 0, 0}; };
    EXPECT_EQ(std::ranges::count_if(queue.opaque, isRed), 1);

    // One material over both boxes makes them a single draw of 2 * 12 * 3 = 72 indices, and its
    // alpha moves that draw from the opaque to the blended ones.
    pole.SetMaterial(&world->GetContent().Get<Material>("ghost"));
    EXPECT_THAT(Gather(), ElementsAre(36));
    ASSERT_EQ(queue.blended.size(), 1u);
    EXPECT_EQ(queue.blended[0].run.count, 72u);
}

TEST_F(MeshQueueTest, SieveKeepsOnlyFacesThatMayBeSeen) {
    const auto sift = [&] {
        Gather();
        TriangleSieve sieve;
        // The gathered opaque draws serve twice, first as what may hide others and then as what is
        // sifted.
        sieve.Begin(view.viewpoint.ViewProjection(), Vec4(view.viewpoint.position, 1), queue.opaque);
        sieve.Sift(queue.opaque);
        return sieve.Indices().size() / 3;
    };
    // The front and the left of each crate, the mirrored one too.
    EXPECT_EQ(sift(), 12u);

    // A wall that reaches from behind the eye to beyond the crates, just to its right.
    Object& wall = Find("Behind");
    wall.SetPosition({0.3f, 0, 2});
    wall.SetLocalScale({-0.1f, 9, 12});
    // The wall spans z from -4 to 8 and covers the crates; what is left is its own left face.
    EXPECT_EQ(sift(), 2u);

    // Now the wall spans z from 1.5 to 2.5 and hides the slopes x / z from 0.25 / 2.5 = 0.1 to
    // 0.35 / 1.5 = 0.23. The left face of A begins at 0.5 / 5.5 = 0.09, so it still shows. The
    // wall adds its front and left, 4 triangles to the 12.
    wall.SetLocalScale({-0.1f, 9, -1});
    EXPECT_EQ(sift(), 16u) << "a crate that peeps round an edge is kept";

    wall.SetLocalScale({0.1f, 9, 12});
    Find<MeshRenderer>("Behind").SetColor(kWhite.WithAlpha(0.5f));
    EXPECT_EQ(sift(), 12u) << "glass hides nothing";
}

class ShadeBatchTest : public WorldTest {
protected:
    ShadeBatchTest() {
        Start(R"(
- LayerNames: layers
  layers: {Default: 0}
- Model: stool
  shapes:
    - {box: [0.4, 0.4, 0.4], at: [0, 0.2, 0], color: "#fff"}
    - {rect: [1, 1], facing: y, at: [0, 0.01, 0], color: "#10204080", blend: Shade}
- Material: cloth
  color: "#fff"
  picture: cloth
- Picture: cloth
  model: stool
- Scene: Yard
  objects:
    - {name: Still, at: [-2, 0, 5], MeshRenderer: {model: stool, static: true}}
    - {name: Moving, at: [0, 0, 5], MeshRenderer: {model: stool}}
    - {name: Mirrored, at: [2, 0, 5], scale: [-1, 1, 1], MeshRenderer: {model: stool}}
    - {name: Tinted, at: [4, 0, 5], MeshRenderer: {model: stool, color: "#ff000080"}}
)");
        The<Scenes>().LoadNow("Yard");
    }

    void Gather() { queue.Gather(The<RenderScene>().meshes.All(), {.mask = LayerMask::Of({0})}); }

    MeshQueue queue;
};

TEST_F(ShadeBatchTest, ShadesOfStillMovingMirroredAndTintedMeshesShareOneDrawFacingUp) {
    Gather();
    ASSERT_EQ(queue.shades.size(), 1u);
    const MeshDraw& batch = queue.shades[0];
    // Four rectangles of 6 indices each.
    EXPECT_EQ(batch.run.count, 4 * 6u);
    EXPECT_EQ(batch.look.blend, Blend::Shade);
    EXPECT_NEAR(batch.bounds.min.x, -2.5f, 0.01f);
    EXPECT_NEAR(batch.bounds.max.x, 4.5f, 0.01f);

    const Mesh& mesh = *batch.mesh;
    int tinted = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]]; };
        const Vec3 outwards =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GT(outwards.y, 0) << "triangle " << i / 3;
        EXPECT_NEAR(corner(0).position.y, 0.01f, 0.001f);
        if (corner(0).position.x > 3) {
            // The tint multiplies the colour of the shape: green and blue vanish, and alpha
            // becomes 0x80 * 0x80 / 255, about 0x40.
            EXPECT_EQ(corner(0).color, (std::array<std::uint8_t, 4>{0x10, 0, 0, 0x40}));
            ++tinted;
        }
    }
    EXPECT_EQ(tinted, 2);

    // What moves is laid out again; what is hidden or covered by a picture leaves the batch.
    Find("Moving").SetPosition({0, 1, 5});
    Find("Still").SetActive(false);
    Find<MeshRenderer>("Mirrored").SetMaterial(&world->GetContent().Get<Material>("cloth"));
    Gather();
    // Moving and Tinted stay in the batch, while the picture on Mirrored needs a draw of its own.
    ASSERT_EQ(queue.shades.size(), 2u);
    EXPECT_EQ(queue.shades[0].run.count, 2 * 6u);
    // The bounds take in the whole stool, whose top is at 1 + 0.4, although its shade lies at
    // 1.01.
    EXPECT_NEAR(queue.shades[0].bounds.max.y, 1.4f, 0.01f);
    EXPECT_EQ(queue.shades[1].renderer, &Find<MeshRenderer>("Mirrored"));
}

TEST_F(ShadeBatchTest, AViewThatBatchesTheShadesOfOneOfTheLastTwoKeepsItsBatch) {
    const auto batched = [&] {
        Gather();
        return queue.shades.at(0).mesh;
    };
    const auto first = batched();
    EXPECT_EQ(batched(), first);

    Find("Moving").SetPosition({0, 1, 5});
    const auto raised = batched();
    EXPECT_NE(raised, first);
    EXPECT_NEAR(
        std::ranges::max(raised->vertices, {}, [](const Vertex& v) { return v.position.y; }).position.y,
        1.01f, 0.001f);
    Find("Moving").SetPosition({0, 0, 5});
    // Back in the first arrangement, the very same mesh is expected, not an equal one built anew.
    EXPECT_EQ(batched(), first);

    Find<MeshRenderer>("Tinted").SetColor(kWhite);
    const auto untinted = batched();
    EXPECT_NE(untinted, first);
    EXPECT_NE(untinted, raised);
    // Without the tint, the 4 corners of each of the four shades carry the colour of the model.
    EXPECT_EQ(std::ranges::count(untinted->vertices, std::array<std::uint8_t, 4>{0x10, 0x20, 0x40, 0x80},
                                 &Vertex::color),
              16);
}

TEST(ProminenceTest, SmallThingsShrinkAwayAtTheFarClipAndBuildingsStay) {
    const Viewpoint view{.lens = {.farClip = 40}};
    const auto at = [&](float distance, float size) {
        return Prominence::Of(Bounds::Around({0, 0, distance}, Vec3(size)), view, {});
    };
    EXPECT_EQ(at(3, 1).detail, Detail::Near);
    EXPECT_EQ(at(15, 1).detail, Detail::Middle);
    EXPECT_EQ(at(30, 1).presence, 1);
    for (float distance = 30; distance < 45; distance += 0.1f) {
        // Steps of at most 0.03 spread the fall from 1 to 0 over at least 34 steps, or 3.4 m, so
        // nothing pops out of sight.
        EXPECT_NEAR(at(distance, 1).presence, at(distance + 0.1f, 1).presence, 0.03f);
    }
    EXPECT_EQ(at(41, 1).presence, 0);
    EXPECT_EQ(at(20, 0.05f).presence, 0);
    // Three times the far clip away, a thing 6 m in size is still fully present, in its coarsest
    // detail here.
    EXPECT_EQ(at(120, 6).presence, 1);
    EXPECT_EQ(at(120, 6).detail, Detail::Far);
}

}  // namespace
}  // namespace varuk
