/*
 * Draws one card in one of two modes, for a quest or for a business-rank challenge. Each
 * AssignCard overload selects a mode by storing its own pointers and clearing those of the other
 * mode, and the update methods test these pointers before they use them. After assigning,
 * UpdateStatus or UpdateStatusRank sets the card's visibility, marks and counter; UpdateProgress
 * or UpdateProgressRank is enough when just the numbers move. The card holds addresses of the
 * quest or challenge data, not copies, so that data must stay alive while the card uses it.
 */
#include "quests/cards/QuestCard.h"

#include "business/rank/BusinessTierSystem.h"
#include "core/texts/TextFormat.h"
#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Slider.h"
#include "quests/manager/QuestManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {

// Fields marked Required are used without a check, while the optional panels, labels and icon are
// tested first. Entries of objectiveImages are dereferenced directly, so that list must not hold
// an empty handle.
void QuestCard::Describe(Type<QuestCard>& type) {
    type.Field("npcIcon", &QuestCard::npcIcon);
    type.Field("questName", &QuestCard::questName).Required();
    type.Field("questDescription", &QuestCard::questDescription).Required();
    type.Field("objectiveImages", &QuestCard::objectiveImages);
    type.Field("questProgress", &QuestCard::questProgress).Required();
    type.Field("questProgressBar", &QuestCard::questProgressBar).Required();
    type.Field("inactivePanel", &QuestCard::inactivePanel);
    type.Field("doneBadge", &QuestCard::doneBadge);
    type.Field("questNum", &QuestCard::questNum);
    type.Field("numCompletedPanel", &QuestCard::numCompletedPanel);
    type.Field("numUnCompletedPanel", &QuestCard::numUnCompletedPanel);
    type.Field("levelLockedPanel", &QuestCard::levelLockedPanel);
    type.Field("levelLockedText", &QuestCard::levelLockedText);
    type.State("questID", &QuestCard::questID);
    type.State("CurrentStatus", &QuestCard::currentStatus);
}
VARUK_REGISTER(QuestCard);

// Starts hidden to agree with the initial status, Invisible, so the first switch to Active or
// Inactive counts as coming out of hiding and writes the texts.
void QuestCard::OnCreate() {
    GetObject().SetActive(false);
}

void QuestCard::Show(Handle<Object> object, bool visible) {
    if (object) object->SetActive(visible);
}

void QuestCard::ShowDone(bool done) {
    Show(inactivePanel, done);
    Show(doneBadge, done);
    Show(numCompletedPanel, done);
}

void QuestCard::AssignCard(const QuestNPC& npc, const QuestData& data, int questNum_) {
    questNPC = &npc;
    questData = &data;
    laundryChallenge = nullptr;
    if (questNum_ != -1 && questNum) questNum->SetText(std::to_string(questNum_));
    hideProgress = npc.hideProgress;
    const std::vector<const Sprite*> icons = npc.GetQuestIcons();
    showObjectiveIcon = !icons.empty();
    if (showObjectiveIcon) {
        // Image slots without a matching sprite are switched off: with two icons and three images
        // the third goes dark, and a null icon blanks its own slot. Icons beyond the number of
        // images are dropped.
        for (std::size_t i = 0; i < objectiveImages.size(); ++i) {
            const bool shown = i < icons.size() && icons[i];
            if (shown) objectiveImages[i]->SetSprite(icons[i]);
            objectiveImages[i]->GetObject().SetActive(shown);
        }
    }
    // QuestCardGroup looks up the quest's saved data by this ID and matches it against another
    // quest's NextQuestID.
    questID = data.QuestID;
    hideOnQuestLog = !npc.showQuestOnQuestLog;
    showNPCIconAndDescOnUpcoming = npc.showDetailsOnUpcomingQuest;
    // Must be set before ShowLevelLock, which prints this level in the lock text.
    minLevelRequirement = npc.minLevelRequirement;
    ShowLevelLock(!QuestManager::IsRequiredLevelMet(minLevelRequirement));
}

void QuestCard::ShowLevelLock(bool locked) {
    Show(levelLockedPanel, locked);
    if (locked && levelLockedText) {
        levelLockedText->SetStringIDText("questlog-level-locked", {{"{lvl}", minLevelRequirement}});
    }
}

void QuestCard::UpdateStatus(QuestCardStatus newStatus) {
    if (hideOnQuestLog) newStatus = QuestCardStatus::Invisible;
    // Upcoming counts as hidden because such a card may carry the placeholder texts, which have to
    // be replaced once the quest starts. This reads the old status, so currentStatus may be
    // overwritten only at the end.
    const bool wasHidden =
        currentStatus == QuestCardStatus::Upcoming || currentStatus == QuestCardStatus::Invisible;
    const bool shows = newStatus == QuestCardStatus::Active || newStatus == QuestCardStatus::Inactive;
    // With details allowed, an upcoming card gets its real name and description at every update,
    // whatever its status was before.
    const bool detailed = newStatus == QuestCardStatus::Upcoming && showNPCIconAndDescOnUpcoming;
    if (questNPC && ((shows && wasHidden) || detailed)) {
        questName->SetStringIDText(questNPC->questNameStringID);
        const auto quests = QuestManager::Existing();
        questDescription->SetStringIDText(questNPC->questDescStringID,
                                          quests ? quests->JournalSubstitutes(*questNPC) : Substitutes{});
    }
    switch (newStatus) {
        case QuestCardStatus::Active:
        case QuestCardStatus::Inactive: {
            const bool claimed = newStatus == QuestCardStatus::Inactive;
            GetObject().SetActive(true);
            ShowDone(claimed);
            if (npcIcon) npcIcon->SetColor(kWhite);
            ShowObjectiveIcons(showObjectiveIcon);
            // The counter is switched on before UpdateProgress, because that call may hide it
            // again when progress is negative. In the other order the hidden counter would
            // reappear.
            ShowCounter(!hideProgress);
            if (!hideProgress) UpdateProgress();
            break;
        }
        case QuestCardStatus::Upcoming:
            GetObject().SetActive(true);
            ShowDone(false);
            if (!showNPCIconAndDescOnUpcoming) {
                questName->SetStringIDText("upcoming_quest_name");
                questDescription->SetStringIDText("upcoming_quest_desc");
            }
            if (npcIcon) npcIcon->SetColor(showNPCIconAndDescOnUpcoming ? kWhite : kBlack);
            ShowObjectiveIcons(false);
            ShowCounter(false);
            ShowLevelLock(!QuestManager::IsRequiredLevelMet(minLevelRequirement));
            break;
        case QuestCardStatus::Invisible:
            GetObject().SetActive(false);
            break;
    }
    currentStatus = newStatus;
}

