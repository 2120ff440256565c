/*
 * Runs a collapsible group of quest cards under a header, for either a quest chain or a business
 * rank. Init binds the header to its chain or rank, SortCard or SortChallengeCard then gives the
 * cards their status and order, and the header's marks follow from RefreshHeader. Clicks on the
 * header go to the group, which opens or closes its panel itself and passes tracking and claiming
 * on to its owner. The header's finished look is derived from the card statuses of a chain, so it
 * is updated after sorting.
 */
#include "quests/cards/QuestCardGroup.h"

#include "business/rank/BusinessTierSystem.h"
#include "business/rank/ChallengeMarker.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Widget.h"
#include "quests/cards/QuestCard.h"
#include "quests/manager/QuestManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

// Without a business system the rank counts as 1, and the two helpers below answer false, so a
// rank 1 header then acts as the current rank with its XP not yet full.
int CurrentRank() {
    const auto business = BusinessTierSystem::Existing();
    return business ? business->CurrRank() : 1;
}

bool IsRankXPFull() {
    const auto business = BusinessTierSystem::Existing();
    return business && business->IsCurrLevelXpMaxed();
}

bool IsMaxRank() {
    const auto business = BusinessTierSystem::Existing();
    return business && business->IsMaxLevel();
}

}  // namespace

void QuestCardGroupHeader::Describe(Type<QuestCardGroupHeader>& type) {
    type.Field("colorLocked", &QuestCardGroupHeader::colorLocked);
    type.Field("npcIcon", &QuestCardGroupHeader::npcIcon);
    type.Field("questName", &QuestCardGroupHeader::questName).Required();
    type.Field("questDesc", &QuestCardGroupHeader::questDesc).Required();
    type.Field("inactivePanel", &QuestCardGroupHeader::inactivePanel);
    type.Field("showHideQuestCardButton", &QuestCardGroupHeader::showHideQuestCardButton);
    type.Field("trackBtn", &QuestCardGroupHeader::trackBtn);
    type.Field("trackedIndicator", &QuestCardGroupHeader::trackedIndicator);
    type.Field("claimRewardBtn", &QuestCardGroupHeader::claimRewardBtn);
    type.Field("rewardClaimedIndicator", &QuestCardGroupHeader::rewardClaimedIndicator);
    type.Field("levelLockedPanel", &QuestCardGroupHeader::levelLockedPanel);
    type.Field("levelLockedText", &QuestCardGroupHeader::levelLockedText);
    type.Field("questCardGroup", &QuestCardGroupHeader::questCardGroup);
    type.State("laundryLevel", &QuestCardGroupHeader::laundryLevel);
    type.Operation("OnClickTrackBtn", &QuestCardGroupHeader::OnClickTrackBtn);
    type.Operation("OnClickUntrackBtn", &QuestCardGroupHeader::OnClickUntrackBtn);
    type.Operation("OnClickClaimRewardBtn", &QuestCardGroupHeader::OnClickClaimRewardBtn);
    type.Operation("OnClickShowHide", &QuestCardGroupHeader::OnClickShowHide);
}
VARUK_REGISTER(QuestCardGroupHeader);

void QuestCardGroupHeader::Show(Handle<Object> object, bool visible) {
    if (object) object->SetActive(visible);
}

// Sets all five marks in one call, so that none stays on from an earlier state. The arguments are
// five plain bools, so their order matters at every call.
void QuestCardGroupHeader::ShowMarks(bool lock, bool track, bool tracked, bool claim, bool claimed) {
    Show(levelLockedPanel, lock);
    Show(trackBtn, track);
    Show(trackedIndicator, tracked);
    Show(claimRewardBtn, claim);
    Show(rewardClaimedIndicator, claimed);
}

