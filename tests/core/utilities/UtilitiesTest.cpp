/*
 * Tests small scene helpers one at a time: objects switched by device, gender or build, the timed
 * hiding of an object, culling thresholds, the listing of children and the memory overlay.
 */
#include "core/save/OfflineDataManager.h"
#include "core/utilities/Extensions.h"
#include "core/utilities/MemoryStatsScript.h"
#include "engine/platform/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/TextLabel.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using Utilities = WorldTest;

TEST_F(Utilities, SwitchesFollowTheDeviceThePlayerAndTheBuild) {
    for (const bool isMobile : {false, true}) {
        StartWithRealContent(R"(
- Template: switches
  MobilePCObjectActivator: {activeOnMobile: Stick, activeOnPC: Keys}
  PlayerGenderObjectActivator: {objectsActiveIfMale: {objectsToActivate: He, objectsToDeactivate: She}}
  DemoVersionObjectActivator: {objectsInDemo: {objectsToActivate: [Gone, Demo], objectsToDeactivate: Full}}
  children:
    [{name: Stick}, {name: Keys}, {name: He}, {name: She}, {name: Gone}, {name: Demo}, {name: Full, active: false},
     {from: Managers/GameManager}])");
        The<Display>().SetMobile(isMobile);
        // The desktop round uses gender 0 and the mobile round 1, so one flag predicts both pairs.
        // Both values are in place before the switches are spawned.
        OfflineDataManager::Instance()->gender = isMobile ? 1 : 0;
        Spawn("switches");
        // The demo switch still lists this object, and must get past a destroyed entry to reach
        // the ones after it.
        Find("Gone").Destroy();
        RunFrames(2);
        EXPECT_EQ(Find("Stick").IsActive(), isMobile);
        EXPECT_NE(Find("Keys").IsActive(), isMobile);
        EXPECT_EQ(Find("She").IsActive(), isMobile);
        EXPECT_NE(Find("He").IsActive(), isMobile);
        // Outside a demo the two lists trade places: Full starts hidden and is turned on, while
        // Demo is turned off.
        EXPECT_TRUE(Find("Full").IsActive() && !Find("Demo").IsActive());
    }
}

TEST_F(Utilities, ShowingAnObjectAgainStartsItsWaitAnew) {
    Start(
        "- {Template: puff, turn: [30, 0, 0], Rotate: , AutomaticallyDeactivateObject: {deactivateDelay: "
        "1}}");
    Object& puff = Spawn("puff");
    RunSeconds(0.9f);
    // A turn of 90 degrees in 0.9 seconds about the upright axis, with the tilt of 30 from the
    // template left as it was.
    EXPECT_THAT(puff.Euler(), IsNear(Vec3(30, 90, 0), 0.1f));
    puff.SetActive(false);
    puff.SetActive(true);
    // By now 1.8 seconds have passed since the spawn but 0.9 since it was shown again, so the
    // delay of 1 second is over only after the next step.
    RunSeconds(0.9f);
    EXPECT_TRUE(puff.IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(puff.IsActive());
}

TEST_F(Utilities, FiguresTakeTheMobileThresholdsOfTheirKind) {
    Start(R"(
- Template: Managers/LODGroupManager
  LODGroupManager:
    pedistrianCullLODGroup: {lODGroupCullPC: 1, lODGroupCullMobile: 4}
    pedistrianLevel1LODGroup: {lODGroupCullMobile: 25}
    generalCullLODGroup: {lODGroupCullMobile: 2}
- {Template: walker, LODGroupSetting: {LODType: Pedestrian}, children: {name: Body, MeshRenderer: }}
- {Template: bin, LODGroupSetting: {LODType: General}, MeshRenderer: })");
    Spawn("walker");
    Spawn("bin");
    RunFrames();
    // Thresholds are given in percent and stored as fractions: 4 becomes 0.04, where the PC value
    // would give 0.01. The walker's setting reaches the renderer of its child, and the bin, whose
    // kind has no first level, gets no plainBelow.
    EXPECT_EQ(Find<MeshRenderer>("Body").cullBelow, 0.04f);
    EXPECT_EQ(Find<MeshRenderer>("Body").plainBelow, 0.25f);
    EXPECT_EQ(Find<MeshRenderer>("bin").cullBelow, 0.02f);
    EXPECT_FALSE(Find<MeshRenderer>("bin").plainBelow);
}

TEST_F(Utilities, ListingChildrenLeavesOutEffectsButNotWhatIsBelowThem) {
    StartWithRealContent(R"(
- Template: tree
  children: [{name: A, layer: Effects, children: {name: B, layer: Default}}, {name: C, active: false}])");
    std::vector<Handle<Object>> list;
    TransformExtensions::GetAllTransformChildren(Spawn("tree"), list);
    // The root is not in its own list, A is skipped for its layer while its child is kept, and
    // being inactive does not leave C out.
    EXPECT_THAT(list, testing::ElementsAre(&Find("B"), &Find("C")));
}

TEST_F(Utilities, TheMemoryOverlayShowsFigures) {
    StartWithRealContent();
    MemoryStatsScript::Instance();
    RunFrames();
    // The first digit may not be 0, so a figure that was never filled in fails.
    EXPECT_THAT(Find<TextLabel>("Figures").Text(),
                testing::ContainsRegex("System Used Memory: [1-9][0-9]* MB"));
}

}  // namespace
}  // namespace varuk
