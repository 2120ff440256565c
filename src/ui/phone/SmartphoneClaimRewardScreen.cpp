/*
 * Plays a list of rewards as a queue of cards. ShowReward fills rewardsList, ShowNext takes the
 * front card and opens it, and the end of each animation decides what may be clicked next. Both
 * buttons stay off while a card moves, so a click cannot start a second animation over the first.
 */
#include "ui/phone/SmartphoneClaimRewardScreen.h"

#include "engine/Engine.h"
#include "engine/widgets/ImageBox.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void SmartphoneClaimRewardScreen::Describe(Type<SmartphoneClaimRewardScreen>& type) {
    type.Base<PanelScreen>();
    type.Field("rewardAnim", &SmartphoneClaimRewardScreen::rewardAnim).Required();
    type.Field("rewardImg", &SmartphoneClaimRewardScreen::rewardImg).Required();
    type.Field("rewardText", &SmartphoneClaimRewardScreen::rewardText).Required();
    type.Field("nextBtn", &SmartphoneClaimRewardScreen::nextBtn).Required();
    type.Field("okBtn", &SmartphoneClaimRewardScreen::okBtn).Required();
    type.Operation("OnClickNextBtn", &SmartphoneClaimRewardScreen::OnClickNextBtn);
    type.Operation("OnClickOkBtn", &SmartphoneClaimRewardScreen::OnClickOkBtn);
}
VARUK_REGISTER(SmartphoneClaimRewardScreen);

void SmartphoneClaimRewardScreen::ShowReward(const std::vector<ShownReward>& rewards) {
    nextBtn->SetActive(false);
    okBtn->SetActive(false);
    rewardsList = rewards;
    if (rewardsList.empty()) return CloseMenu();
    ShowNext();
}

void SmartphoneClaimRewardScreen::ShowNext() {
    // Copied, since the erase below would destroy the element that a reference pointed to.
    const ShownReward reward = rewardsList.front();
    rewardsList.erase(rewardsList.begin());
    rewardImg->SetSprite(reward.picture);
    rewardText->SetPlainText(reward.name);
    rewardAnim->GetObject().SetActive(true);
    rewardAnim->AnimationOpen({.onDoneAnimating = [this] {
        // Tested after the front was removed: with three rewards the lists left are 2, 1 and 0
        // long, so next shows twice and OK once.
        nextBtn->SetActive(!rewardsList.empty());
        okBtn->SetActive(rewardsList.empty());
    }});
}

void SmartphoneClaimRewardScreen::OnClickNextBtn() {
    nextBtn->SetActive(false);
    okBtn->SetActive(false);
    rewardAnim->AnimationClose({.onDoneAnimating = [this] {
        if (rewardsList.empty()) return CloseMenu();
        ShowNext();
    }});
}

void SmartphoneClaimRewardScreen::OnClickOkBtn() {
    nextBtn->SetActive(false);
    okBtn->SetActive(false);
    CloseMenu();
}

}  // namespace varuk
