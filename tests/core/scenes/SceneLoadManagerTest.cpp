/*
 * Follows the loader from the main menu through scene changes and checks where the player lands,
 * when the screen lifts and what survives the trip. The scenes A, B and C share one layout whose
 * arrival points differ in x, so a single number tells which rule placed the player. Travel makes
 * a whole trip and returns that number, while tests about timing call the loader directly and step
 * through the load.
 */
#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/roles/TeleporterRole.h"
#include "core/scenes/SceneLoadManager.h"
#include "support/FakePlayer.h"
#include "support/FakeRoles.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

/// Each scene has an arrival point for every origin, named after that.
struct FakeTeleporters : Lifetime, TeleporterRole {
    Handle<Object> GetTeleportPosition(std::string_view origin, bool) const override {
        return World::Current().FindObject(fmt::format("From {}", origin));
    }
};

class SceneLoading : public WorldTest {
protected:
    SceneLoading() {
        // Arriving from A gives x 1, from B 2 and from C 3, and being taken home gives 9.
        StartWithRealContent(R"(
- Template: place
  children:
    - {from: Managers/GameManager, GameManager: {spawnPointPlayerRumah: Home}}
    - {name: Home, at: [9, 0, 0]}
    - {name: From A, at: [1, 0, 0]}
    - {name: From B, at: [2, 0, 0]}
    - {name: From C, at: [3, 0, 0]}
- {Scene: A, objects: {from: place}}
- {Scene: B, objects: {from: place}}
- {Scene: C, objects: {from: place}}
- Scene: Lobby
- Template: loader
  from: Managers/SceneLoadManager
  SceneLoadManager: {mainMenuSceneName: Lobby, mainSceneName: A, scenePlayerScales: {sceneName: B, playerScale: 0.5}}
)");
        The<Scenes>().LoadNow("Lobby");
        loader = Spawn("loader").Get<SceneLoadManager>();
        player.emplace();
        TeleporterRole::Assign(teleporters);
    }

    /// The player's x on arrival.
    float Travel(std::string_view scene, SceneArrival how = {.isTeleport = true}) {
        // Starting from zero makes a result of 0 mean that nothing moved the player. Six seconds
        // outlast a whole load, which is over after 5.7 in the test of the play button.
        player->position = {};
        loader->LoadScene(scene, how);
        RunSeconds(6);
        return player->position.x;
    }

    Handle<SceneLoadManager> loader;
    std::optional<FakePlayer> player;
    FakeTeleporters teleporters;
};

// The checks fall at 0.9, 1.8, 4.9 and 5.7 seconds: still in the lobby and held, in A and free but
// not yet moved, at home behind the screen, and finally with the screen gone.
TEST_F(SceneLoading, PlayHoldsThePlayerLoadsTakesThemHomeAndThenLiftsTheScreen) {
    loader->MainMenuPlayBtn();
    RunSeconds(0.9f);
    EXPECT_TRUE(loader->IsCurrentSceneMainMenu());
    EXPECT_FALSE(player->IsFree());

    RunSeconds(0.9f);
    EXPECT_EQ(The<Scenes>().ActiveName(), "A");
    EXPECT_TRUE(player->IsFree());
    EXPECT_EQ(player->position.x, 0);

    RunSeconds(3.1f);
    EXPECT_EQ(player->position.x, 9);
    EXPECT_TRUE(loader->IsInLoading());
    RunSeconds(0.8f);
    EXPECT_FALSE(loader->IsInLoading() || Find("Loading Screen").IsActive());
}

TEST_F(SceneLoading, ACutsceneKeepsThePlayerWhereItPutThem) {
    loader->MainMenuPlayBtn();
    RunSeconds(1.5f);
    // Set before the move home, which has not happened by 1.8 seconds in the test above.
    GameInputManager::Instance()->SetIsInSequenceCutscene(true);
    RunSeconds(3);
    EXPECT_EQ(player->position.x, 0);
}

TEST_F(SceneLoading, AReturnPointWaitsForItsSceneAndIsUsedOnce) {
    Travel("A");
    // The point belongs to A, so the trips to B and C end at the usual 1 and 2. The first return
    // to A uses it up and gives 7; the next one, from C, gives 3 again.
    loader->ForcedReturnPos("A", {7, 0, 0}, {});
    EXPECT_EQ(Travel("B"), 1);
    EXPECT_EQ(player->scale, 0.5f);
    EXPECT_EQ(Travel("C"), 2);
    EXPECT_EQ(player->scale, 1);
    EXPECT_EQ(Travel("A"), 7);
    Travel("C");
    EXPECT_EQ(Travel("A"), 3);
}

TEST_F(SceneLoading, ADefeatForgetsTheReturnPoint) {
    Travel("A");
    for (const bool byPolice : {false, true}) {
        loader->ForcedReturnPos("A", {7, 0, 0}, {});
        // A defeated player is not put at an arrival point even though isTeleport is set. The
        // count of hospital visits stays at 1 through both rounds, so a defeat by the police adds
        // none.
        EXPECT_EQ(Travel("B", {.isDead = true, .isDeadOfPolice = byPolice, .isTeleport = true}), 0);
        EXPECT_EQ(player->hospitalVisits, 1);
        EXPECT_EQ(Travel("A"), 2);
    }
}

TEST_F(SceneLoading, AnOpenStallsMoneyTravelsBetweenGameScenesButNotThroughTheMenu) {
    Travel("A");
    const float stored = GameManager::Instance()->GetCurrency(MoneyType::Kp);
    FakeRoles stall;
    stall.TakeRoles();
    stall.isOpen = true;
    GameManager::Instance()->AddCurrency(MoneyType::Kp, 40);
    Travel("B");
    EXPECT_EQ(GameManager::Instance()->GetCurrency(MoneyType::Kp), stored + 40);
    // The open stall's 40 was carried along without being stored, so passing through the menu
    // brings the stored amount back.
    Travel("Lobby", {});
    Travel("A");
    EXPECT_EQ(GameManager::Instance()->GetCurrency(MoneyType::Kp), stored);
}

TEST_F(SceneLoading, APausedGameLoadsAndRunsAgain) {
    Time::SetScale(0);
    Travel("B");
    EXPECT_EQ(The<Scenes>().ActiveName(), "B");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneLoading, ASecondRequestIsDroppedDuringALoadAndKeepsTheScreenUpAfterOne) {
    Travel("A");
    loader->LoadScene("B");
    loader->LoadScene("C");
    RunSeconds(1.5f);
    EXPECT_EQ(The<Scenes>().ActiveName(), "B");

    // B is active by now, so unlike the request made during its load, this one is taken.
    loader->LoadScene("C");
    RunSeconds(0.9f);
    EXPECT_TRUE(loader->IsInLoading());
}

}  // namespace
}  // namespace varuk