// Clearing questNpcHolder is what switches the header to rank mode, since the other methods test
// that pointer first. A null tier stands for a level with nothing to complete: it gets the
// maximum-level text and no marks, and later refreshes and show/hide clicks leave it alone.
void QuestCardGroupHeader::AssignCard(int level, const BusinessTierContainer* tier, QuestCardGroup& group) {
    questCardGroup = group;
    questNpcHolder = nullptr;
    hasRankBinding = true;
    laundryLevel = level;
    laundryTier = tier;
    questName->SetStringIDText("challenge-rank-header", {{"{value}", level}});
    if (!tier) {
        questDesc->SetStringIDText("challenge-rank-header-max-level");
        ShowMarks(false, false, false, false, false);
        return;
    }
    RefreshHeader();
}

void QuestCardGroupHeader::AssignCard(const QuestNPCHolder& holder, QuestCardGroup& group) {
    questCardGroup = group;
    questNpcHolder = &holder;
    hasRankBinding = false;
    laundryTier = nullptr;
    questName->SetStringIDText(holder.questChainStringID);
    questDesc->SetStringIDText(holder.questChainDescStringID);
    if (npcIcon && holder.questChainIcon) npcIcon->SetSprite(holder.questChainIcon);
    // The level of the chain's first quest locks the whole chain. It has to be stored before
    // RefreshHeader, which compares the player's level with it.
    minLevelRequirement = holder.First().minLevelRequirement;
    RefreshHeader();
}

// A chain can be toggled once its level is met. For ranks, at current rank 3 the headers of ranks
// 1 and 2 respond, rank 3 responds once its XP is full and it is not the last rank, and rank 4
// does not respond. A refused click leaves the panel as it is.
void QuestCardGroupHeader::OnClickShowHide() {
    if (!questCardGroup) return;
    bool opens = false;
    if (questNpcHolder) {
        opens = QuestManager::IsRequiredLevelMet(minLevelRequirement);
    } else if (hasRankBinding && laundryTier) {
        const int rank = CurrentRank();
        opens = laundryLevel < rank || (laundryLevel == rank && IsRankXPFull() && !IsMaxRank());
    }
    if (opens) questCardGroup->ToggleQuestCardPanel();
}

void QuestCardGroupHeader::RefreshHeader() {
    if (questNpcHolder) return RefreshChainHeader();
    if (hasRankBinding && laundryTier) RefreshRankHeader();
}

// Needs laundryTier to be set, which RefreshHeader checks beforehand. The current rank asks for
// more XP until it is full; otherwise the text is a count such as "2/3" for two of three
// challenges done.
void QuestCardGroupHeader::SetRankCount() {
    if (laundryLevel == CurrentRank() && !IsRankXPFull()) {
        questDesc->SetStringIDText("challenge-rank-header-xp-not-maxed");
    } else {
        questDesc->SetPlainText(
            fmt::format("{}/{}", laundryTier->GetCompletedChallenges(), laundryTier->challenges.size()));
    }
}

void QuestCardGroupHeader::RefreshRankHeader() {
    const int rank = CurrentRank();
    // Comes before the count and the marks, because at the top rank there is no further step to
    // track or claim.
    if (laundryLevel == rank && IsMaxRank()) {
        questDesc->SetStringIDText("challenge-rank-header-max-level");
        return ShowMarks(false, false, false, false, false);
    }
    SetRankCount();
    // Ranks above the current one show just the lock and ranks below it just the claimed mark;
    // what follows concerns the current rank.
    if (laundryLevel > rank) return ShowMarks(true, false, false, false, false);
    if (laundryLevel < rank) return ShowMarks(false, false, false, false, true);
    const bool full = IsRankXPFull();
    const bool marked = IsMarked(BusinessTierSystem::kMarkedChallengeID);
    const auto business = BusinessTierSystem::Existing();
    // Track and tracked exclude each other and both wait for full XP. The claim button follows
    // IsTierUpReady alone, so it can stand beside either of them.
    ShowMarks(false, full && !marked, full && marked, business && business->IsTierUpReady(), false);
}

