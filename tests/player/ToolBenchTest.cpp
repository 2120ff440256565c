/*
 * Loads the real tool bench scene and tries each thing on it: the segmented bar, the test tools,
 * the quick wrench, the steam pipe, the lamp switch and the paint swatches. Objects are found by
 * their names and paths in that scene, so renaming them there breaks these tests. Most checks call
 * the component directly instead of pressing keys, and then let time run to either side of a
 * delay. SetUp already uses up half a second, which counts towards anything that started with the
 * scene.
 */
#include "app/SaveTables.h"
#include "combat/health/PlayerHealthSystem.h"
#include "combat/minigames/WrenchMiniGame.h"
#include "core/save/SaveOrder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "player/hub/PlayerScript.h"
#include "player/rig/InteractReceiver.h"
#include "player/tools/MinigameTool.h"
#include "player/tools/ObstacleHealthIndicator.h"
#include "player/tools/TestTools.h"
#include "support/SavedGameTest.h"
#include "world/decor/PaintableSurfaces.h"

namespace varuk {
namespace {

/// The tool bench, the scene where the test tools and the segmented bar are tried out.
class ToolBenchTest : public SavedGameTest {
protected:
    void SetUp() override {
        Store(GameWith(0));
        Launch("");
        The<LoadOrder>() = MakeLoadOrder();
        The<SaveOrder>() = MakeSaveOrder();
        Enter("Tool Bench");
        RunSeconds(0.5f);
        // Fetched only after Enter, as the bar belongs to the scene being loaded.
        bar = Find("Worn Crate/Bar").Get<ObstacleHealthIndicator>();
    }

