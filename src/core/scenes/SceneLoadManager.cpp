/*
 * Runs a change of scene as a timed sequence. LoadScene saves, locks the player's controls, raises
 * the loading screen and, after a delay, has the scene changer load. CheckLoadAsync moves the bar
 * and, once progress reaches 1, schedules the closing of the screen, unlocks the controls and
 * places the player. `prevSceneName` and `arrival` carry the request across the load, so LoadScene
 * sets them before anything else.
 */
#include "core/scenes/SceneLoadManager.h"

#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/roles/PlayerRole.h"
#include "core/roles/TeleporterRole.h"
#include "core/save/OfflineDataManager.h"
#include "core/scenes/SceneChanger.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Slider.h"
#include "ui/animation/AnimationGroup.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

/// Lets the loading screen cover the old scene.
constexpr float kSecondsBeforeLoad = 1;
/// Hides the town while it takes on the saved state and the player is taken home.
constexpr float kSecondsAfterLoadFromMenu = 4;
constexpr float kSecondsBeforeHomeSpawn = 1;

// Locking and unlocking name the same lock source, so the second call releases what the first one
// took. Without a player it does nothing.
void SetPlayerControls(bool enabled) {
    if (const auto player = PlayerRole::Holder()) {
        player->SetPlayerCanMove(enabled, kDefaultLockSource);
        player->SetLook(enabled, kDefaultLockSource);
    }
}

void PlacePlayer(Vec3 position, Quat rotation) {
    if (const auto player = PlayerRole::Holder()) player->TeleportPlayer(position, rotation, {});
}

void PlacePlayer(const Object* point) {
    if (point) PlacePlayer(point->Position(), point->Rotation());
}

}  // namespace

void ScenePlayerScale::Describe(Type<ScenePlayerScale>& type) {
    type.Field("sceneName", &ScenePlayerScale::sceneName).Required().Names(AssetIds<Scene>());
    type.Field("playerScale", &ScenePlayerScale::playerScale);
}

void SceneLoadManager::Describe(Type<SceneLoadManager>& type) {
    type.Field("sceneChanger", &SceneLoadManager::sceneChanger).Required();
    type.Field("canvasObject", &SceneLoadManager::canvasObject).Required();
    type.Field("anims", &SceneLoadManager::anims).Required();
    type.Field("loadingBar", &SceneLoadManager::loadingBar).Required();
    type.Field("loadingTipsText", &SceneLoadManager::loadingTipsText).Required();
    type.Field("loadingTipsStringIds", &SceneLoadManager::loadingTipsStringIds).Required().Names(TextIds());
    type.Field("demoLoadingTipsStringIds", &SceneLoadManager::demoLoadingTipsStringIds).Names(TextIds());
    type.Field("delayAfterFinishedLoading", &SceneLoadManager::delayAfterFinishedLoading);
    type.Field("mainMenuSceneName", &SceneLoadManager::mainMenuSceneName).Required().Names(AssetIds<Scene>());
    type.Field("mainSceneName", &SceneLoadManager::mainSceneName).Required().Names(AssetIds<Scene>());
    type.Field("defaultPlayerScale", &SceneLoadManager::defaultPlayerScale);
    type.Field("scenePlayerScales", &SceneLoadManager::scenePlayerScales);
    type.State("isInLoading", &SceneLoadManager::isInLoading);
    type.Operation("MainMenuPlayBtn", &SceneLoadManager::MainMenuPlayBtn);
    type.Operation("GoToMainMenu", &SceneLoadManager::GoToMainMenu);
    type.Operation("CheckLoadAsync", &SceneLoadManager::CheckLoadAsync);
}
VARUK_REGISTER(SceneLoadManager);

void SceneLoadManager::LoadScene(std::string_view sceneName, SceneArrival how) {
    // Read while the old scene is still the active one. It later chooses the closing delay and the
    // teleporter to arrive at.
    prevSceneName = The<Scenes>().ActiveName();
    arrival = how;
    OfflineDataManager::Instance()->SaveForSceneChange(
        sceneName == mainMenuSceneName ? SceneDestination::MainMenu : SceneDestination::GameScene);
    SetPlayerControls(false);
    TurnOnLoadingScreen({});
    // Real time, so that a stopped game clock can't hold up the load. The name is copied into a
    // string because the view may no longer be valid when the callback runs.
    After(kSecondsBeforeLoad, [this, name = std::string(sceneName)] {
        sceneChanger->ChangeScene(name);
    }).RealTime();
}

void SceneLoadManager::CheckLoadAsync(float progress) {
    loadingBar->SetValue(progress);
    if (progress < 1) return;

    // Asked for first, so that no fault in placing the player can leave the screen up.
    const float delay =
        prevSceneName == mainMenuSceneName ? kSecondsAfterLoadFromMenu : delayAfterFinishedLoading;
    // Drops a closing that is still waiting, so at most one is pending.
    pendingClose.Cancel();
    pendingClose = After(delay, [this] { TurnOffLoadingScreen({}); }).RealTime();

    SetPlayerControls(true);
    // The two flags are independent. With neither set, as in GoToMainMenu, the player is not moved
    // here.
    if (arrival.isTeleport) {
        TeleportPlayerToTeleporter();
        if (const auto player = PlayerRole::Holder()) player->RefreshHeldItem();
    }
    if (arrival.isEnteringFromMainMenu && !OfflineDataManager::Instance()->isPlayerInJail)
        TeleportPlayerToSpawnPos();
}

