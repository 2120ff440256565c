/*
 * Handles sign-in, uploads and account changes around one asynchronous call, `Synchronize`, whose
 * answer arrives in `OnSynchronizeComplete`. That method decides by the shared state what the
 * answer was for: a running sign-in first, then an account change, then a held upload, and
 * otherwise plain feedback. An upload waits in `heldCloudText` until the account is confirmed and
 * the copy in the cloud is not from a newer version. A game that is about to be replaced by
 * another is set aside first.
 */
#include "core/game/GameManager.h"
#include "core/save/CloudLoginSystem.h"
#include "core/save/OfflineDataManager.h"
#include "core/save/SaveJson.h"
#include "core/save/SetAside.h"
#include "engine/Engine.h"
#include "engine/platform/CloudSave.h"
#include "engine/platform/Preferences.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/menu/MainMenuManager.h"
#include "ui/menu/VersionChecker.h"

// Only the main menu has a `CloudLoginSystem`, and only there may a cloud copy replace the live values.
namespace varuk {
namespace {

constexpr float kStartUpSeconds = 1;
constexpr float kSignInSeconds = 10;
/// Where a game goes that another replaces, since the choice has no way back.
constexpr const char* kReplacedSave = "replaced-save";

// False without a `CloudLoginSystem`, so the sign-in steps that test a state with it are refused
// outside the main menu.
bool IsLoginState(LoggingInState state) {
    const auto login = CloudLoginSystem::Existing();
    return login && login->logInState == state;
}

/// This build would drop the keys that it does not know.
bool IsFromNewerVersion(const std::optional<PlayerData_Storage>& copy) {
    return copy && VersionChecker::IsNewer(copy->lastSavedVersion);
}

}  // namespace

void OfflineDataManager::InitialLoadAfterLogin() {
    if (The<Preferences>().GetString(kLocalDataKey).empty()) return Log::Info("NO LOCAL SAVE FOUND");
    Log::Info("LOCAL SAVE EXISTS");
    // The main menu may be up already, and has nothing to wait for.
    isStartUpLoaderShown = !CloudLoginSystem::HasInstance();
    // Has no duration of its own and stays until `CloseStartUpLoader`, which is called by the
    // check below, by the service's answer or when the main menu appears.
    if (isStartUpLoaderShown) UIUtilityManager::Instance()->StartLoaderScreen(UIUtilityManager::kUntilDone);
    After(kStartUpSeconds, [this] {
        // Behind the version guard, an account change must not replace the save.
        const bool maySynchronize = isLoggedIn && !VersionChecker::IsNewer(lastSavedVersion);
        if (!maySynchronize || !The<CloudSave>().IsAvailable()) return CloseStartUpLoader();
        The<CloudSave>().Synchronize();
    }).RealTime();
}

void OfflineDataManager::CloseStartUpLoader() {
    // Several paths lead here, but the exchange lets just the first one end the loader. A second
    // call could otherwise close a loader that belongs to something else, such as a sign-in.
    if (std::exchange(isStartUpLoaderShown, false)) UIUtilityManager::Instance()->DoneLoaderScreen();
}

void OfflineDataManager::OnMainMenuShown() {
    CloseStartUpLoader();
    // An answer that came before the menu existed could not take over the account, so another one
    // is requested now.
    if (HasAccountChanged()) The<CloudSave>().Synchronize();
}

// Writing

void OfflineDataManager::SaveToCloud() {
    CloudSave& cloud = The<CloudSave>();
    if (!isLoggedIn) return;
    // Replaces a text that is still waiting, so the latest state is what goes out.
    heldCloudText = ToCloudJson(*this);
    // A successful send synchronises by itself. Otherwise the text stays held, and the answer to
    // this call brings another attempt.
    if (!SendHeldCloudText()) cloud.Synchronize();
    if (GameManager::HasInstance()) UIUtilityManager::Instance()->StartCloudSaveFeedback();
}

bool OfflineDataManager::SendHeldCloudText() {
    CloudSave& cloud = The<CloudSave>();
    // An empty user ID means that the service has not confirmed an account yet. The text stays
    // held, so that it cannot end up in another account.
    if (!heldCloudText || cloud.UserId().empty() || HasAccountChanged()) return false;
    // Also leaves the text held, by which `OnSynchronizeComplete` recognises this refusal.
    if (IsFromNewerVersion(ParseCloudJson(cloud.GetText(kCloudDataKey)))) return false;
    // Emptied before synchronising, or the answer would find the text again, send it and
    // synchronise once more without end.
    cloud.SetText(kCloudDataKey, *std::exchange(heldCloudText, std::nullopt));
    cloud.Synchronize();
    return true;
}

// The service's answers

bool OfflineDataManager::HasAccountChanged() const {
    const std::string& user = The<CloudSave>().UserId();
    // An unconfirmed account does not count as a change. Signed in as A, an empty ID gives false,
    // A gives false and B gives true.
    return isLoggedIn && !user.empty() && user != loggedInUserId;
}

void OfflineDataManager::OnUserChange(const std::string& userID) {
    Log::Info("LOGIN USER : {}", userID);
    Log::Info("LOCAL DATA USER : {}", loggedInUserId);
    if (loggedInUserId.empty()) Log::Info("SEBELOMNYA GAK NYIMPEN ID USER, TETEP PAKE LOCAL DATA");
    // Progress that is tied to no account yet has none to change from.
    if (loggedInUserId.empty() || !isLoggedIn) loggedInUserId = userID;
    if (HasAccountChanged()) Log::Info("ID BEDA DENGAN SEBELOMNYA, AMBIL DARI CLOUD");
}

void OfflineDataManager::OnSynchronizeComplete(bool succeeded) {
    CloseStartUpLoader();
    // Comes before the `isLoggedIn` test, because that is still false while a sign-in runs.
    if (IsLoginState(LoggingInState::TryLoggingIn)) {
        return succeeded ? ContinueSignIn() : FailSignIn("cloud-unreachable");
    }
    if (!isLoggedIn) return;

    if (succeeded && The<CloudSave>().GetRecovery() != Recovery::None) ShowTrouble("cloud-was-damaged");
    if (succeeded && HasAccountChanged() && CloudLoginSystem::HasInstance()) return TakeOverAccount();
    // Sending has started another synchronisation, and its answer gives the player the feedback.
    if (succeeded && SendHeldCloudText()) return;
    // Still held for its own account: the copy there is a newer version's.
    if (succeeded && heldCloudText && !HasAccountChanged()) {
        // Dropped, or every later successful answer would repeat the warning for as long as the
        // newer copy is there.
        heldCloudText.reset();
        ShowTrouble("cloud-newer");
        return UIUtilityManager::Instance()->CloudSaveFailed();
    }
    if (succeeded) Log::Info("REGULAR SYNC, HARUSNYA GAK PERLU APA APA");
    // During a game, an answer for a changed account is shown as a failed save, since the progress
    // did not reach its own account.
    ShowSynchronized(succeeded && !HasAccountChanged());
}

void OfflineDataManager::ShowSynchronized(bool succeeded) {
    if (!GameManager::HasInstance()) {
        // Outside a game, success is silent, and so is a changed account, which the main menu
        // deals with.
        if (!succeeded && !HasAccountChanged()) ShowTrouble("cloud-sync-failed");
    } else if (succeeded) {
        UIUtilityManager::Instance()->CloudSaveComplete();
    } else {
        UIUtilityManager::Instance()->CloudSaveFailed();
    }
}

// Signing in

void OfflineDataManager::TryLoginAndCheckData() {
    // Ignores a second press while an attempt runs. The state test also proves that the
    // `CloudLoginSystem` used below exists.
    if (!IsLoginState(LoggingInState::NotLoggingIn) || isLoggedIn || !The<CloudSave>().IsAvailable()) return;
    // Must be set before `Synchronize`, so that the answer is taken as belonging to this sign-in.
    CloudLoginSystem::Existing()->logInState = LoggingInState::TryLoggingIn;
    UIUtilityManager::Instance()->StartLoaderScreen(UIUtilityManager::kUntilDone);
    signInTimeout = After(kSignInSeconds, [this] { FailSignIn("cloud-unreachable"); }).RealTime();
    The<CloudSave>().Synchronize();
}

void OfflineDataManager::ContinueSignIn() {
    const std::string json = The<CloudSave>().GetText(kCloudDataKey);
    // Tested before the empty text: storage that started empty after damage would otherwise look
    // like an account without a save, and the device's game would be uploaded at once.
    if (The<CloudSave>().GetRecovery() == Recovery::StartedEmpty) return FailSignIn("cloud-unreadable");
    if (json.empty()) return SignInWithLocalData();

    tempCloudData = ParseCloudJson(json);
    if (!tempCloudData) return FailSignIn("cloud-unreadable");
    if (IsFromNewerVersion(tempCloudData)) return FailSignIn("cloud-newer");
    if (The<CloudSave>().GetRecovery() != Recovery::None) ShowTrouble("cloud-was-damaged");
    // A copy is stamped for display, so the live `timeStamp` keeps the time of the last save.
    PlayerData_Storage device = Values();
    device.timeStamp = TimeStampNow();
    // The confirm methods do nothing unless this state is set, so it comes before the pop-up with
    // their buttons.
    EndSignInStep(LoggingInState::WaitingUserConfirmation);
    CloudLoginSystem::Existing()->ShowDataExistsConfirmPopup(*tempCloudData, device);
}

void OfflineDataManager::EndSignInStep(LoggingInState next) {
    // Otherwise the timeout would still fire after ten seconds and report a failure for a step
    // that has ended.
    signInTimeout.Cancel();
    UIUtilityManager::Instance()->DoneLoaderScreen();
    if (const auto login = CloudLoginSystem::Existing()) login->logInState = next;
}

void OfflineDataManager::FailSignIn(std::string_view textID) {
    EndSignInStep(LoggingInState::NotLoggingIn);
    if (const auto login = CloudLoginSystem::Existing()) login->ShowLoginFailedPopup(textID);
}

void OfflineDataManager::SignInWithLocalData() {
    // Both fields are needed before the save: `SaveToCloud` does nothing unless signed in, and a
    // differing ID would hold the upload back.
    isLoggedIn = true;
    loggedInUserId = The<CloudSave>().UserId();
    tempCloudData.reset();
    SaveAllData({.saveToCloud = true});
    EndSignInStep(LoggingInState::NotLoggingIn);
    CloudLoginSystem::Existing()->ShowLoginSuccessPopup();
}

void OfflineDataManager::ConfirmChooseLocalLogin() {
    // A second press finds the state back at `NotLoggingIn` or no waiting copy, and changes
    // nothing.
    if (!IsLoginState(LoggingInState::WaitingUserConfirmation) || !tempCloudData) return;
    // Here the cloud copy is the one that loses, so it is set aside before the device's game is
    // uploaded.
    SetAside(ToLocalJson(*tempCloudData), kReplacedSave);
    SignInWithLocalData();
}

void OfflineDataManager::ConfirmChooseCloudLogin() {
    if (!IsLoginState(LoggingInState::WaitingUserConfirmation) || !tempCloudData) return;
    SetAside(ToLocalJson(*this), kReplacedSave);
    LoadFromCloudCallback(*std::exchange(tempCloudData, std::nullopt));
    EndSignInStep(LoggingInState::NotLoggingIn);
    CloudLoginSystem::Existing()->ShowLoginSuccessPopup();
}

void OfflineDataManager::LoadFromCloudCallback(PlayerData_Storage cloudData) {
    if (!CloudLoginSystem::HasInstance()) return;
    // The sign-in fields come from the current session, not from the copy. The redeem codes list
    // and `isWarnetOpen` are kept from the device.
    cloudData.isLoggedIn = true;
    cloudData.loggedInUserId = The<CloudSave>().UserId();
    cloudData.randomizedRedeemCodesList = randomizedRedeemCodesList;
    cloudData.isWarnetOpen = isWarnetOpen;
    Adopt(std::move(cloudData));
    // Pulling from the managers would overwrite what was just adopted. The cloud is left out
    // because the values came from there.
    SaveAllData({.getAllData = false});
    if (const auto menu = MainMenuManager::Existing()) menu->Init();
}

void OfflineDataManager::TakeOverAccount() {
    const std::string json = The<CloudSave>().GetText(kCloudDataKey);
    const std::optional<PlayerData_Storage> copy = ParseCloudJson(json);
    // Both refusals come before any change. The old user ID stays, so the account still counts as
    // changed and held text is not sent to it.
    if (!copy && !json.empty()) return CloudLoginSystem::Existing()->ShowLoginFailedPopup("cloud-unreadable");
    if (IsFromNewerVersion(copy)) return CloudLoginSystem::Existing()->ShowLoginFailedPopup("cloud-newer");

    // Nobody is asked, and autosaves never reached the old account.
    SetAside(ToLocalJson(*this), kReplacedSave);
    // This text belongs to the old account. Once the ID below matches the new one, it would be
    // sent there.
    heldCloudText.reset();
    // Updated before the save, which would otherwise see a changed account and hold the upload.
    loggedInUserId = The<CloudSave>().UserId();
    if (!copy) {
        // As at a first sign-in: there is nothing to take over, and the device's progress may be the only
        // copy.
        SaveAllData({.saveToCloud = true});
    } else {
        Log::Info("LOAD FROM CLOUD TOTAL XP : {}", copy->totalLevelXP);
        LoadFromCloudCallback(*copy);
    }
    Log::Info("DONE LOAD DATA ACC BARU. ID {}", loggedInUserId);
    CloudLoginSystem::Existing()->ShowAccountChangesDetectedPopup();
}

}  // namespace varuk