void QuestCardGroupHeader::RefreshChainHeader() {
    const QuestNPCHolder& holder = *questNpcHolder;
    // A locked chain shows the lock and its level and skips the reward and tracking checks.
    if (!QuestManager::IsRequiredLevelMet(minLevelRequirement)) {
        ShowMarks(true, false, false, false, false);
        if (levelLockedText) {
            levelLockedText->SetStringIDText("questlog-level-locked", {{"{lvl}", minLevelRequirement}});
        }
        return;
    }
    const auto quests = QuestManager::Existing();
    const bool hasRewards = quests && !quests->GetQuestRewards(holder, true, false).empty();
    // hasRewards is false without a quest manager, so the short circuit also guards this call
    // through quests.
    const bool claimable = hasRewards && quests->IsRewardAvailableToClaim(holder);
    const bool unfinished = holder.GetChainCompletionPercentage() < 1;
    const bool tracked = holder.IsQuestChainTracked();
    // A chain at completion 1 offers no tracking at all. The claimed mark means that there are
    // rewards but none to claim at present, so it never stands beside the claim button.
    ShowMarks(false, unfinished && !tracked, unfinished && tracked, claimable, hasRewards && !claimable);
}

// For a chain this reads the statuses of the cards, so it must run after they have been updated,
// as both sort methods do at their end. A rank is dimmed once the current rank has passed it.
void QuestCardGroupHeader::SetInactiveStatus() {
    if (questNpcHolder) {
        Show(inactivePanel, questCardGroup && questCardGroup->IsQuestChainCompleted());
    } else if (hasRankBinding) {
        Show(inactivePanel, laundryLevel < CurrentRank());
    }
}

// Hands the request to the group and does not touch the marks itself; they change at the next
// RefreshHeader.
void QuestCardGroupHeader::OnClickTrackBtn() {
    if (!questCardGroup) return;
    if (questNpcHolder) return questCardGroup->TrackQuest(*questNpcHolder);
    if (hasRankBinding) questCardGroup->TrackChallenge();
}

void QuestCardGroupHeader::OnClickUntrackBtn() {
    if (questCardGroup) questCardGroup->Untrack();
}

void QuestCardGroupHeader::OnClickClaimRewardBtn() {
    if (!questCardGroup) return;
    // A chain without a name ID cannot be claimed here: it falls through to the rank test, which
    // is false for a chain.
    if (questNpcHolder && !questNpcHolder->questChainStringID.empty()) {
        return questCardGroup->ClaimReward(*questNpcHolder);
    }
    if (hasRankBinding) questCardGroup->ClaimRank();
}

void QuestCardGroup::Describe(Type<QuestCardGroup>& type) {
    type.Field("header", &QuestCardGroup::header).Required();
    type.Field("questCardPanel", &QuestCardGroup::questCardPanel).Required();
    type.Field("hiddenQuestCardPanel", &QuestCardGroup::hiddenQuestCardPanel);
    type.Field("line", &QuestCardGroup::line);
    type.Operation("ToggleQuestCardPanel", &QuestCardGroup::ToggleQuestCardPanel);
}
VARUK_REGISTER(QuestCardGroup);

// The owner is stored as a plain component, and this finds its QuestCardGroupOwner side. The
// result is null when the component does not implement that interface, so callers check it before
// use.
QuestCardGroupOwner* QuestCardGroup::Owner() const {
    return dynamic_cast<QuestCardGroupOwner*>(questJournal.Get());
}

void QuestCardGroup::Init(int level, const BusinessTierContainer* tier, Component& owner) {
    questJournal = owner;
    header->AssignCard(level, tier, *this);
}

void QuestCardGroup::Init(const QuestNPCHolder& holder, Component& owner) {
    questJournal = owner;
    header->AssignCard(holder, *this);
}

