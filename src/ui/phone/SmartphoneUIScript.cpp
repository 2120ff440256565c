/*
 * Runs the phone's home screen and the apps over it. Opening and closing are passed to
 * SmartphoneSystem, which changes the player's controls; OnClose then closes the open apps, and
 * OnClosed switches off their objects for the next time. The chat and reward screens are optional,
 * and asking for one that is not set does nothing.
 */
#include "ui/phone/SmartphoneUIScript.h"

#include "core/roles/ProgressRole.h"
#include "engine/Engine.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/phone/SmartphoneChatScreen.h"
#include "ui/phone/SmartphoneClaimRewardScreen.h"
#include "ui/phone/SmartphoneSystem.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {
namespace {

Handle<SmartphoneSystem> HandOf() {
    return GameUIScreensManager::Find<SmartphoneSystem>();
}

}  // namespace

void SmartphoneUIScript::Describe(Type<SmartphoneUIScript>& type) {
    type.Base<PanelScreen>();
    type.Field("apps", &SmartphoneUIScript::apps);
    type.Field("phoneUiAnim", &SmartphoneUIScript::phoneUiAnim).Required();
    type.Field("appChatPanel", &SmartphoneUIScript::appChatPanel);
    type.Field("claimRewardScreen", &SmartphoneUIScript::claimRewardScreen);
    type.Operation("OpenChatApp", &SmartphoneUIScript::OpenChatApp);
}
VARUK_REGISTER(SmartphoneUIScript);

void SmartphoneUIScript::OnOpen() {
    if (const auto hand = HandOf()) hand->TakenOut();
}

void SmartphoneUIScript::OnClose() {
    if (const auto hand = HandOf()) hand->PutAway();
    // An app goes with the phone, and ends what it was showing.
    for (const auto& app : apps) {
        if (app->IsOpen()) app->CloseMenu();
    }
}

void SmartphoneUIScript::OnClosed() {
    // The phone wakes on its home screen.
    for (const auto& app : apps) {
        if (app->GetObject().IsActiveSelf()) app->GetObject().SetActive(false);
    }
    if (claimRewardScreen) claimRewardScreen->GetObject().SetActive(false);
}

bool SmartphoneUIScript::IsAnimating() const {
    // An inactive phone counts as still, whatever its animation reports.
    return GetObject().IsActive() && phoneUiAnim->IsAnimating();
}

bool SmartphoneUIScript::MayClose() const {
    const auto progress = ProgressRole::Holder();
    // False only in a running tutorial whose phone lesson is unclaimed; the screen manager then
    // leaves the phone open. Without a progress holder it may close.
    return !progress || !progress->IsInTutorial() || progress->IsCompletedQuestClaimed(kPhoneLesson);
}

void SmartphoneUIScript::OpenChatApp() {
    if (appChatPanel) appChatPanel->OpenMenu();
}

void SmartphoneUIScript::OpenClaimRewardScreen(const std::vector<ShownReward>& rewards) {
    if (!claimRewardScreen) return;
    // Opened before it is filled, because ShowReward closes the screen again when the list is
    // empty.
    claimRewardScreen->OpenMenu();
    claimRewardScreen->ShowReward(rewards);
}

}  // namespace varuk
