/*
 * Moves the game's values between the managers, the live fields and the local copy in
 * `Preferences`. Saving pulls the managers' state into the live values, stamps them, turns them
 * into text and hands that to the writer, whose answer arrives later through an event. Loading
 * parses the text completely and then replaces the live values in one step. Two flags follow a
 * save: `isSaveRequired` says that the disk is behind, and `isWriteAwaited` that the pending write
 * would settle it. Start-up resets to a new game before it reads the stored one.
 */
#include "core/save/OfflineDataManager.h"

#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/roles/StallRole.h"
#include "core/save/SaveJson.h"
#include "core/save/SaveOrder.h"
#include "core/save/SetAside.h"
#include "core/texts/LanguageLibraryManager.h"
#include "engine/Engine.h"
#include "engine/platform/CloudSave.h"
#include "engine/platform/Host.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/time/DateTime.h"
#include "ui/dialogs/UIUtilityManager.h"

namespace varuk {
namespace {

constexpr float kAutoSaveIconSeconds = 1;
constexpr float kManualSaveSeconds = 2;
constexpr float kTroubleSeconds = 4;
/// These belong to the settings rather than to the progress.
constexpr const char* kSettingsMarkers[] = {"HasSetLanguageFirstTime", "has-set-fov"};

}  // namespace

void OfflineDataManager::Describe(Type<OfflineDataManager>& type) {
    type.Field("localSaveOnly", &OfflineDataManager::localSaveOnly);
    type.State("isSaveRequired", &OfflineDataManager::isSaveRequired);
    type.State("isLoggedIn", &OfflineDataManager::isLoggedIn);
    type.State("timeStamp", &OfflineDataManager::timeStamp);
    type.Operation("ManualSave", &OfflineDataManager::ManualSave);
    type.Operation("MarkSaveIsRequired", &OfflineDataManager::MarkSaveIsRequired);
}
VARUK_REGISTER(OfflineDataManager);

void OfflineDataManager::InitializeAwake() {
    The<Preferences>().onSaved.Add(this, [this] {
        // `MarkSaveIsRequired` clears `isWriteAwaited`, so when something changes during a write,
        // the finished write does not clear `isSaveRequired`, and the next autosave writes the
        // change.
        if (std::exchange(isWriteAwaited, false)) isSaveRequired = false;
    });
    The<Preferences>().onSaveFailed.Add(this, [this] {
        // `isSaveRequired` is left as it is, still true from `SaveDataLocally`, so the next
        // autosave tries again.
        isWriteAwaited = false;
        ShowTrouble("save-failed");
    });
    The<Scenes>().onLoaded.Add(this, [this](const std::string&, LoadMode mode) {
        // A single load means that the scene being left has been replaced. An additive one must
        // not trigger the discard.
        if (mode == LoadMode::Single && std::exchange(isLeavingUnsaved, false)) DiscardUnsavedProgress();
    });
    // Taken before the load, because `RecoverFrom` may replace it with its own result.
    recovery = The<Preferences>().GetRecovery();
    // Gives the live values a complete new game, which stays in force if there is no stored text
    // or none that can be read.
    ResetAllData();
    LoadLocalSaveOffline();
}

void OfflineDataManager::OnStart() {
    if (!localSaveOnly) InitialLoadAfterLogin();
}

void OfflineDataManager::OnEnable() {
    The<CloudSave>().onUserChanged.Add(this, &OfflineDataManager::OnUserChange);
    The<CloudSave>().onSynchronized.Add(this, &OfflineDataManager::OnSynchronizeComplete);
}

void OfflineDataManager::OnDisable() {
    The<CloudSave>().onUserChanged.Remove(this);
    The<CloudSave>().onSynchronized.Remove(this);
}

void OfflineDataManager::SetSFXVol(float value) {
    // Stored before the event is raised, so a listener that asks for the volume gets the new one.
    // The other setters keep the same order.
    sfxVol = value;
    OnSFXValueChanged.Raise(value);
}

void OfflineDataManager::SetBGMVol(float value) {
    bgmVol = value;
    onBGMValueChanged.Raise(value);
}

void OfflineDataManager::SetLanguageUsed(Language value) {
    languageUsed = value;
    // Set before the event, so that listeners which translate their texts again already get the
    // new language.
    The<ShownLanguage>().Set(value);
    onLanguagedChanged.Raise(value);
}

std::string OfflineDataManager::TimeStampNow() {
    return DateTime::Now().Format("dd/MM/yyyy HH':'mm':'ss tt");
}

void OfflineDataManager::ShowTrouble(std::string_view textID) {
    UIUtilityManager::Instance()->PopUpText(Translate(textID), kTroubleSeconds);
}

// Saving

void OfflineDataManager::SaveAllData(SaveOptions options) {
    if (ProgressRole::IsTutorialRunning()) return;
    if (StallRole::IsStallOpen() && !options.forceSaveEvenWhenLaundryOpen) return;
    // Must come before the stamping and writing, which take the live values as they are. A caller
    // that has just replaced those values turns it off, or the managers' older state would
    // overwrite them.
    if (options.getAllData) PullFromManagers();
    SaveGeneral(options.showAutoSaveIcon);
    SaveData(options.saveToCloud);
}

void OfflineDataManager::PullFromManagers() {
    if (GameManager::Loaded()) RunSteps(The<SaveOrder>().steps, *this);
}

void OfflineDataManager::SaveGeneral(bool showAutoSaveIcon) {
    lastSavedVersion = Host::Version();
    timeStamp = TimeStampNow();
    const Handle<GameManager> game = GameManager::Loaded();
    // In the main menu the work ends here, with version and time stamped. The wallets and the
    // general steps need a loaded game.
    if (!game) return;
    game->SaveWallets(*this);
    RunSteps(The<SaveOrder>().general, *this);
    if (showAutoSaveIcon) UIUtilityManager::Instance()->ShowAutoSaveIcon(kAutoSaveIconSeconds);
}

void OfflineDataManager::SaveData(bool saveToCloud) {
    PlayerData_Storage record = Values();
    // Changes the local record alone. The live `timeStamp` keeps the full time, and the cloud text
    // is built from the live values.
    record.timeStamp = DateTime::Now().Format("dd-MM-yyyy");
    SaveDataLocally(ToLocalJson(record));
    if (saveToCloud) SaveToCloud();
    if (const auto game = GameManager::Existing()) game->ResetAutoSaveTimer();
}

void OfflineDataManager::SaveDataLocally(std::string json) {
    Preferences& preferences = The<Preferences>();
    preferences.SetString(kLocalDataKey, std::move(json));
    preferences.Save();
    // Unless the same text is on the disk already, the writer's answer settles it.
    isSaveRequired = isWriteAwaited = !preferences.IsSaved();
}

void OfflineDataManager::AutoSave() {
    if (isSaveRequired) SaveAllData();
}

void OfflineDataManager::ManualSave() {
    const Handle<GameInputManager> input = GameInputManager::Instance();
    input->SetIsEscapeDisabled(true);
    // Escape stays disabled for the two seconds of the loading screen. Ignoring the time scale
    // lets that time run out while the game is paused, and the handle is tested because the input
    // manager may be gone by then.
    const auto enableEscape = [input] {
        if (input) input->SetIsEscapeDisabled(false);
    };
    UIUtilityManager::Instance()->StartLoaderScreen(
        kManualSaveSeconds, {.onFullDuration = enableEscape, .ignoreTimeScale = true});
    SaveAllData({.saveToCloud = true, .showAutoSaveIcon = true});
    // `SaveAllData` may refuse before it reaches the reset in `SaveData`, so the timer is
    // restarted here in either case.
    if (const auto game = GameManager::Existing()) game->ResetAutoSaveTimer();
}

void OfflineDataManager::SaveForSceneChange(SceneDestination destination) {
    if (!GameManager::HasInstance()) return;
    const bool isInTutorial = ProgressRole::IsTutorialRunning();
    if (!isInTutorial && !StallRole::IsStallOpen()) return SaveAllData();

    if (destination == SceneDestination::MainMenu) {
        // Not yet: the scene runs on behind the loading screen, and may still write into the live values.
        isLeavingUnsaved = true;
    } else if (!isInTutorial) {
        // The open stall forbids a save, so its state is gathered into the live values without
        // being written. The mark then has a later autosave write it. During the tutorial nothing
        // is gathered.
        PullFromManagers();
        SaveGeneral(false);
        MarkSaveIsRequired();
    }
}

// Loading

void OfflineDataManager::Adopt(PlayerData_Storage data) {
    // Assigns just the stored part of this object, so event listeners and the flags of a running
    // save are untouched.
    Values() = std::move(data);
    if (The<ShownLanguage>().Get() != languageUsed) The<ShownLanguage>().Set(languageUsed);
    // Sets each volume to the value it already has, because assigning the fields raised no event
    // and the sound would keep the old level.
    SetBGMVol(bgmVol);
    SetSFXVol(sfxVol);
}

void OfflineDataManager::ResetAllData(ResetOptions options) {
    // Everything not copied below falls back to the new game. The copied fields must be taken
    // before `Adopt` overwrites them.
    PlayerData_Storage fresh = NewGame();
    fresh.isLoggedIn = isLoggedIn;
    fresh.loggedInUserId = loggedInUserId;
    fresh.fov = fov;
    fresh.dailyChallengePcDayCounter = dailyChallengePcDayCounter;
    fresh.dailyChallengeMobileLastResetTimestamp = dailyChallengeMobileLastResetTimestamp;
    Adopt(std::move(fresh));
    if (options.includeSave) SaveData(true);
}

void OfflineDataManager::LoadLocalSaveOffline() {
    const std::string json = The<Preferences>().GetString(kLocalDataKey);
    // An empty text means that there is no save, not a damaged one, so the new game stays and no
    // recovery is reported.
    if (!json.empty() && !LoadOfflineJsonData(json)) RecoverFrom(json);
    hasFinishedLoadSaveFile = true;
}

bool OfflineDataManager::LoadOfflineJsonData(std::string_view json) {
    std::optional<PlayerData_Storage> record = ParseLocalJson(json);
    // The live values are replaced after the whole text has parsed, so a failure cannot leave them
    // half changed.
    if (record) Adopt(std::move(*record));
    return record.has_value();
}

void OfflineDataManager::RecoverFrom(const std::string& unreadable) {
    Preferences& preferences = The<Preferences>();
    // Comes first, since the last line puts another text under the same key.
    SetAside(unreadable, "unreadable-save");
    const std::string lastGood = preferences.LastGoodString(kLocalDataKey);
    const bool isGood = LoadOfflineJsonData(lastGood);
    recovery = isGood ? Recovery::UsedLastGoodCopy : Recovery::StartedEmpty;
    // Brings the stored text in line with the game now loaded, so that `DiscardUnsavedProgress`,
    // which reads this key, returns to the same game.
    preferences.SetString(kLocalDataKey, isGood ? lastGood : "");
}

void OfflineDataManager::DiscardUnsavedProgress() {
    const LiveData unsaved = *this;
    const std::string json = The<Preferences>().GetString(kLocalDataKey);
    // Without a readable stored text the player goes back to a new game.
    LiveData stored{ParseLocalJson(json).value_or(NewGame())};
    // Copies the `SettingsData` part alone, so settings changed in the abandoned scene survive
    // while its progress does not.
    static_cast<SettingsData&>(stored) = unsaved;
    for (const char* marker : kSettingsMarkers) {
        // Markers are added but not taken away: one that the stored game has stays, even if the
        // live values lack it.
        if (unsaved.HasMarker(marker)) stored.SetMarker(marker);
    }
    Values() = std::move(stored);
}

void OfflineDataManager::LogOut() {
    // An empty text counts as no save, so the next start begins a new game.
    SaveDataLocally("");
}

}  // namespace varuk