// The parent comes first, since the sibling index counts among the children of the new parent. The
// local position is reset because the card keeps its old local pose when it moves.
void QuestCardGroup::PlaceCard(QuestCard& card, int index) {
    Object& object = card.GetObject();
    object.SetParent(questCardPanel.Get(), Keep::LocalPose);
    object.SetLocalPosition(Vec3(0));
    object.SetSiblingIndex(index);
}

// Challenge cards keep the order of the list. lastCard ends as the final card, or null for an
// empty list, and marks where the connecting line stops.
void QuestCardGroup::SortChallengeCard() {
    lastCard = nullptr;
    int index = 0;
    for (Handle<QuestCard> card : questCardsList) {
        card->UpdateStatusRank();
        PlaceCard(*card, index++);
        lastCard = card;
    }
    header->SetInactiveStatus();
}

bool QuestCardGroup::IsCurrentTier() const {
    return header->LaundryLevel() == CurrentRank();
}

bool QuestCardGroup::IsTierCompleted() const {
    return header->LaundryLevel() < CurrentRank();
}

void QuestCardGroup::ShowQuestCardPanel() {
    // The panel must be active and the layouts rebuilt before anything is measured below;
    // otherwise the line would be sized from old card positions.
    questCardPanel->SetActive(true);
    if (QuestCardGroupOwner* owner = Owner()) owner->RebuildLayouts();
    Widget::Of(GetObject()).RebuildLayout();
    if (!line) return;
    Widget& lineWidget = Widget::Of(*line);
    float height = 0;
    if (lastCard) {
        Widget& group = Widget::Of(GetObject());
        // Screen rectangles are in pixels but the line's height is in layout units. A group 400
        // units high that covers 800 pixels gives 0.5, so a gap of 400 pixels becomes a line of
        // 200 units. The lower bound of 1 prevents a division by zero for a group without height
        // on screen.
        const float unitsPerPixel = group.Size().y / std::max(group.ScreenRect().Size().y, 1.0f);
        const float top = lineWidget.ScreenRect().max.y;
        const float lastMiddle = Widget::Of(lastCard->GetObject()).ScreenRect().Center().y;
        // The line runs from its own top down to the middle of the last card; a card above that
        // top gives 0, not a negative height.
        height = std::max(0.0f, (top - lastMiddle) * unitsPerPixel);
    }
    lineWidget.SetHeight(Extent::Fixed(height));
}

void QuestCardGroup::HideQuestCardPanel() {
    questCardPanel->SetActive(false);
    if (QuestCardGroupOwner* owner = Owner()) owner->RebuildLayouts();
    if (line) Widget::Of(*line).SetHeight(Extent::Fixed(0));
}

void QuestCardGroup::ToggleQuestCardPanel() {
    if (questCardPanel->IsActive()) {
        HideQuestCardPanel();
    } else {
        ShowQuestCardPanel();
    }
}

void QuestCardGroup::TrackChallenge() {
    if (QuestCardGroupOwner* owner = Owner()) owner->TrackChallenge();
}

void QuestCardGroup::ClaimRank() {
    if (QuestCardGroupOwner* owner = Owner()) owner->ClaimRank();
}

void QuestCardGroup::Untrack() {
    if (QuestCardGroupOwner* owner = Owner()) owner->UntrackBtn();
}

void QuestCardGroup::TrackQuest(const QuestNPCHolder& holder) {
    if (QuestCardGroupOwner* owner = Owner()) owner->TrackQuest(holder);
}

void QuestCardGroup::ClaimReward(const QuestNPCHolder& holder) {
    if (QuestCardGroupOwner* owner = Owner()) owner->ClaimReward(holder);
}