// Only toggles the images; their sprites were set by AssignCard, so the test here has to match the
// one there. Without a quest, all images go off.
void QuestCard::ShowObjectiveIcons(bool visible) {
    if (!visible || !questNPC) {
        for (Handle<ImageBox> image : objectiveImages) image->GetObject().SetActive(false);
        return;
    }
    const std::vector<const Sprite*> icons = questNPC->GetQuestIcons();
    for (std::size_t i = 0; i < objectiveImages.size(); ++i) {
        objectiveImages[i]->GetObject().SetActive(i < icons.size() && icons[i]);
    }
}

void QuestCard::ShowCounter(bool visible) {
    questProgress->GetObject().SetActive(visible);
    questProgressBar->GetObject().SetActive(visible);
}

// The bar is clamped but the text is not: 5 of 4 reads "5/4" beside a full bar.
void QuestCard::SetCounter(const std::string& text, float fraction) {
    questProgress->SetPlainText(text);
    questProgressBar->SetFraction(std::clamp(fraction, 0.0f, 1.0f));
}

// A claimed quest shows the full count whatever its stored progress, so with a maximum of 4 it
// reads "4/4". Otherwise 3 of 4 gives "3/4" and a bar at 0.75. Negative progress means there is no
// count to show, and both counter and icons are hidden.
void QuestCard::UpdateProgress() {
    if (!questData || !questNPC) return;
    const int maximum = questNPC->MaxProgress;
    if (questData->isClaimed) {
        SetCounter(fmt::format("{}/{}", maximum, maximum), 1);
    } else if (questData->CurrentProgress < 0) {
        ShowCounter(false);
        ShowObjectiveIcons(false);
        return;
    } else {
        SetCounter(fmt::format("{}/{}", questData->CurrentProgress, maximum),
                   static_cast<float>(questData->CurrentProgress) / static_cast<float>(maximum));
    }
    ShowObjectiveIcons(showObjectiveIcon);
}

void QuestCard::AssignCard(int rank, const BusinessTierChallengeContainer& challenge, int questNum_) {
    laundryRank = rank;
    laundryChallenge = &challenge;
    questNPC = nullptr;
    questData = nullptr;
    // A first guess at the badge from the number alone; UpdateStatusRank sets both panels again
    // from the challenge's real completion.
    Show(numCompletedPanel, questNum_ != -1);
    Show(numUnCompletedPanel, questNum_ == -1);
    showObjectiveIcon = true;
    // A challenge has a single icon, so all images are cleared first and the first one is reused.
    // This also removes icons left by an earlier quest.
    for (Handle<ImageBox> image : objectiveImages) image->GetObject().SetActive(false);
    if (!objectiveImages.empty()) {
        const auto business = BusinessTierSystem::Existing();
        objectiveImages[0]->SetSprite(business ? business->GetChallengeIcon(challenge.type) : nullptr);
        objectiveImages[0]->GetObject().SetActive(true);
    }
}

void QuestCard::UpdateStatusRank() {
    if (!laundryChallenge) return;
    GetObject().SetActive(true);
    // The text key ends in the name of the challenge type, so a new type needs a text under its
    // own key.
    questDescription->SetStringIDText(
        "laundry-rank-challenge-" + std::string(EnumName(laundryChallenge->type)),
        {{"{value}", laundryChallenge->maxProgress}});
    ShowCounter(true);
    UpdateProgressRank();
    const bool finished = laundryChallenge->IsComplete();
    ShowDone(finished);
    Show(numUnCompletedPanel, !finished);
}

// Money goals get their own text format, but the bar is the same ratio for all types: 30 of 40
// fills it to 0.75.
void QuestCard::UpdateProgressRank() {
    if (!laundryChallenge) return;
    const float earned = laundryChallenge->currProgress;
    const int goal = laundryChallenge->maxProgress;
    SetCounter(laundryChallenge->type == LaundryTierObjTypeEnum::EarnMoney
                   ? TextFormat::MoneyProgress(earned, goal)
                   : fmt::format("{}/{}", earned, goal),
               earned / static_cast<float>(goal));
}

void QuestJournalDailyQuestObjectiveCard::Describe(Type<QuestJournalDailyQuestObjectiveCard>& type) {
    type.KeptUnplaced(
        "the journal lists only the main, side and friendship quests; the daily challenges have cards of "
        "their own in the challenge app");
    type.Field("objText", &QuestJournalDailyQuestObjectiveCard::objText);
    type.Field("completionText", &QuestJournalDailyQuestObjectiveCard::completionText);
    type.Field("completedCheckmark", &QuestJournalDailyQuestObjectiveCard::completedCheckmark);
}
VARUK_REGISTER(QuestJournalDailyQuestObjectiveCard);

}  // namespace varuk
