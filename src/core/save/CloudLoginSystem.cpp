/*
 * Runs the main menu's sign-in dialogue and leaves the decisions to `OfflineDataManager`. A button
 * press goes to the manager, which later calls back one of the Show methods with the outcome.
 * `logInState` lives here but is written by the manager, which uses it to tell whether a sign-in
 * is running or a choice is pending. The manager also owns `isLoggedIn`, from which the buttons
 * are refreshed.
 */
#include "core/save/CloudLoginSystem.h"

#include <cmath>

#include "core/save/OfflineDataManager.h"
#include "core/texts/TextFormat.h"
#include "engine/Engine.h"
#include "engine/platform/CloudSave.h"
#include "ui/screens/PanelScreen.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void SignInButton::Describe(Type<SignInButton>& type) {
    type.Field("loginBtn", &SignInButton::loginBtn).Required();
    type.Field("loggedInIndicator", &SignInButton::loggedInIndicator).Required();
}
VARUK_REGISTER(SignInButton);

void CloudLoginSystem::Summary::Describe(Type<Summary>& type) {
    type.Field("timestampText", &Summary::timestampText).Required();
    type.Field("moneyText", &Summary::moneyText).Required();
    type.Field("diamondText", &Summary::diamondText).Required();
    type.Field("rankText", &Summary::rankText).Required();
}

void CloudLoginSystem::Summary::Show(const PlayerData_Storage& data) const {
    // Rounds to the nearest whole number, with halves going to the even one under the default
    // rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const auto amount = [](float value) { return TextFormat::CurrencyDigit(std::nearbyint(value), false); };
    // Shown exactly as stored, so whoever passes the data decides the format. `ContinueSignIn`
    // stamps the device's side with the current time first.
    timestampText->SetText(data.timeStamp);
    moneyText->SetText(amount(data.money));
    diamondText->SetText(amount(data.moneyMp));
    // The tier index counts from zero, so index 0 is shown as rank 1.
    rankText->SetStringIDText("cloud-choice-rank", {{"{value}", data.laundryCurrTierIdx + 1}});
}

void CloudLoginSystem::Describe(Type<CloudLoginSystem>& type) {
    type.Field("loginSuccessPopup", &CloudLoginSystem::loginSuccessPopup).Required();
    // Unlike the others this pop-up may be missing, which is why it is tested before it is opened.
    type.Field("accountChangesDetectedPopup", &CloudLoginSystem::accountChangesDetectedPopup);
    type.Field("loginDataExistsConfirmPopup", &CloudLoginSystem::loginDataExistsConfirmPopup).Required();
    type.Field("loginFailedPopup", &CloudLoginSystem::loginFailedPopup).Required();
    type.Field("loginFailedText", &CloudLoginSystem::loginFailedText).Required();
    type.Field("cloud", &CloudLoginSystem::cloud).Required();
    type.Field("local", &CloudLoginSystem::local).Required();
    type.State("logInState", &CloudLoginSystem::logInState);
    type.Operation("OnClickLogin", &CloudLoginSystem::OnClickLogin);
    type.Operation("OnClickChooseCloudData", &CloudLoginSystem::OnClickChooseCloudData);
    type.Operation("OnClickChooseLocalData", &CloudLoginSystem::OnClickChooseLocalData);
}
VARUK_REGISTER(CloudLoginSystem);

void CloudLoginSystem::OnStart() {
    // Ends the start-up loader. If the account has changed meanwhile, this also starts a
    // synchronisation, whose answer can act on the change now that this instance exists.
    OfflineDataManager::Instance()->OnMainMenuShown();
    RefreshLoginBtn();
}

void CloudLoginSystem::RefreshLoginBtn() {
    const bool isLoggedIn = OfflineDataManager::Instance()->isLoggedIn;
    // Inactive buttons are included, or one in a closed panel would show the old state when the
    // panel opens.
    for (const Handle<SignInButton> button : GetWorld().FindAll<SignInButton>(Search::IncludeInactive)) {
        button->loginBtn->SetActive(!isLoggedIn);
        button->loggedInIndicator->SetActive(isLoggedIn);
    }
}

void CloudLoginSystem::OnClickLogin() {
    // `TryLoginAndCheckData` returns silently when the service is unavailable, so the player is
    // given the reason here.
    if (!The<CloudSave>().IsAvailable()) return ShowLoginFailedPopup("cloud-not-set-up");
    OfflineDataManager::Instance()->TryLoginAndCheckData();
}

void CloudLoginSystem::OnClickChooseCloudData() {
    loginDataExistsConfirmPopup->CloseMenu();
    OfflineDataManager::Instance()->ConfirmChooseCloudLogin();
}

void CloudLoginSystem::OnClickChooseLocalData() {
    loginDataExistsConfirmPopup->CloseMenu();
    OfflineDataManager::Instance()->ConfirmChooseLocalLogin();
}

void CloudLoginSystem::ShowLoginSuccessPopup() {
    loginSuccessPopup->OpenMenu();
    // The manager has set `isLoggedIn` before it calls this, so the buttons change to the
    // signed-in mark.
    RefreshLoginBtn();
}

void CloudLoginSystem::ShowAccountChangesDetectedPopup() {
    if (accountChangesDetectedPopup) accountChangesDetectedPopup->OpenMenu();
    RefreshLoginBtn();
}

void CloudLoginSystem::ShowLoginFailedPopup(std::string_view reasonID) {
    loginFailedText->SetStringID(reasonID);
    loginFailedPopup->OpenMenu();
}

void CloudLoginSystem::ShowDataExistsConfirmPopup(const PlayerData_Storage& cloudData,
                                                  const PlayerData_Storage& localData) {
    cloud.Show(cloudData);
    local.Show(localData);
    loginDataExistsConfirmPopup->OpenMenu();
}

}  // namespace varuk