// The first pass sets each card's status from its own quest data, with claimed ahead of started.
// The second reveals one step beyond each claimed quest. With A claimed and B and C not started, A
// becomes Inactive, B Upcoming, and C stays Invisible, because an upcoming card reveals nothing
// further.
void QuestCardGroup::SortCard() {
    const auto quests = QuestManager::Existing();
    std::vector<bool> visibleAtFirst;
    bool first = true;
    for (Handle<QuestCard> card : questCardsList) {
        const QuestNPC* npc = card->GetQuestNPC();
        const QuestData* data = quests ? quests->GetQuestData(card->QuestID()) : nullptr;
        QuestCardStatus status = QuestCardStatus::Invisible;
        if (data && data->isClaimed) {
            status = QuestCardStatus::Inactive;
        } else if (data && data->IsQuestStarted()) {
            // Only the first card of the list can become upcoming here, so the list has to begin
            // with the chain's first quest.
            status = QuestCardStatus::Active;
        } else if (first && npc && npc->IsQuestsNeededCompleted()) {
            status = QuestCardStatus::Upcoming;
        }
        card->UpdateStatus(status);
        // Read back from the card instead of from status, because UpdateStatus turns any status
        // into Invisible for a quest kept off the log.
        visibleAtFirst.push_back(card->CurrentStatus() != QuestCardStatus::Invisible);
        first = false;
    }
    // A claimed quest shows what comes after it.
    for (Handle<QuestCard> card : questCardsList) {
        if (card->CurrentStatus() != QuestCardStatus::Inactive || !card->GetQuestNPC()) continue;
        const std::string& next = card->GetQuestNPC()->NextQuestID;
        // Looks only for an invisible card, so a next quest that is already active or claimed is
        // not set back to upcoming.
        const auto waiting = std::ranges::find_if(questCardsList, [&](Handle<QuestCard> other) {
            return other->QuestID() == next && other->CurrentStatus() == QuestCardStatus::Invisible;
        });
        if (waiting != questCardsList.end()) (*waiting)->UpdateStatus(QuestCardStatus::Upcoming);
    }
    lastCard = nullptr;
    int index = 0;
    for (std::size_t i = 0; i < questCardsList.size(); ++i) {
        if (!visibleAtFirst[i]) continue;
        PlaceCard(*questCardsList[i], index++);
        lastCard = questCardsList[i];
    }
    for (Handle<QuestCard> card : questCardsList) {
        if (card->CurrentStatus() == QuestCardStatus::Invisible) PlaceCard(*card, index++);
    }
    // Both passes must be over by now, since the header asks whether all cards are claimed.
    header->SetInactiveStatus();
}

// Quests kept off the log count as done, as they would otherwise hold the chain open with no card
// to show for it. An empty list counts as completed too.
bool QuestCardGroup::IsQuestChainCompleted() const {
    return std::ranges::all_of(questCardsList, [](Handle<QuestCard> card) {
        return card->CurrentStatus() == QuestCardStatus::Inactive || card->HideOnQuestLog();
    });
}

// Claimed cards count as well as active ones, so a finished chain is still active in this sense,
// while one with just an upcoming card is not. An empty list gives false.
bool QuestCardGroup::IsQuestChainActive() const {
    return std::ranges::any_of(questCardsList, [](Handle<QuestCard> card) {
        return card->CurrentStatus() == QuestCardStatus::Active ||
               card->CurrentStatus() == QuestCardStatus::Inactive;
    });
}

bool QuestCardGroup::IsFirstQuestLevelRequirementMet() const {
    if (questCardsList.empty() || !questCardsList.front()->GetQuestNPC()) return false;
    return QuestManager::IsRequiredLevelMet(questCardsList.front()->GetQuestNPC()->minLevelRequirement);
}

// Tests rank, platform and earlier quests but not the player's level, which
// IsFirstQuestLevelRequirementMet answers separately. That way a chain that is open except for its
// level can be told apart.
bool QuestCardGroup::IsFirstQuestAvailable() const {
    if (questCardsList.empty() || questCardsList.front()->HideOnQuestLog()) return false;
    const QuestNPC* npc = questCardsList.front()->GetQuestNPC();
    return npc && npc->IsLaundryRankRequirementMet() && npc->IsPlatformAvailable() &&
           npc->IsQuestsNeededCompleted();
}

}  // namespace varuk
