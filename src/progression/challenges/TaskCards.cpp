/*
 * Shows the daily challenges in the challenge app as a header, a foldable panel of cards and a
 * line drawn down to the last card. Init ties a TaskCardGroup to its screen and must come first,
 * since claims, tracking and layout refreshes pass through that screen. SortCard then hands out
 * the challenges of DailyChallengeManager to the cards by position. Clicks travel the other way,
 * from card or header to the group and on to the screen.
 */
#include "progression/challenges/TaskCards.h"

#include "business/rank/ChallengeMarker.h"
#include "core/game/GameManager.h"
#include "core/texts/TextFormat.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Widget.h"
#include "progression/challenges/ChallengeAppSmartphoneUiScreen.h"
#include "progression/challenges/DailyChallengeManager.h"
#include "ui/hud/GameHud.h"
#include "ui/text/LanguageText.h"

namespace varuk {

// A card

void TaskCard::Describe(Type<TaskCard>& type) {
    using Self = TaskCard;
    type.Field("objIcon", &Self::objIcon);
    type.Field("questName", &Self::questName).Required();
    type.Field("questProgress", &Self::questProgress).Required();
    type.Field("rewardText", &Self::rewardText);
    type.Field("questProgressBar", &Self::questProgressBar);
    type.Field("completedPanel", &Self::completedPanel);
    type.Field("numCompletedPanel", &Self::numCompletedPanel);
    type.Field("numUnCompletedPanel", &Self::numUnCompletedPanel);
    type.Field("claimRewardBtn", &Self::claimRewardBtn);
    type.Field("rewardClaimedIndicator", &Self::rewardClaimedIndicator);
    type.Operation("OnClickClaimRewardBtn", &Self::OnClickClaimRewardBtn);
}
VARUK_REGISTER(TaskCard);

void TaskCard::Show(Handle<Object> object, bool visible) {
    if (object) object->SetActive(visible);
}

// Keeps the address of an element of activeChallengesList, not a copy, so new progress shows on
// the next UpdateStatus. Once that list is cleared or refilled the address is stale, and SortCard
// must hand out the challenges anew before the card is used again.
void TaskCard::AssignCard(const DailyChallengeInProgressClass& assigned, TaskCardGroup& group) {
    challenge = &assigned;
    manager = &group;
    const auto daily = DailyChallengeManager::Existing();
    if (objIcon && daily) {
        const Sprite* icon = daily->GetObjIcon(assigned.objective);
        objIcon->GetObject().SetActive(icon != nullptr);
        if (icon) objIcon->SetSprite(icon);
    }
    // The enumerator's name is part of the text ID: CookRice with a target of 5 looks up
    // "daily-challenge-CookRice" and puts 5 in place of {value}. Renaming an enumerator means
    // renaming its text too.
    questName->SetStringIDText(fmt::format("daily-challenge-{}", EnumName(assigned.objective)),
                               {{"{value}", assigned.maxProg}});
    if (rewardText) {
        rewardText->SetText(GameManager::Existing()->GetFormattedCurrency(
            MoneyType::Kp, static_cast<float>(assigned.reward), {.roundToNoDecimals = true}));
    }
    UpdateStatus();
}

// Puts the card in one of three states: under way, complete with the claim button, or complete
// with the claimed mark. The optional parts pass through Show, which skips a handle that is not
// set.
void TaskCard::UpdateStatus() {
    if (!challenge) return;
    GetObject().SetActive(true);
    questProgress->GetObject().SetActive(true);
    if (questProgressBar) questProgressBar->GetObject().SetActive(true);
    UpdateProgress();
    const bool isComplete = challenge->IsComplete();
    Show(completedPanel, isComplete);
    Show(numCompletedPanel, isComplete);
    Show(numUnCompletedPanel, !isComplete);
    Show(claimRewardBtn, isComplete && !challenge->isClaimed);
    Show(rewardClaimedIndicator, isComplete && challenge->isClaimed);
}

void TaskCard::UpdateProgress() {
    if (!challenge) return;
    if (challenge->objective == DailyChallengeObjEnum::EarnMoneyIn1Shift) {
        questProgress->SetPlainText(TextFormat::MoneyProgress(challenge->currProg, challenge->maxProg));
    } else {
        questProgress->SetPlainText(fmt::format("{}/{}", challenge->currProg, challenge->maxProg));
    }
    if (questProgressBar) {
        // Without the casts a progress of 3 out of 5 would divide as integers and give 0 instead
        // of 0.6. The target must not be 0 here.
        questProgressBar->SetFraction(static_cast<float>(challenge->currProg) /
                                      static_cast<float>(challenge->maxProg));
    }
}

void TaskCard::OnClickClaimRewardBtn() {
    if (manager && challenge) manager->ClaimRewardDailyChallenge(challenge->objective);
}

// The header

void TaskCardGroupHeader::Describe(Type<TaskCardGroupHeader>& type) {
    using Self = TaskCardGroupHeader;
    type.Field("npcIcon", &Self::npcIcon);
    type.Field("questName", &Self::questName).Required();
    type.Field("questDesc", &Self::questDesc).Required();
    type.Field("showHideQuestCardButton", &Self::showHideQuestCardButton);
    type.Field("trackBtn", &Self::trackBtn);
    type.Field("trackedIndicator", &Self::trackedIndicator);
    type.Field("completeIndicator", &Self::completeIndicator);
    type.Field("questCardGroup", &Self::questCardGroup);
    type.Operation("OnClickTrackBtn", &Self::OnClickTrackBtn);
    type.Operation("OnClickUntrackBtn", &Self::OnClickUntrackBtn);
}
VARUK_REGISTER(TaskCardGroupHeader);

void TaskCardGroupHeader::AssignCard(TaskCardGroup& group) {
    questCardGroup = group;
    RefreshHeader();
    if (!showHideQuestCardButton) return;
    // AssignCard may run again on the same button; with two handlers one click would fold the
    // panel and open it straight away.
    showHideQuestCardButton->onClick.RemoveAll();
    showHideQuestCardButton->onClick.Add(this, [this] { questCardGroup->ToggleQuestCardPanel(); });
}

void TaskCardGroupHeader::RefreshHeader() {
    const auto daily = DailyChallengeManager::Existing();
    questName->SetStringID("daily-challenge-title");
    questDesc->SetStringIDText("daily-challenge-time-left",
                               {{"{value}", daily ? daily->GetTimeLeftUntilReset() : std::string("0")}});
    const auto show = [](Handle<Object> object, bool visible) {
        if (object) object->SetActive(visible);
    };
    const bool isAllComplete = daily && daily->IsAllDailyChallengesCompleted();
    show(completeIndicator, isAllComplete);
    // Completion outranks tracking: once the whole set is done, neither the tracked mark nor the
    // track button shows.
    const bool isTracked = !isAllComplete && IsMarked(GameHud::kDailyChallengeID);
    show(trackedIndicator, isTracked);
    show(trackBtn, !isAllComplete && !isTracked);
}

void TaskCardGroupHeader::OnClickTrackBtn() {
    if (questCardGroup) questCardGroup->TrackChallenge();
}

void TaskCardGroupHeader::OnClickUntrackBtn() {
    if (questCardGroup) questCardGroup->Untrack();
}

// The group

void TaskCardGroup::Describe(Type<TaskCardGroup>& type) {
    using Self = TaskCardGroup;
    type.Field("header", &Self::header).Required();
    type.Field("questCardPanel", &Self::questCardPanel).Required();
    type.Field("hiddenQuestCardPanel", &Self::hiddenQuestCardPanel);
    type.Field("line", &Self::line);
    type.Operation("ToggleQuestCardPanel", &Self::ToggleQuestCardPanel);
}
VARUK_REGISTER(TaskCardGroup);

void TaskCardGroup::Init(ChallengeAppSmartphoneUiScreen& app) {
    questJournal = &app;
    header->AssignCard(*this);
}

// Matches cards to challenges by index and makes no cards itself: with 3 cards and 2 challenges
// the third card is hidden. Challenges beyond the number of cards get none, so questCardsList has
// to be filled beforehand.
void TaskCardGroup::SortCard() {
    header->RefreshHeader();
    const auto daily = DailyChallengeManager::Existing();
    for (std::size_t i = 0; i < questCardsList.size(); ++i) {
        TaskCard& card = *questCardsList[i];
        Object& object = card.GetObject();
        object.SetParent(questCardPanel.Get(), Keep::LocalPose);
        // The index counts among the children of the new parent, so it is set after SetParent. It
        // puts the cards in list order, on which DrawLine relies to find the lowest one.
        object.SetSiblingIndex(static_cast<int>(i));
        object.SetLocalPosition(Vec3(0));
        object.SetLocalRotation(Quat(1, 0, 0, 0));
        // The set of the day may be smaller than when the cards were made.
        const bool hasChallenge = daily && i < daily->activeChallengesList.size();
        object.SetActive(hasChallenge);
        if (hasChallenge) card.AssignCard(daily->activeChallengesList[i], *this);
    }
    if (GetObject().IsActive()) StartRoutine(DrawLineLater());
}

// DrawLine measures rectangles on the screen, so it waits for two frame ends to let the moved
// cards take their places.
Routine TaskCardGroup::DrawLineLater() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    DrawLine();
}