    Handle<ObstacleHealthIndicator> bar;
};

TEST_F(ToolBenchTest, ASegmentedBarStepsBySegmentsAndFadesOutAfterItsCompleteIcon) {
    EXPECT_FLOAT_EQ(bar->Alpha(), 0) << "hidden until it is shown";
    bar->InitBar();
    EXPECT_FLOAT_EQ(bar->Fill(), 1) << "a decreasing bar starts full";
    // The plate shows the variant that matches the bar's number of segments, here three.
    EXPECT_TRUE(Find("Worn Crate/Bar/Plate/Of 3").IsActive());
    EXPECT_FALSE(Find("Worn Crate/Bar/Plate/Of 7").IsActive());
    bar->ShowBar(true);
    EXPECT_FLOAT_EQ(bar->Alpha(), 1);

    // Takes two segments off, so the fill heads for 1 - 2/3 = 1/3. After 0.1 seconds it must still
    // be on its way.
    bar->UpdateBarVisual(2);
    RunSeconds(0.1f);
    EXPECT_GT(bar->Fill(), 1.0f / 3);
    EXPECT_LT(bar->Fill(), 1);
    RunSeconds(0.2f);
    EXPECT_NEAR(bar->Fill(), 1.0f / 3, 1e-4f) << "two of three segments in a quarter of a second";
    // Five more segments than a third can give: the fill stops at 0.
    bar->UpdateBarVisual(5);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(bar->Fill(), 0) << "never below empty";

    bar->ShowComplete(true);
    EXPECT_TRUE(Find("Worn Crate/Bar/Plate/Done").IsActive());
    EXPECT_FALSE(Find("Worn Crate/Bar/Plate/Icon").IsActive());
    // Hiding after ShowComplete first waits with the bar in full view: nothing has changed after
    // 0.9 seconds, and by 1.5 it is more than half gone.
    bar->HideBar(true);
    EXPECT_FLOAT_EQ(bar->Alpha(), 1) << "the complete icon stays for its delay";
    RunSeconds(0.9f);
    EXPECT_FLOAT_EQ(bar->Alpha(), 1);
    RunSeconds(0.6f);
    EXPECT_LT(bar->Alpha(), 0.5f) << "and then the bar fades out";

    // Starting again in the middle of the fade hides the bar at once and takes the complete icon
    // away.
    bar->InitBar();
    EXPECT_FLOAT_EQ(bar->Alpha(), 0);
    EXPECT_FALSE(Find("Worn Crate/Bar/Plate/Done").IsActive());
}

TEST_F(ToolBenchTest, QuickStepsOfTheBarAddUpAndANewStartStopsThemMoving) {
    bar->InitBar();
    bar->UpdateBarVisual(1);
    RunSeconds(0.1f);
    // Arrives while the first step is still moving. It must count from that step's goal, 2/3 - 1/3
    // = 1/3; counted from the fill visible at that moment it would end higher.
    bar->UpdateBarVisual(1);
    RunSeconds(0.4f);
    EXPECT_NEAR(bar->Fill(), 1.0f / 3, 1e-4f) << "two segments, though the second came mid-step";

    bar->UpdateBarVisual(1);
    RunSeconds(0.1f);
    // The third step is still heading for 0 here. Unless the new start stops it, it would go on
    // pulling the full bar down.
    bar->InitBar();
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(bar->Fill(), 1) << "full again, and not dragged on by the step before";
}

TEST_F(ToolBenchTest, TheTestToolsFireHealAndTakeAwayTheirTarget) {
    auto& pistol = Find<TestGunPickable>("Test Pistol");
    EXPECT_TRUE(pistol.CanInteract());
    pistol.Interact();
    RunFrames();
    const auto bullets = world->FindAll<TestBulletGunPickable>();
    ASSERT_EQ(bullets.size(), 1u);
    const Vec3 start = bullets.front()->Position();
    // Half a second at 10 metres a second makes the expected 5 metres.
    RunSeconds(0.5f);
    EXPECT_NEAR(glm::distance(bullets.front()->Position(), start), 5, 0.3f) << "ten metres a second";

    PlayerHealthSystem& health = *PlayerScript::Instance()->playerHealth;
    // Health is lowered first, so that there is room for the one point the sweet gives back.
    health.AddHealth(-10);
    const float before = health.HealthPoint();
    Find<TestInteractableHeldPickable>("Test Sweet").AnimEventDoneInteract();
    EXPECT_FLOAT_EQ(health.HealthPoint(), before + 1);

    Find<TestTargetInteractPickable>("Test Block").Interacted({});
    RunFrames();
    EXPECT_TRUE(world->FindAll<TestTargetInteractPickable>().empty());
}

TEST_F(ToolBenchTest, TheQuickWrenchStartsTheRepairOfTheBoltAheadWithItsOwnSpeedAndScore) {
    Find<InteractablePickableWithRaycastWrench>("Quick Wrench").CheckRaycastAndInteract();
    // Behind the fade.
    RunSeconds(1.5f);
    const auto& game = Find<WrenchMiniGame>("Mini Games/Wrench Minigame");
    // The state leaves NONE once the minigame has begun, whatever stage it has reached since.
    EXPECT_NE(game.miniGameState, MiniGameState::NONE);
    EXPECT_FLOAT_EQ(game.valueScore, 25);
    // The score is kept by the minigame itself, but the speed ends up on its drag area.
    EXPECT_FLOAT_EQ(Find<WrenchRotateOnDrag>("Mini Games/Wrench Minigame/Drag Area").speed, 1);
    EXPECT_TRUE(Find("Test Bolt/Close-up").IsActive()) << "the view of the bolt";
}

TEST_F(ToolBenchTest, ThePipePuffsOnItsIntervalTheSwitchAnswersByNameAndTheSwatchesShowTheirPaints) {
    const auto& puff = Find<ParticleEmitter>("Steam Pipe/Puff");
    // With the half second of SetUp this makes 1.5 seconds, short of the pipe's 2. The next 0.8
    // bring it to 2.3.
    RunSeconds(1);
    EXPECT_EQ(puff.ParticleCount(), 0) << "not before its two seconds";
    RunSeconds(0.8f);
    EXPECT_GT(puff.ParticleCount(), 0);

    const Object& light = Find("Bench Lamp/Light");
    auto& receiver = Find<InteractReceiver>("Lamp Switch");
    // If both requests counted, the lamp would go on and straight off again, so finding it lit
    // shows that the second was dropped.
    receiver.InteractRequest();
    receiver.InteractRequest();
    RunSeconds(0.3f);
    EXPECT_TRUE(light.IsActiveSelf()) << "two requests at once are one press";
    // Lets the switch's cooldown run out, or the third request would be dropped as well.
    RunSeconds(0.6f);
    receiver.InteractRequest();
    RunSeconds(0.3f);
    EXPECT_FALSE(light.IsActiveSelf());

    const auto& paints = Find<PaintColorManager>("Paints");
    for (const char* paint : {"mint", "rose"}) {
        // Anything that does not begin with m is looked up as Rose, so a further paint in the list
        // needs a choice of its own here.
        auto& swatch = Find<MeshRenderer>(std::string("Swatches/") + (paint[0] == 'm' ? "Mint" : "Rose"));
        EXPECT_EQ(swatch.GetSlot("paint").material, paints.GetPaint(paint)->mat) << paint;
    }
}

}  // namespace
}  // namespace varuk