bool SceneLoadManager::IsCurrentSceneMainMenu() const {
    return The<Scenes>().ActiveName() == mainMenuSceneName;
}

// The loading screen

void SceneLoadManager::TurnOnLoadingScreen(ScreenOn how) {
    // A closing left over from the previous load would otherwise take down the screen that is now
    // opening.
    pendingClose.Cancel();
    isInLoading = true;
    if (how.onStartAnimating) how.onStartAnimating();

    // Both lists form one pool: with 2 demo tips and 8 others, the pick is among 10. A tip is
    // picked even when `showTips` is false; its object is just inactive.
    std::vector<std::string> tips = demoLoadingTipsStringIds;
    tips.insert(tips.end(), loadingTipsStringIds.begin(), loadingTipsStringIds.end());
    loadingTipsText->GetObject().SetActive(how.showTips);
    loadingTipsText->SetStringID(Random::Pick(tips));

    canvasObject->SetActive(true);
    loadingBar->SetValue(0);
    // The clock is stopped in the callback for the end of the opening, not before the animations
    // start. `how` is captured by value, since the callback may outlive this call.
    OpenAll(anims, [how] {
        if (how.pauseTime) Time::SetScale(0);
        if (how.onDoneAnimating) how.onDoneAnimating();
    });
}

void SceneLoadManager::TurnOffLoadingScreen(ScreenOff how) {
    isInLoading = false;
    if (how.onStartAnimating) how.onStartAnimating();
    // A scale of 0 goes back to 1 even without `resumeTime`; a scale of 0.5 is left alone unless
    // `resumeTime` is set.
    if (how.resumeTime || Time::Scale() == 0) Time::SetScale(1);
    // The canvas stays active until the closing has played, or the animation would not be seen.
    // `isInLoading` is already false during that time.
    CloseAll(anims, [canvas = canvasObject, how] {
        canvas->SetActive(false);
        if (how.onDoneAnimating) how.onDoneAnimating();
    });
}

// Placing the player

void SceneLoadManager::ForcedReturnPos(std::string_view sceneName, Vec3 position, Vec3 rotation) {
    // Only the latest point is kept; a new one replaces a point that was not used yet.
    returnPoint = {std::string(sceneName), position, rotation};
}

float SceneLoadManager::GetCurrScenePlayerScale() const {
    // The first entry for the active scene wins; a scene without an entry gets the default scale.
    const auto found =
        std::ranges::find(scenePlayerScales, The<Scenes>().ActiveName(), &ScenePlayerScale::sceneName);
    return found == scenePlayerScales.end() ? defaultPlayerScale : found->playerScale;
}

// Tries three places in order: a death, then a return point for this scene, then the teleporter
// that belongs to the previous scene. The scale is set first, so it applies even where there is no
// game manager or teleporter. CheckLoadAsync calls this only with `isTeleport` set, so a death has
// to carry that flag too.
void SceneLoadManager::TeleportPlayerToTeleporter() {
    const auto player = PlayerRole::Holder();
    const auto teleporters = TeleporterRole::Holder();
    if (player) player->SetPlayerScale(GetCurrScenePlayerScale());
    if (!GameManager::HasInstance() || !teleporters) return;

    if (arrival.isDead || arrival.isDeadOfPolice) {
        const bool goesToHospital = !arrival.isDeadOfPolice;
        // Copied to `goesToHospital` first, then cleared, so a further call does not handle the
        // same death again. The return point goes as well, and a later teleport won't use it. If
        // both flags are set, the police one decides and the hospital is skipped.
        arrival.isDead = arrival.isDeadOfPolice = false;
        returnPoint.reset();
        if (player && goesToHospital) player->SpawnAtHospital();
    } else if (returnPoint && returnPoint->sceneName == The<Scenes>().ActiveName()) {
        // A point for another scene is not touched here: it waits for a teleport into that scene,
        // unless a death or a newer point removes it.
        PlacePlayer(returnPoint->position, FromEuler(returnPoint->rotation));
        returnPoint.reset();
    } else {
        PlacePlayer(teleporters->GetTeleportPosition(prevSceneName, false));
    }
}

void SceneLoadManager::TeleportPlayerToSpawnPos() {
    // The spawn position comes from the game manager, so the placing waits until that is
    // initialized.
    if (GameManager::HasInstance())
        GameManager::WaitUntilInitialize(this, [this] { StartRoutine(PlaceAtHome()); });
}

Routine SceneLoadManager::PlaceAtHome() {
    const Handle<GameManager> game = GameManager::Existing();
    co_await Seconds(kSecondsBeforeHomeSpawn);
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Looked up after the waits, so a cutscene that began in the meantime keeps the player where
    // it put them. No input manager counts as no cutscene.
    const auto modes = GameInputManager::Existing();
    const bool isInCutscene = modes && (modes->IsInDialogueCutscene() || modes->IsInSequenceCutscene());
    if (game && !isInCutscene) PlacePlayer(game->GetPlayerSpawnPos());
}

}  // namespace varuk
