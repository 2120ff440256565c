#pragma once

#include <functional>
#include <optional>

#include "core/foundation/Singleton.h"
#include "core/save/LiveData.h"
#include "engine/platform/KeyValueFile.h"
#include "engine/scene/Event.h"

namespace varuk {

enum class LoggingInState;

struct SaveOptions {
    /// Asks every manager for its state first.
    bool getAllData = true;
    bool saveToCloud = false;
    bool showAutoSaveIcon = false;
    bool forceSaveEvenWhenLaundryOpen = false;
};

struct ResetOptions {
    /// Writes the new game at once, also to the cloud when signed in.
    bool includeSave = false;
};

enum class SceneDestination { GameScene, MainMenu };
enum class NoInternetPopUp { None, Text, Window };

/// Holds every persistent value as a public field, and moves them between the scene's managers and the local
/// and cloud copies. The local copy has been read by the time that anyone gets hold of the instance.
class OfflineDataManager : public Singleton<OfflineDataManager>, public LiveData {
public:
    /// Where the copies are, in `Preferences` and in `CloudSave`.
    static constexpr const char* kLocalDataKey = "VarukMobile";
    static constexpr const char* kCloudDataKey = "BrevantVarukTombi";

    static void Describe(Type<OfflineDataManager>& type);

    bool HasFinishedLoadSaveFile() const { return hasFinishedLoadSaveFile; }

    // Each setter raises its event, also for the same value. Writing the field raises nothing.

    float SFXVol() const { return sfxVol; }
    void SetSFXVol(float value);
    float BGMVol() const { return bgmVol; }
    void SetBGMVol(float value);
    Language LanguageUsed() const { return languageUsed; }
    void SetLanguageUsed(Language value);

    Event<float> OnSFXValueChanged;
    Event<float> onBGMValueChanged;
    Event<Language> onLanguagedChanged;

    // Saving.

    /// Silently refused during the tutorial and, unless forced, while the stall is open.
    void SaveAllData(SaveOptions options = {});
    /// Stamps the version and time, and takes over the wallets and the like. Writes nothing.
    void SaveGeneral(bool showAutoSaveIcon);
    /// Hands the live values as they are to the writer. The save stays required until they have reached the
    /// disk; a failure is shown, and leaves it required.
    void SaveData(bool saveToCloud);
    /// The pause panel's button.
    void ManualSave();
    void MarkSaveIsRequired() {
        isSaveRequired = true;
        isWriteAwaited = false;
    }
    bool IsSaveRequired() const { return isSaveRequired; }
    void AutoSave();
    /// Call before leaving any scene. Saves a game scene if that is allowed. If not, an open stall's state is
    /// carried to the next game scene in memory, and the menu gets the stored game back as a whole.
    void SaveForSceneChange(SceneDestination destination);

    // Loading.

    /// Starts a new game, but stays signed in.
    void ResetAllData(ResetOptions options = {});
    /// Sets an unreadable copy aside, and falls back on the last good one.
    void LoadLocalSaveOffline();
    /// False, with nothing changed, when the text does not parse.
    bool LoadOfflineJsonData(std::string_view json);
    /// What the player has yet to be told about a damaged save; given once.
    Recovery TakeRecovery() { return std::exchange(recovery, Recovery::None); }
    /// Forgets the local copy. The live values stay.
    void LogOut();

    // The cloud; in OfflineDataManagerCloud.cpp.

    void TryLoginAndCheckData();
    void ConfirmChooseCloudLogin();
    void ConfirmChooseLocalLogin();
    /// Only when signed in, and held back until the service has confirmed the account.
    void SaveToCloud();
    /// Replaces the device's progress. Only in the main menu.
    void LoadFromCloudCallback(PlayerData_Storage cloudData);
    /// Ends the start-up wait, and takes up an account change that was reported elsewhere.
    void OnMainMenuShown();
    void ClearTempCloudData() { tempCloudData.reset(); }

    // A spare copy in a file beside the preferences, and the connection test; in
    // OfflineDataManagerDesktop.cpp.

    void SaveDesktopFileCopy(const PlayerData_Storage& record);
    /// Falls back on the local copy.
    void LoadDesktopFileCopy();
    /// Loads whichever copy has more XP; the local one on a tie.
    void CompareAndLoadLocalAndDesktopFileCopy();
    bool CheckForInternet(NoInternetPopUp popUpTypeOnFail, const std::string& noInternetPopUpTextStringID,
                          const std::function<void()>& onSuccess, const std::function<void()>& onNoInternet);

private:
    void InitializeAwake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    PlayerData_Storage& Values() { return *this; }
    static std::string TimeStampNow();
    static void ShowTrouble(std::string_view textID);
    /// Replaces the live values, and lets the texts and the sound follow.
    void Adopt(PlayerData_Storage data);
    void PullFromManagers();
    void SaveDataLocally(std::string json);
    void RecoverFrom(const std::string& unreadable);
    void DiscardUnsavedProgress();

    void InitialLoadAfterLogin();
    void CloseStartUpLoader();
    bool HasAccountChanged() const;
    void OnUserChange(const std::string& userID);
    void OnSynchronizeComplete(bool succeeded);
    void ShowSynchronized(bool succeeded);
    bool SendHeldCloudText();
    void ContinueSignIn();
    void EndSignInStep(LoggingInState next);
    void SignInWithLocalData();
    void FailSignIn(std::string_view textID);
    void TakeOverAccount();

    /// Starts without the loader and the synchronisation.
    bool localSaveOnly = false;

    bool hasFinishedLoadSaveFile = false;
    bool isSaveRequired = false;
    /// The values as last saved are on their way to the disk, and nothing has changed since.
    bool isWriteAwaited = false;
    bool isLeavingUnsaved = false;
    Recovery recovery = Recovery::None;

    /// The cloud copy that waits for the player's choice.
    std::optional<PlayerData_Storage> tempCloudData;
    /// A cloud copy that waits for the service to confirm the account.
    std::optional<std::string> heldCloudText;
    bool isStartUpLoaderShown = false;
    Tween signInTimeout;
};

}  // namespace varuk
