/*
 * Brings a game scene to life from the save, then keeps it saved and picks its music. Loading
 * fills the wallets, runs the ordered load steps, sets isFinishLoading and runs the steps that
 * need a loaded scene. That flag is the gate for the rest: waiting callbacks, Loaded(), marking
 * the save after a money change, and the switch of music at nightfall all check it. Music follows
 * from the current area and isNight, through PlaySceneBGM.
 */
#include "core/game/GameManager.h"

#include "core/audio/AudioManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/save/SaveOrder.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/widgets/Sprite.h"

namespace varuk {

void AreaBGM::Describe(Type<AreaBGM>& type) {
    type.Field("areaEnum", &AreaBGM::areaEnum);
    type.Field("bgmDayAudioID", &AreaBGM::bgmDayAudioID).Required().Names(AssetIds<Sound>());
    type.Field("bgmNightAudioID", &AreaBGM::bgmNightAudioID).Required().Names(AssetIds<Sound>());
}

void GameManager::Wallet::Describe(Type<Wallet>& type) {
    type.Field("sprite", &Wallet::sprite);
    type.Field("color", &Wallet::color);
    type.Field("onChange", &Wallet::onChange);
    type.State("balance", &Wallet::balance);
}

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("moneyKp", &GameManager::moneyKp);
    type.Field("moneyCrystal", &GameManager::moneyCrystal);
    type.Field("moneyTicket", &GameManager::moneyTicket);
    type.Field("moneyCoin", &GameManager::moneyCoin);
    type.Field("areaBGMList", &GameManager::areaBGMList);
    type.Field("thisSceneDefaultBGMArea", &GameManager::thisSceneDefaultBGMArea);
    type.Field("spawnPointPlayerRumah", &GameManager::spawnPointPlayerRumah);
    type.Field("autoSaveDelay", &GameManager::autoSaveDelay);
    type.Field("pickableOutlineColor", &GameManager::pickableOutlineColor);
    type.Field("pickableOutlineWidth", &GameManager::pickableOutlineWidth);
    type.Field("interactionOutlineColor", &GameManager::interactionOutlineColor);
    type.Field("interactionOutlineWidth", &GameManager::interactionOutlineWidth);
    type.Field("onScreenIndicatorMarkerMainQuestColor", &GameManager::onScreenIndicatorMarkerMainQuestColor);
    type.Field("onScreenIndicatorMarkerSideQuestColor", &GameManager::onScreenIndicatorMarkerSideQuestColor);
    type.Field("onScreenIndicatorMarkerChallengeColor", &GameManager::onScreenIndicatorMarkerChallengeColor);
    type.Field("postProcessVolume", &GameManager::postProcessVolume);
    type.Field("cameras", &GameManager::cameras);
    type.Field("lights", &GameManager::lights);
    type.Field("bgm3D", &GameManager::bgm3D);
    type.Field("OnPlayerSleep", &GameManager::OnPlayerSleep);
    type.State("isFinishLoading", &GameManager::isFinishLoading);
    type.State("currBGMAreaEnum", &GameManager::currBGMAreaEnum);
    type.State("isPremanWild", &GameManager::isPremanWild);
    type.State("boostTip", &GameManager::boostTip);
    type.Operation("PlaySceneBGM", &GameManager::PlaySceneBGM);
    type.Operation("EnterBGMArea", &GameManager::EnterBGMArea);
    type.Operation("ExitBGMArea", &GameManager::ExitBGMArea);
}
VARUK_REGISTER(GameManager);

// Empty both without a manager and while one is still loading, so a caller needs just one check.
Handle<GameManager> GameManager::Loaded() {
    const Handle<GameManager> game = Existing();
    return game && game->isFinishLoading ? game : nullptr;
}

void GameManager::OnStart() {
    Initialize();
}

void GameManager::Initialize() {
    LiveData& data = *OfflineDataManager::Instance();
    // A step that fails ends the load on purpose: a scene that never counts as loaded is never saved over the
    // good state.
    LoadWallets(data);
    // The flag is still false here, so a step that sets a balance does not mark the save as
    // changed.
    RunSteps(The<LoadOrder>().steps, data);
    // Set before the onceLoaded steps, so that they already find the game through Loaded().
    isFinishLoading = true;
    RunSteps(The<LoadOrder>().onceLoaded, data);
}

void GameManager::OnFrame() {
    autoSaveTimer += Time::Delta();
    if (autoSaveTimer <= autoSaveDelay) return;
    // Reset before saving, so a save that throws is tried again after a full delay and not on the
    // next frame. The overshoot is dropped: with a delay of 60, a timer at 60.02 restarts from 0.
    ResetAutoSaveTimer();
    OfflineDataManager::Instance()->AutoSave();
}

// Waiting

void GameManager::WaitUntilInitialize(const Lifetime* owner, std::function<void()> callback) {
    // A scene without a game manager, such as the menu, has no save to wait for; making one here would
    // load the save into it and save over the game.
    const Handle<GameManager> game = InScene();
    if (!game || !callback) return;
    // Here the callback runs before this method returns, so the caller must have its own state
    // ready beforehand.
    if (game->isFinishLoading) return callback();
    game->StartRoutine(CallWhen([game] { return game->isFinishLoading; }, owner, std::move(callback)));
}

// Goes through a routine even when nothing is loading, unlike WaitUntilInitialize.
void GameManager::WaitUntilFinishLoadingScene(const Lifetime* owner, std::function<void()> callback) {
    const auto isShown = [] { return !SceneLoadManager::IsLoading(); };
    if (callback) Instance()->StartRoutine(CallWhen(isShown, owner, std::move(callback)));
}

// The parameters are taken by value because the coroutine holds them across frames, when the
// caller's own may be gone. The handle lets it notice an owner that ended during the wait.
Routine GameManager::CallWhen(std::function<bool()> condition, Handle<const Lifetime> owner,
                              std::function<void()> callback) {
    while (!condition()) co_await NextFrame();
    if (!owner.IsStale()) callback();
}

// Music

void GameManager::StartAreaMusic() {
    AudioManager::Instance()->ResumeBGM();
    // Until an area is entered the current one is NoBGM, for which PlaySceneBGM stops the music.
    EnterBGMArea(thisSceneDefaultBGMArea);
}

void GameManager::PlaySceneBGM() {
    if (overrideBGM) return;
    if (currBGMAreaEnum == BGMAreaEnum::NoBGM) return AudioManager::Instance()->StopBGM(1);
    const auto area = std::ranges::find(areaBGMList, currBGMAreaEnum, &AreaBGM::areaEnum);
    // An area without an entry in the list leaves the music as it is.
    if (area == areaBGMList.end()) return;
    AudioManager::Instance()->PlayBGM(isNight ? area->bgmNightAudioID : area->bgmDayAudioID);
}

void GameManager::EnterBGMArea(BGMAreaEnum area) {
    // Recorded even while overrideBGM holds the music, so the next PlaySceneBGM after the override
    // picks the right area.
    currBGMAreaEnum = area;
    PlaySceneBGM();
}

void GameManager::ExitBGMArea(BGMAreaEnum area) {
    // Areas may overlap. Entering KotaWarnetLama before leaving Rumah makes the late exit from
    // Rumah a mismatch, and the new music stays.
    if (area == currBGMAreaEnum) EnterBGMArea(BGMAreaEnum::Default);
}

void GameManager::SetNight(bool value) {
    isNight = value;
    // Before the load ends the value is just remembered, for the next PlaySceneBGM to use.
    if (isFinishLoading) PlaySceneBGM();
}

}  // namespace varuk
