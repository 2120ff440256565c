/*
 * Runs the map in a small yard and checks how a tracked quest or a chosen point turns into a guide
 * along the ground, an indicator on the target and a marker on the minimap. Marking goes through
 * the map screen, which writes the choice to the save and then updates the shared scene objects
 * that Stuff returns. A tracked quest takes precedence over a chosen point. Much of the result
 * comes later, as the guide restarts, the trigger arms or the barriers fade, so the tests move the
 * player and let time pass before they look.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/OffScreenIndicator.h"
#include "engine/widgets/Widget.h"
#include "quests/manager/QuestManager.h"
#include "quests/markers/QuestMarkableListScript.h"
#include "quests/story/StoryReferenceManager.h"
#include "world/clock/ClockTest.h"
#include "world/map/MapMarkerPathAgentScript.h"
#include "world/map/MapScreenScript.h"
#include "world/map/Minimap.h"

namespace varuk {
namespace {

/// A yard of 40 by 40 metres with the map's objects, four marker targets and a player at its middle who looks
/// along +Z. The quest "near" points at a target 3 m ahead; "walk" at the first of its targets in this scene
/// that is active; "beyond" at one far from the walkable ground, unless the stories' own target of that ID is
/// there.
class MapTest : public ClockTest {
protected:
    void SetUp() override {
        ClockTest::Begin(9, R"(
    - {from: Managers/StatTrackingSystem}
    - name: Quests
      QuestManager: {_questNPCHolderList: [map-chain]}
    - {name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
    - {name: Surface, NavSurface: {size: [40, 10, 40]}}
    - {name: Map, from: map/scene}
    - name: Targets
      QuestMarkableListScript:
      children:
        - {name: Elsewhere, at: [-6, 0, 0], QuestMarkableScript: {markableIDEnum: tutorialDropOff}}
        - {name: Hidden Rice, active: false, at: [-5, 0, 0], QuestMarkableScript: {markableIDEnum: tutorialTakeRice}}
        - name: Rice
          at: [12, 0, 0]
          QuestMarkableScript: {markableIDEnum: tutorialTakeRice, onScreenIndicatorColorType: MainQuest, onScreenIndicatorOffsetPos: [0, 1.5, 0]}
        - {name: Near, at: [0, 0, 3], QuestMarkableScript: {markableIDEnum: tutorialAssembling, useOnScreenIndicator: false}}
        - {name: Beyond, at: [33, 0, 33], QuestMarkableScript: {markableIDEnum: tutorialCookRice}}
    - name: Stories
      StoryReferenceManager:
      children:
        - {name: Story Cooker, at: [0, 0, -8], QuestMarkableScript: {markableIDEnum: tutorialCookRice}}
        - {name: Story Rice, active: false, at: [0, 0, -6], QuestMarkableScript: {markableIDEnum: tutorialTakeRice}}
    - name: Nets
      children:
        - {name: West Net, from: map/barrier, with: {length: 6}, at: [-18, 1, 0], MapBarrier: {otherBarrrier: [../East Net]}}
        - {name: East Net, from: map/barrier, with: {length: 6}, at: [-18, 1, 12]}
    - name: Teleporters
      ChangeSceneTeleportManager:
      children:
        - {name: Gate 1, at: [-15, 0, 10], OnTriggerChangeSceneTeleport: {sceneName: Game, spawnAbisTeleportPos: Arrival}, children: [{name: Arrival, at: [0, 0, -2]}]}
        - {name: Gate 2, at: [15, 0, 10], OnTriggerChangeSceneTeleport: {sceneName: Lobby, spawnAbisTeleportPos: Arrival}, children: [{name: Arrival, at: [0, 0, -2]}]}
        - {name: Gate 3, at: [15, 0, -10], OnTriggerChangeSceneTeleport: {sceneName: Game, spawnAbisTeleportPos: Arrival}, children: [{name: Arrival, at: [0, 0, -2]}]}
    - name: Player
      tag: Player
      at: [0, 0.9, 0]
      RigidBody: {kinematic: true}
      CapsuleCollider: {radius: 0.4, height: 1.8}
- QuestNPCHolder: map-chain
  questChainStringID: quest-chain-tutorial
  questNPCs:
    - {QuestID: walk, questNameStringID: quest-tutorial-2-name, questDescStringID: quest-tutorial-2-desc, NextQuestID: near,
       markableList: [{sceneLocation: Town, markableTargetIDEnum: tutorialDropOff}, {sceneLocation: Game, markableTargetIDEnum: tutorialTakeRice}]}
    - {QuestID: near, questNameStringID: quest-tutorial-3-name, questDescStringID: quest-tutorial-3-desc, NextQuestID: hud,
       markableList: {sceneLocation: Game, markableTargetIDEnum: tutorialAssembling}}
    - {QuestID: hud, questNameStringID: quest-tutorial-5-name, questDescStringID: quest-tutorial-5-desc, markableType: ShowOnHUDOnly,
       markableList: {sceneLocation: Game, markableTargetIDEnum: tutorialAssembling}, NextQuestID: beyond}
    - {QuestID: beyond, questNameStringID: quest-tutorial-6-name, questDescStringID: quest-tutorial-6-desc,
       markableList: {sceneLocation: Game, markableTargetIDEnum: tutorialCookRice}}
)");
        // The quests are loaded before Init, because Init takes the marked quest from the save and
        // drops it if it has been claimed.
        QuestManager::Existing()->LoadQuestData({});
        // As the game manager does last as it loads; this yard's player has no player script to bind.
        Map().Init();
        Map().player = &Player();
    }

    static MapScreenScript& Map() { return *MapScreenScript::Existing(); }
    static MapStuffSceneInstance& Stuff() { return *MapStuffSceneInstance::Existing(); }
    static MapMarkerPathAgentScript& Guide() { return *Stuff().markerAgent; }
    static Object& Indicator() { return *Stuff().onScreenIndicatorTarget; }
    Object& Player() const { return *world->FindObject("Player"); }
    Object& Named(std::string_view name) const { return *world->FindObject(name); }
    // The quest is dereferenced unchecked, so the ID must be one of those in map-chain above.
    void Track(std::string_view id) {
        Map().SetMapMarkerForQuest(*QuestManager::Existing()->GetQuestNPC(id));
    }
};

TEST_F(MapTest, AQuestLeadsToItsFirstActiveTargetInThisScene) {
    Track("walk");
    EXPECT_EQ(Save().playerMarkedQuestID, "walk");
    // Tracking a quest stores its ID and no position, so the save does not name a quest and a
    // point at once.
    EXPECT_EQ(Save().playerMarkerPos, kNoMarkerTarget);
    // The drop-off is in another scene and the first rice target is switched off: the guide heads for the
    // rice at x = 12, and the indicator stands on it in the main quests' colour.
    ASSERT_EQ(Map().CurrentQuestTarget().Get(), Named("Rice").Get<QuestMarkableScript>().Get());
    // Story Rice has the same target ID and the stories come first, but it is switched off, so the
    // search passes on to the scene's own Rice.
    EXPECT_TRUE(Guide().IsShowing());
    EXPECT_THAT(Guide().Target(), IsNear(Vec3(12, 0, 0), 0.3f));
    ASSERT_TRUE(Indicator().IsActive());
    EXPECT_THAT(Indicator().Position(), IsNear(Vec3(12, 0, 0), 1e-3f));
    const auto& indicator = *Indicator().Get<IndicatorTarget>();
    EXPECT_EQ(indicator.color, Game().onScreenIndicatorMarkerMainQuestColor);
    // The height of 1.5 m is kept as an offset; the indicator object itself stands on the ground
    // at the target.
    EXPECT_THAT(indicator.offset, IsNear(Vec3(0, 1.5f, 0), 1e-4f));

    // Far from the target the guide glows; once the way left is shorter than 5 m, it stops at its next start.
    EXPECT_TRUE(Guide().IsEmitting());
    // From x = 9 only 3 m are left to the rice at 12; from x = -4 it is 16 m. The glow is decided
    // when the guide restarts, so each move is followed by a wait slightly longer than the delay
    // between restarts.
    Player().SetPosition({9, 0.9f, 0});
    RunSeconds(Guide().restartFromPlayerDelay + 0.2f);
    EXPECT_FALSE(Guide().IsEmitting());
    Player().SetPosition({-4, 0.9f, 0});
    RunSeconds(Guide().restartFromPlayerDelay + 0.2f);
    EXPECT_TRUE(Guide().IsEmitting());

    // A target without the indicator leaves it hidden; one close by shows no glow.
    // The stories' targets come before the scene's own.
    Track("beyond");
    EXPECT_EQ(Map().CurrentQuestTarget().Get(), Named("Story Cooker").Get<QuestMarkableScript>().Get());
    EXPECT_THAT(Guide().Target(), IsNear(Vec3(0, 0, -8), 0.3f));

    // Back at the origin the player is 3 m from Near, below the 5 m at which the glow stops. From
    // the last place, 9 m along X, it would have been about 5 m or more away only by chance of the
    // path, so the position is set first.
    Player().SetPosition({0, 0.9f, 0});
    Track("near");
    EXPECT_TRUE(Guide().IsShowing());
    EXPECT_FALSE(Indicator().IsActive());
    EXPECT_FALSE(Guide().IsEmitting());
}

TEST_F(MapTest, QuestsShownOnlyOnTheHudOrOutOfReachGetNoGuide) {
    Track("walk");
    ASSERT_TRUE(Guide().IsShowing());
    // This quest has the same target as "near", so it is its type, ShowOnHUDOnly, that keeps the
    // guide and the indicator away. The quest still counts as tracked.
    Track("hud");
    EXPECT_EQ(Save().playerMarkedQuestID, "hud");
    EXPECT_FALSE(Guide().IsShowing());
    EXPECT_FALSE(Indicator().IsActive());

    // Nothing leads to a target far from the walkable ground: the guide forgets the quest, and only the
    // indicator is left.
    Named("Story Cooker").SetActive(false);
    // With the story's target switched off the search finds Beyond at (33, 0, 33), while the
    // walkable surface ends 20 m from the middle.
    Track("beyond");
    EXPECT_FALSE(Guide().IsShowing());
    EXPECT_EQ(Guide().TargetedQuest(), nullptr);
    EXPECT_TRUE(Indicator().IsActive());

    Map().ClearMapMarker();
    EXPECT_EQ(Save().playerMarkedQuestID, "");
    EXPECT_FALSE(Indicator().IsActive());
}

TEST_F(MapTest, TheGuideStartsAheadOfThePlayerShortOfAWall) {
    struct Case {
        std::optional<float> wallAt;
        float start;
    };
    // Without a wall the guide starts 3 m ahead. A wall at 2 m brings it back to 1.5, half a metre
    // short; at 0.4 m that would lie behind the player, so it starts at the player's own place.
    for (const Case& c : {Case{{}, 3}, Case{2.0f, 1.5f}, Case{0.4f, 0}}) {
        Object* wall = nullptr;
        if (c.wallAt) {
            wall = &world->Create("Wall");
            // The wall is 0.2 m thick, so its middle is set 0.1 m further on and its near face
            // lies exactly at wallAt.
            wall->SetPosition({0, 1, *c.wallAt + 0.1f});
            wall->Add<BoxCollider>().SetSize({4, 2, 0.2f});
            RunFrames();
        }
        Track("walk");
        EXPECT_NEAR(Guide().Position().z, c.start, 0.05f) << "wall at " << c.wallAt.value_or(-1);
        // The rice lies towards +X, yet the start has x = 0: it is placed along the player's view
        // and not along the way to the target.
        EXPECT_NEAR(Guide().Position().x, 0, 0.05f);
        if (wall) wall->Destroy();
        // Lets the destroyed wall go before the next case, which would otherwise start short of
        // it.
        RunFrames();
    }
}

TEST_F(MapTest, AChosenPointClearsOnlyOnceItsTriggerIsArmed) {
    Map().SetMapMarkerOnClickMap({6, 3, -4});
    // The height of the chosen point is dropped: 3 becomes 0.
    EXPECT_THAT(Save().playerMarkerPos, IsNear(Vec3(6, 0, -4), 1e-4f));
    EXPECT_EQ(Save().playerMarkerSceneNameLocation, "Game");
    Object& marker = Stuff().mapMarker->GetObject();
    ASSERT_TRUE(marker.IsActive());
    EXPECT_NEAR(marker.Position().x, 6, 1e-4f);
    EXPECT_NEAR(marker.Position().z, -4, 1e-4f);
    EXPECT_TRUE(Guide().IsShowing());

    // Touching it in the first two seconds does nothing.
    Player().SetPosition({6, 0.9f, -4});
    RunSeconds(1);
    EXPECT_TRUE(marker.IsActive());
    EXPECT_FALSE(Stuff().mapMarker->IsTriggerArmed());
    // The player steps away before the two seconds are over, so that the touch after arming is a
    // new one. One second and a half more makes 2.5 in all.
    Player().SetPosition({0, 0.9f, 0});
    RunSeconds(1.5f);
    ASSERT_TRUE(Stuff().mapMarker->IsTriggerArmed());
    Player().SetPosition({6, 0.9f, -4});
    RunSeconds(0.3f);
    EXPECT_FALSE(marker.IsActive());
    EXPECT_EQ(Save().playerMarkerPos, kNoMarkerTarget);
    EXPECT_EQ(Save().playerMarkerSceneNameLocation, "");

    // A tracked quest comes before a chosen point.
    Track("walk");
    // The quest is still tracked, so choosing a point neither shows the marker nor changes the
    // target.
    Map().SetMapMarkerOnClickMap({6, 0, -4});
    EXPECT_FALSE(marker.IsActive());
    EXPECT_EQ(Map().CurrentQuestTarget().Get(), Named("Rice").Get<QuestMarkableScript>().Get());
}

TEST_F(MapTest, APointInAnotherSceneIsMarkedAtTheWayThereAndNeverClearsByContact) {
    // The save is written directly, as if the point had been chosen in the other scene. The quest
    // must be empty, since a tracked one would be shown instead.
    Save().playerMarkedQuestID.clear();
    Save().playerMarkerSceneNameLocation = "Lobby";
    Save().playerMarkerPos = {3, 0, 3};
    Map().SetMapMarkerPos();
    Object& marker = Stuff().mapMarker->GetObject();
    ASSERT_TRUE(marker.IsActive());
    // Gate 2 is the one that leads to the Lobby. The marker goes to its Arrival, 2 m before the
    // gate at z = 10, hence z = 8. The saved (3, 0, 3) belongs to the other scene and is not used
    // as a place here.
    EXPECT_NEAR(marker.Position().x, 15, 1e-3f);
    EXPECT_NEAR(marker.Position().z, 8, 1e-3f);
    Player().SetPosition({15, 0.9f, 8});
    // Three seconds exceed the two after which a marker in its own scene is armed, so the wait
    // shows that this one does not arm at all.
    RunSeconds(3);
    EXPECT_FALSE(Stuff().mapMarker->IsTriggerArmed());
    EXPECT_TRUE(marker.IsActive());
    EXPECT_EQ(Save().playerMarkerSceneNameLocation, "Lobby");

    // A scene that no teleporter leads to shows nothing.
    Save().playerMarkerSceneNameLocation = "Nowhere";
    Map().SetMapMarkerPos();
    EXPECT_FALSE(marker.IsActive());
}

TEST_F(MapTest, AClaimedQuestIsDroppedAtLoadAndAChallengeKeepsOnlyItsName) {
    Save().playerMarkedQuestID = "walk";
    QuestManager::Existing()->StartQuest("walk");
    QuestManager::Existing()->ClaimCompletedQuest("walk");
    // Marked once more, so that Init meets a claimed quest whatever claiming did to the mark.
    Save().playerMarkedQuestID = "walk";
    Map().Init();
    EXPECT_EQ(Save().playerMarkedQuestID, "");
    EXPECT_FALSE(Guide().IsShowing());

    // A challenge marker is a name with no target in the scene: Init leaves it in the save but
    // shows neither guide, indicator nor marker.
    Save().playerMarkedQuestID = kLaundryChallengeMarker;
    Map().Init();
    EXPECT_EQ(Save().playerMarkedQuestID, kLaundryChallengeMarker);
    EXPECT_FALSE(Guide().IsShowing());
    EXPECT_FALSE(Indicator().IsActive());
    EXPECT_FALSE(Stuff().mapMarker->GetObject().IsActive());

    // Marking the challenges replaces a tracked quest.
    Track("walk");
    Map().SetMapMarkerForDailyChallenge();
    EXPECT_EQ(Save().playerMarkedQuestID, kDailyChallengeMarker);
    EXPECT_FALSE(Guide().IsShowing());
}

TEST_F(MapTest, ABarrierAndThoseBesideItShowWhileThePlayerStandsAtIt) {
    const auto alpha = [this](std::string_view name) {
        return Named(name).Get<MeshRenderer>()->GetColor().a;
    };
    // Each wait lets the fade finish, so the opacity is compared at its end value.
    RunSeconds(1);
    EXPECT_NEAR(alpha("West Net"), 0, 1e-3f);
    EXPECT_NEAR(alpha("East Net"), 0, 1e-3f);
    // This is 0.8 m from the West Net but 12 m along Z from the East Net, which shows only because
    // the West Net lists it among its other barriers.
    Player().SetPosition({-18.8f, 0.9f, 0});
    RunSeconds(1);
    EXPECT_NEAR(alpha("West Net"), 0.6f, 1e-3f);
    EXPECT_NEAR(alpha("East Net"), 0.6f, 1e-3f);
    Player().SetPosition({0, 0.9f, 0});
    RunSeconds(1);
    EXPECT_NEAR(alpha("West Net"), 0, 1e-3f);
    EXPECT_NEAR(alpha("East Net"), 0, 1e-3f);
}

TEST_F(MapTest, TheMinimapKeepsAFarMarkerOnItsRim) {
    Camera& camera = *Stuff().minimapCamera->Get<Camera>();
    camera.orthographicSize = 20;
    Stuff().minimapCamera->mapMarkerBoundaryDistanceFromEdge = 1;
    Map().SetMapMarkerOnClickMap({0, 0, 30});
    RunFrames();
    const Vec3 centre = Stuff().minimapCamera->Position();
    EXPECT_NEAR(centre.x, 0, 1e-3f);
    const Object& icon = *Stuff().mapMarker->markerSprite;
    // The view reaches 20 m from its centre and the margin takes 1, so an icon 30 m away is held
    // at 19. Its direction is kept, so x stays at 0.
    EXPECT_NEAR(icon.Position().z - centre.z, 19, 1e-3f);
    EXPECT_NEAR(icon.Position().x - centre.x, 0, 1e-3f);

    // Within reach, the icon sits on the marker.
    Map().SetMapMarkerOnClickMap({4, 0, 10});
    // Both 4 and 10 are within the 19 m, so the icon leaves the rim.
    RunFrames();
    EXPECT_NEAR(icon.Position().x, 4, 1e-3f);
    EXPECT_NEAR(icon.Position().z, 10, 1e-3f);
}

TEST_F(MapTest, TheMinimapImageGetsATextureOfItsOwnShape) {
    Object& image = world->Create("Minimap Image");
    image.Add<Canvas>();
    Object& view = world->Create("View", &image);
    view.Add<ImageBox>();
    auto& rescaler = view.Add<RenderTextureRescaler>();
    rescaler.targetResolution = 512;
    RunFrames();
    Widget& widget = Widget::Of(view);
    widget.SetSize({400, 200});
    RunFrames(2);
    ASSERT_TRUE(rescaler.CurrentTexture());
    // The view is twice as wide as high: the height gets the 512 and the width 1024. A square view
    // later gives 512 by 512.
    EXPECT_EQ(rescaler.CurrentTexture()->Size(), IVec2(1024, 512));
    // The camera must draw into the very texture the image shows, so it is compared by identity
    // and not by size.
    EXPECT_EQ(Stuff().minimapCamera->Get<Camera>()->target, rescaler.CurrentTexture());
    widget.SetSize({300, 300});
    RunFrames(2);
    EXPECT_EQ(rescaler.CurrentTexture()->Size(), IVec2(512, 512));
}

}  // namespace
}  // namespace varuk
