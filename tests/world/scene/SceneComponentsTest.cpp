/*
 * Exercises small scene components through the engine itself. Each test launches a scene from
 * text, looks its objects up by name, moves them or calls their components, and lets frames or
 * seconds run where a component needs time to react. The expected numbers follow from the
 * positions in that text, so a change to a scene usually means new expectations below it.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Outline.h"
#include "engine/widgets/ImageBox.h"
#include "support/SavedGameTest.h"
#include "world/scene/ContactRelays.h"
#include "world/scene/CreateRenderTextureUtility.h"
#include "world/scene/GenericAreaBoundaryScript.h"
#include "world/scene/HightlightObject.h"
#include "world/scene/LineScripts.h"
#include "world/scene/PoseScripts.h"

namespace varuk {
namespace {

using SceneComponents = SavedGameTest;
using testing::ElementsAre;

TEST_F(SceneComponents, AnAreaIncludesItsEdgesAndMindsHeightOnlyWhenAsked) {
    Launch("Game", R"(
    - {name: A, at: [-1, 2, 4]}
    - {name: B, at: [3, 0, 1]}
    - {name: Flat, GenericAreaBoundaryScript: {areaBoundaryTopLeft: A, areaBoundaryBotRight: B}}
    - {name: Box, GenericAreaBoundaryScript: {areaBoundaryTopLeft: A, areaBoundaryBotRight: B, includeYAxis: true}}
)");
    const auto& flat = Find<GenericAreaBoundaryScript>("Flat");
    const auto& box = Find<GenericAreaBoundaryScript>("Box");
    // The corners A and B span x from -1 to 3, y from 0 to 2 and z from 1 to 4. Both corners
    // themselves must count as inside.
    EXPECT_TRUE(box.IsWithinBoundary({-1, 2, 4}) && box.IsWithinBoundary({3, 0, 1}));
    EXPECT_TRUE(flat.IsWithinBoundary({0, 99, 2}));
    EXPECT_FALSE(box.IsWithinBoundary({0, 99, 2}));
    // Each point leaves the area by 0.1 on just one side, so a single wrong comparison shows.
    for (const Vec3& outside : {Vec3(-1.1f, 1, 2), Vec3(3.1f, 1, 2), Vec3(0, 1, 0.9f), Vec3(0, 1, 4.1f)})
        EXPECT_FALSE(flat.IsWithinBoundary(outside));
    // The positions are random, hence the repeated draws. Without the y axis the height is not
    // drawn: it is that of corner A, 2.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(box.IsWithinBoundary(box.GetRandomPosWithinBoundary()));
        EXPECT_EQ(flat.GetRandomPosWithinBoundary().y, 2);
    }
    Find("B").Destroy();
    RunFrames();
    // This point lay inside while B stood. With a corner gone, the answer has to be no.
    EXPECT_FALSE(flat.IsWithinBoundary({0, 1, 2}));
}

TEST_F(SceneComponents, PlayerOnlyRelaysPassOverOthersAndEnteringDuringAFight) {
    Launch("Game", R"(
    - name: Porch
      BoxCollider: {size: 2, trigger: true}
      TriggerEnterExitBGMArea: {areaEnum: Rumah}
      TriggerEnterRelay: {isTriggeredPlayerOnly: true, onEnter: TriggerEnterExitBGMArea.EnterArea}
      TriggerExitRelay: {isTriggeredPlayerOnly: true, onExit: TriggerEnterExitBGMArea.ExitArea}
    - {name: Me, tag: Player, at: [9, 0, 0], RigidBody: {kinematic: true}, SphereCollider: {}}
    - {name: Neighbour, at: [9, 0, 0], RigidBody: {kinematic: true}, SphereCollider: {}}
)");
    std::string heard;
    Find<TriggerEnterRelay>("Porch").onEnter.Add(&roles, [&] { heard += "in "; });
    Find<TriggerExitRelay>("Porch").onExit.Add(&roles, [&] { heard += "out "; });
    // Puts the body on the porch, then back at x = 9, with frames after each move for the contact
    // to be noticed. The exchange empties what was heard, so each call reports its own pass alone.
    const auto passThrough = [&](const char* who) {
        for (const float x : {0, 9}) {
            Find(who).SetPosition({x, 0, 0});
            RunFrames(4);
        }
        return std::exchange(heard, "");
    };
    EXPECT_EQ(passThrough("Neighbour"), "");
    EXPECT_EQ(passThrough("Me"), "in out ");
    // The fight holds back the entering only. Leaving is still relayed, so whatever entering had
    // started can end.
    Game().isPremanWild = true;
    EXPECT_EQ(passThrough("Me"), "out ");
}

TEST_F(SceneComponents, ACableArchesAndAnOutlineCloses) {
    Launch("Game", R"(
    - {name: A, LineRenderer: {}}
    - {name: B, at: [2, 0, 0], LineRenderer: {}}
    - {name: C, at: [0, 0, 10], LineRenderer: {}}
    - {LineRendering: {transforms: [A, B, C], lineRenderer: [A, B, C]}}
    - {name: Cable, LineRenderer: {}, LineRendererSmoother: {lineRenderer: .}}
)");
    // A stands at the origin, so the last line runs from C back to A and closes the outline.
    EXPECT_THAT(Find<LineRenderer>("C").points, ElementsAre(Vec3(0, 0, 10), Vec3(0)));
    EXPECT_EQ(Find<LineRenderer>("C").tiling, 2);

    Find<LineRendererSmoother>("Cable").SetSmoothLine(Find("A"), Find("B"));
    const std::vector<Vec3>& cable = Find<LineRenderer>("Cable").points;
    // Index 6 is the middle of 13 points: x is halfway between 0 and 2, and y is the height of the
    // arch. The size is asserted first, as a shorter line would have no such point.
    ASSERT_EQ(cable.size(), 13u);
    EXPECT_THAT(cable[6], IsNear(Vec3(1, 0.375f, 0), 1e-4f));
}

TEST_F(SceneComponents, AFollowerTakesOnlyItsAxesFromATurningLeader) {
    Launch("Game", R"(
    - {name: Goal, turn: 40}
    - {name: Leader, at: [1, 2, 3], RotateObjectScript: {}}
    - name: Follower
      at: [7, 8, 9]
      FollowObjectScript: {objectToFollow: Leader, followPosX: true, followPosZ: true, ThisRotZFollowObjRot: Y}
)");
    Find<RotateObjectScript>("Leader").RotateInPlace(Find("Goal"));
    RunSeconds(0.4f);
    // x and z come from the leader, while y stays the follower's own 8. The leader's turn about Y
    // shows up as the follower's turn about Z.
    EXPECT_EQ(Find("Follower").Position(), Vec3(1, 8, 3));
    EXPECT_LT(Angle(Find("Follower").Rotation(), FromEuler({0, 0, 40})), 0.2f);
}

TEST_F(SceneComponents, AHighlightStartsOffAndGoesWithItsComponent) {
    Launch("Game", "    - {name: Thing, HightlightObject: {}}\n");
    // The scene lists no Outline, so the highlight component has to bring one.
    const auto& outline = Find<Outline>("Thing");
    EXPECT_FALSE(outline.IsOn());
    Find<HightlightObject>("Thing").Highlight(true);
    EXPECT_TRUE(outline.IsOn());
    // Disabled while highlighted: the outline must go out without a call to Highlight(false).
    Find<HightlightObject>("Thing").SetEnabled(false);
    EXPECT_FALSE(outline.IsOn());
}

TEST_F(SceneComponents, APreviewHoldsItsModelStillAndNeverDrawsOnTheScreen) {
    Launch("Game", R"(
    - name: Preview
      at: [0, 50, 0]
      Camera: {mask: UICamera}
      CreateRenderTextureUtility: {camera: ., modelTransform: .}
    - {Canvas: {}, children: {name: Image, ImageBox: {}}}
- Template: guest
  name: Guest
  RigidBody:
  SphereCollider:
  children: [{name: Hat}, {name: Canvas Customer}]
)");
    auto& preview = Find<CreateRenderTextureUtility>("Preview");
    const auto& camera = Find<Camera>("Preview");
    preview.CreateRenderTexture(Find<ImageBox>("Image"));
    preview.CreateModel(world->GetContent().Get<Template>("guest"));
    // Half a second is time enough for a body with gravity to fall well below the camera's height
    // of 50.
    RunSeconds(0.5f);
    EXPECT_EQ(Find<ImageBox>("Image").GetTexture()->Size(), IVec2(512));
    EXPECT_THAT(Find("Guest").Position(), IsNear(Vec3(0, 50, 0), 1e-3f));
    // The model's parts are moved to a layer this camera sees, except the guest's own canvas,
    // which would otherwise show in the picture.
    EXPECT_TRUE(camera.mask.Contains(Find("Hat").GetLayer()));
    EXPECT_FALSE(camera.mask.Contains(Find("Canvas Customer").GetLayer()));

    preview.DisposeRenderTexture();
    // Disposing has to undo all three: the camera's target, its running and the image's texture.
    EXPECT_FALSE(camera.target || camera.IsRunning() || Find<ImageBox>("Image").GetTexture());
}

}  // namespace
}  // namespace varuk