// Stretches the line from its top edge down to the middle of the last active card. With the top at
// 900 and the card's centre at 640 the height is 260; without an active card, or with its centre
// above the top, it is 0.
void TaskCardGroup::DrawLine() {
    lastCard = {};
    for (const Handle<TaskCard>& card : questCardsList) {
        if (card->GetObject().IsActive()) lastCard = card;
    }
    if (!line) return;
    Widget& shown = Widget::Of(*line);
    float height = 0;
    if (lastCard && lastCard->GetObject().IsActive()) {
        height = shown.ScreenRect().max.y - Widget::Of(lastCard->GetObject()).ScreenRect().Center().y;
    }
    shown.SetHeight(Extent::Fixed(std::max(height, 0.0f)));
}

void TaskCardGroup::Rebuild() {
    if (questJournal) questJournal->RefreshAllLayouts();
}

void TaskCardGroup::ShowQuestCardPanel() {
    questCardPanel->SetActive(true);
    Rebuild();
    // Comes after Rebuild, since the cards can be measured only once the panel is active and laid
    // out.
    DrawLine();
}

void TaskCardGroup::HideQuestCardPanel() {
    questCardPanel->SetActive(false);
    Rebuild();
    if (line) Widget::Of(*line).SetHeight(Extent::Fixed(0));
}

void TaskCardGroup::ToggleQuestCardPanel() {
    questCardPanel->IsActive() ? HideQuestCardPanel() : ShowQuestCardPanel();
}

void TaskCardGroup::TrackChallenge() {
    if (questJournal) questJournal->TrackDaily();
}

void TaskCardGroup::Untrack() {
    if (questJournal) questJournal->UntrackBtn();
}

// Like the other calls to the screen, this does nothing until Init has set questJournal.
void TaskCardGroup::ClaimRewardDailyChallenge(DailyChallengeObjEnum objective) {
    if (questJournal) questJournal->ClaimRewardDailyChallenge(objective);
}

}  // namespace varuk
