/*
 * Fills the cards of the quest log's chain list and reports clicks on them. Init binds a card to
 * one chain and to the log; before that, RefreshCard and OnBtnClicked do nothing and the queries
 * answer false. RefreshCard turns the chain's state into shown and hidden panels, while a click
 * travels back to the log through QuestChainCardOwner with the panel and the chain. The friendship
 * card builds on this and adds a completion bar.
 */
#include "quests/cards/QuestChainCard.h"

#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Slider.h"
#include "quests/manager/QuestManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void QuestChainCard::Describe(Type<QuestChainCard>& type) {
    type.Field("questChainIcon", &QuestChainCard::questChainIcon);
    type.Field("questChainName", &QuestChainCard::questChainName).Required();
    type.Field("iconNamePanel", &QuestChainCard::iconNamePanel);
    type.Field("selectBtn", &QuestChainCard::selectBtn).Required();
    type.Field("selectedIndicator", &QuestChainCard::selectedIndicator);
    type.Field("levelLockedPanel", &QuestChainCard::levelLockedPanel);
    type.Field("levelLockedText", &QuestChainCard::levelLockedText);
    type.Field("chainCompletedPanel", &QuestChainCard::chainCompletedPanel);
}
VARUK_REGISTER(QuestChainCard);

// The journal is held as a plain Component, so its owner interface is reached by a cast. The
// result is null when the component does not implement it, and both click handlers check for that.
QuestChainCardOwner* QuestChainCard::Owner() const {
    return dynamic_cast<QuestChainCardOwner*>(questJournal.Get());
}

void QuestChainCard::Init(const QuestNPCHolder& holder, Component& journal) {
    // Only the address is kept, so the holder must outlive its use by this card.
    questNpcHolder = &holder;
    questJournal = journal;
    if (questChainIcon) {
        questChainIcon->SetSprite(holder.questChainIcon);
        questChainIcon->GetObject().SetActive(holder.questChainIcon != nullptr);
    }
    questChainName->SetStringIDText(holder.questChainStringID);
    // Removing this card's listener first keeps a repeated Init from making one click select the
    // chain twice.
    selectBtn->onClick.Remove(this);
    selectBtn->onClick.Add(this, &QuestChainCard::OnBtnClicked);
}

void QuestChainCard::RefreshCard() {
    if (!questNpcHolder) return;
    // The lock and the icon with the name exclude each other: exactly one of the two panels is
    // switched on.
    const bool met = IsFirstQuestLevelRequirementMet();
    if (levelLockedPanel) levelLockedPanel->SetActive(!met);
    if (iconNamePanel) iconNamePanel->SetActive(met);
    if (!met && levelLockedText) {
        levelLockedText->SetStringIDText("questlog-level-locked",
                                         {{"{lvl}", questNpcHolder->First().minLevelRequirement}});
    }
    if (chainCompletedPanel) chainCompletedPanel->SetActive(questNpcHolder->IsQuestChainCompleted());
}

void QuestChainCard::OnBtnClicked() {
    if (!questNpcHolder) return;
    // The first quest stands for the whole chain. Types other than main and side stop here; the
    // friendship card overrides this method and names its panel itself.
    const QuestType type = questNpcHolder->First().questType;
    if (type != QuestType::MainQuest && type != QuestType::SideQuest) return;
    if (QuestChainCardOwner* owner = Owner()) owner->SelectQuestChain(type, *questNpcHolder);
}

void QuestChainCard::SetSelectedIndicator(const QuestNPCHolder* selectedHolder) {
    // Compares addresses, so only the very holder given to Init matches. Null clears the mark.
    if (selectedIndicator) selectedIndicator->SetActive(selectedHolder && selectedHolder == questNpcHolder);
}

// Without a quest manager this answers false, so RefreshCard shows the card as locked.
bool QuestChainCard::IsFirstQuestLevelRequirementMet() const {
    const auto quests = QuestManager::Existing();
    return questNpcHolder && quests && quests->IsQuestLevelRequirementMet(&questNpcHolder->First());
}

bool QuestChainCard::IsQuestChainCompleted() const {
    const auto quests = QuestManager::Existing();
    // Asks about the last quest alone, and about its claim, not just its completion.
    return questNpcHolder && quests && quests->IsCompletedQuestClaimed(questNpcHolder->Last().QuestID);
}

bool QuestChainCard::IsQuestChainActive() const {
    const auto quests = QuestManager::Existing();
    return questNpcHolder && quests && quests->IsQuestStarted(questNpcHolder->First().QuestID);
}

// The level requirement is not among the conditions, so a chain can be available while its card
// still shows the level lock.
bool QuestChainCard::IsFirstQuestAvailable() const {
    const auto quests = QuestManager::Existing();
    if (!questNpcHolder || !quests) return false;
    const QuestNPC& first = questNpcHolder->First();
    return first.showQuestOnQuestLog && quests->GetQuestNPC(first.QuestID) &&
           first.IsLaundryRankRequirementMet() && first.IsPlatformAvailable() &&
           first.IsQuestsNeededCompleted() && first.IsGenderPlayerSuitable();
}

void RelationshipQuestChainCard::Describe(Type<RelationshipQuestChainCard>& type) {
    type.Base<QuestChainCard>();
    type.Field("friendshipBar", &RelationshipQuestChainCard::friendshipBar).Required();
}
VARUK_REGISTER(RelationshipQuestChainCard);

void RelationshipQuestChainCard::Init(const QuestNPCHolder& holder, Component& journal) {
    QuestChainCard::Init(holder, journal);
    friendshipBar->SetFraction(holder.GetChainCompletionPercentage());
}

void RelationshipQuestChainCard::RefreshCard() {
    QuestChainCard::RefreshCard();
    if (questNpcHolder) friendshipBar->SetFraction(questNpcHolder->GetChainCompletionPercentage());
}

void RelationshipQuestChainCard::OnBtnClicked() {
    if (QuestChainCardOwner* owner = Owner(); owner && questNpcHolder) {
        owner->SelectQuestChain(QuestType::RelationshipQuest, *questNpcHolder);
    }
}

}  // namespace varuk
